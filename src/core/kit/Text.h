#pragma once

#include <QString>

namespace kavori::text {

// Trims white space and line breaks (Unicode White_Space) at both ends.
QString trimmed(const QString& s);
// Number of user-perceived characters (extended grapheme clusters).
qsizetype characterCount(const QString& s);
// The first n user-perceived characters; the whole text when it is shorter.
QString prefixCharacters(const QString& s, qsizetype n);
// Lower-casing for comparisons: the locale-independent Unicode mapping.
inline QString folded(const QString& s)
{
    return s.toLower();
}

} // namespace kavori::text
