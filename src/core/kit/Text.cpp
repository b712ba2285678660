#include "Text.h"

#include <QTextBoundaryFinder>

namespace kavori::text {

QString trimmed(const QString& s)
{
    // QChar::isSpace is the Unicode White_Space set: separators, tab to carriage return, U+0085.
    return s.trimmed();
}

qsizetype characterCount(const QString& s)
{
    if (s.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString prefixCharacters(const QString& s, qsizetype n)
{
    if (n <= 0)
        return {};
    if (s.size() <= n) // every character is at least one code unit
        return s;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    qsizetype count = 0;
    qsizetype pos = 0;
    while ((pos = finder.toNextBoundary()) != -1) {
        if (++count == n)
            return s.left(pos);
    }
    return s;
}

} // namespace kavori::text
