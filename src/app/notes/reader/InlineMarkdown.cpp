#include "InlineMarkdown.h"

#include <QUrl>
#include <map>
#include <optional>
#include <tuple>

namespace kavori::inlineMarkdown {
namespace {

struct Style {
    bool emphasis = false;
    bool strong = false;
    QString link;
    bool inLink = false;
};

bool isAsciiPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60) || (u >= 0x7B && u <= 0x7E);
}

bool isSpaceAt(QStringView s, qsizetype i)
{
    return i < 0 || i >= s.size() || s[i].isSpace();
}

bool isPunctuationAt(QStringView s, qsizetype i)
{
    return i >= 0 && i < s.size() && (s[i].isPunct() || s[i].isSymbol());
}

qsizetype runLength(QStringView s, qsizetype i, QChar c)
{
    qsizetype n = 0;
    while (i + n < s.size() && s[i + n] == c)
        ++n;
    return n;
}

// A delimiter run that may open emphasis: followed by a non-space, and not a punctuation mark
// followed by one that sits after a letter. An underscore does not open inside a word.
bool canOpen(QStringView s, qsizetype i, qsizetype n)
{
    const qsizetype after = i + n;
    if (isSpaceAt(s, after))
        return false;
    if (isPunctuationAt(s, after) && !isSpaceAt(s, i - 1) && !isPunctuationAt(s, i - 1))
        return false;
    if (s[i] == u'_' && i > 0 && s[i - 1].isLetterOrNumber())
        return false;
    return true;
}

bool canClose(QStringView s, qsizetype i, qsizetype n)
{
    if (isSpaceAt(s, i - 1))
        return false;
    if (isPunctuationAt(s, i - 1) && !isSpaceAt(s, i + n) && !isPunctuationAt(s, i + n))
        return false;
    if (s[i] == u'_' && i + n < s.size() && s[i + n].isLetterOrNumber())
        return false;
    return true;
}

// Steps the scans of one paragraph may take per character. Written text needs a few; a paragraph
// built to make the scans run to its end again and again ("[*a" thousands of times) runs out, and
// is shown as typed, so its parsing stays in proportion to its length.
constexpr qsizetype kStepsPerCharacter = 32;

struct Work {
    qsizetype left = 0;
    // Counts steps already taken or about to be; false once the paragraph's share is used up.
    bool spend(qsizetype steps = 1)
    {
        if (left < 0)
            return false;
        left -= steps;
        return left >= 0;
    }
    bool exhausted() const { return left < 0; }
};

// The end of the code span opened by the backtick run at i (the index after its closing run).
std::optional<std::pair<qsizetype, qsizetype>> codeSpan(QStringView s, qsizetype i, Work& work)
{
    const qsizetype n = runLength(s, i, u'`');
    qsizetype j = i + n;
    while (j < s.size()) {
        if (!work.spend())
            return std::nullopt;
        if (s[j] == u'`') {
            const qsizetype m = runLength(s, j, u'`');
            if (!work.spend(m))
                return std::nullopt;
            if (m == n)
                return std::make_pair(j, j + m);
            j += m;
        } else {
            ++j;
        }
    }
    return std::nullopt;
}

// Nesting deeper than this is shown as typed: the scans stay bounded on hostile input.
constexpr int kMaxDepth = 24;

// Closers already looked for, by the absolute place of the scan's start and of the end of the
// text it scans (an inner text ends before its outer one), the marker and its width.
struct CloserMemo {
    std::map<std::tuple<const QChar*, const QChar*, char16_t, qsizetype>, const QChar*> found;
};

std::optional<qsizetype> findCloser(
    QStringView s, qsizetype from, QChar c, qsizetype n, CloserMemo& memo, Work& work, int depth);

// Where a delimiter run at i that opens ends with its closer, to step over nested emphasis.
std::optional<qsizetype> skipNested(QStringView s, qsizetype i, CloserMemo& memo, Work& work, int depth)
{
    const qsizetype m = runLength(s, i, s[i]);
    if (depth > kMaxDepth || !canOpen(s, i, m))
        return std::nullopt;
    if (const auto closer = findCloser(s, i + m, s[i], m, memo, work, depth + 1))
        return *closer + m;
    return std::nullopt;
}

// The start of the first run of c that closes an opener of n characters, scanning from `from`.
std::optional<qsizetype> findCloser(
    QStringView s, qsizetype from, QChar c, qsizetype n, CloserMemo& memo, Work& work, int depth)
{
    const auto key = std::make_tuple(s.data() + from, s.data() + s.size(), c.unicode(), n);
    if (const auto known = memo.found.find(key); known != memo.found.end()) {
        if (!known->second)
            return std::nullopt;
        return qsizetype(known->second - s.data());
    }
    std::optional<qsizetype> result;
    qsizetype j = from;
    while (j < s.size() && !result) {
        if (!work.spend())
            return std::nullopt; // not remembered: the paragraph is shown as typed anyway
        const QChar ch = s[j];
        if (ch == u'\\' && j + 1 < s.size() && isAsciiPunctuation(s[j + 1])) {
            j += 2;
        } else if (ch == u'`') {
            if (const auto span = codeSpan(s, j, work))
                j = span->second;
            else
                j += runLength(s, j, u'`');
        } else if (ch == c) {
            const qsizetype m = runLength(s, j, c);
            if (!work.spend(m))
                return std::nullopt;
            if (m >= n && canClose(s, j, m) && j > from) {
                result = j;
                break;
            }
            if (m != n) {
                if (const auto skipped = skipNested(s, j, memo, work, depth)) {
                    j = *skipped;
                    continue;
                }
            }
            j += m;
        } else {
            ++j;
        }
    }
    memo.found.emplace(key, result ? s.data() + *result : nullptr);
    return result;
}

struct LinkParts {
    qsizetype textEnd; // index of "]"
    qsizetype end; // index after ")"
    QString target;
};

std::optional<LinkParts> parseLink(QStringView s, qsizetype open, Work& work)
{
    int depth = 0;
    qsizetype j = open + 1;
    qsizetype close = -1;
    while (j < s.size()) {
        if (!work.spend())
            return std::nullopt;
        const QChar ch = s[j];
        if (ch == u'\\' && j + 1 < s.size() && isAsciiPunctuation(s[j + 1])) {
            j += 2;
            continue;
        }
        if (ch == u'`') {
            if (const auto span = codeSpan(s, j, work)) {
                j = span->second;
                continue;
            }
        }
        if (ch == u'[') {
            ++depth;
        } else if (ch == u']') {
            if (depth == 0) {
                close = j;
                break;
            }
            --depth;
        }
        ++j;
    }
    if (close < 0 || close + 1 >= s.size() || s[close + 1] != u'(')
        return std::nullopt;
    // Every scan below is charged by its length, so links that never close cost the budget.
    const qsizetype targetAt = close + 2;
    j = targetAt;
    while (j < s.size() && (s[j] == u' ' || s[j] == u'\t' || s[j] == u'\n'))
        ++j;
    QString target;
    if (j < s.size() && s[j] == u'<') {
        const qsizetype end = s.indexOf(u'>', j + 1);
        if (!work.spend((end < 0 ? s.size() : end) - targetAt) || end < 0)
            return std::nullopt;
        target = s.mid(j + 1, end - j - 1).toString();
        if (target.contains(u'\n') || target.contains(u'<'))
            return std::nullopt;
        j = end + 1;
    } else {
        int parens = 0;
        const qsizetype start = j;
        while (j < s.size() && !s[j].isSpace() && !(s[j] == u')' && parens == 0)) {
            if (s[j] == u'\\' && j + 1 < s.size() && isAsciiPunctuation(s[j + 1])) {
                target += s[j + 1];
                j += 2;
                continue;
            }
            if (s[j] == u'(')
                ++parens;
            else if (s[j] == u')')
                --parens;
            target += s[j];
            ++j;
        }
        if (!work.spend(j - targetAt) || parens != 0 || (j == start && j < s.size() && s[j] != u')'))
            return std::nullopt;
    }
    const qsizetype titleAt = j;
    while (j < s.size() && s[j].isSpace())
        ++j;
    if (j < s.size() && (s[j] == u'"' || s[j] == u'\'' || s[j] == u'(')) {
        const QChar closeQuote = s[j] == u'(' ? QChar(u')') : s[j];
        const qsizetype end = s.indexOf(closeQuote, j + 1);
        if (end < 0) {
            work.spend(s.size() - titleAt);
            return std::nullopt;
        }
        j = end + 1;
        while (j < s.size() && s[j].isSpace())
            ++j;
    }
    if (!work.spend(j - titleAt) || j >= s.size() || s[j] != u')')
        return std::nullopt;
    return LinkParts { close, j + 1, target };
}

// `<scheme:…>` or `<name@host>`: the target, or none when the text is no autolink.
std::optional<QString> autolink(QStringView inner)
{
    if (inner.isEmpty() || inner.contains(u' ') || inner.contains(u'<') || inner.contains(u'\n'))
        return std::nullopt;
    const qsizetype colon = inner.indexOf(u':');
    if (colon >= 2 && colon <= 32 && inner[0].isLetter() && inner[0].unicode() < 128) {
        bool scheme = true;
        for (qsizetype k = 1; k < colon; ++k) {
            const QChar ch = inner[k];
            if (!(ch.unicode() < 128 && (ch.isLetterOrNumber() || ch == u'+' || ch == u'.' || ch == u'-')))
                scheme = false;
        }
        if (scheme)
            return inner.toString();
    }
    const qsizetype at = inner.indexOf(u'@');
    if (at > 0 && at < inner.size() - 1 && !inner.contains(u'/') && inner.indexOf(u'@', at + 1) < 0)
        return QStringLiteral("mailto:") + inner.toString();
    return std::nullopt;
}

class Parser {
public:
    QList<MarkdownRun> runs;
    CloserMemo memo;
    Work work;

    void append(const QString& text, const Style& style, bool code = false)
    {
        if (text.isEmpty())
            return;
        MarkdownRun run { text, style.emphasis, style.strong, code, style.link };
        if (!runs.isEmpty()) {
            MarkdownRun& last = runs.last();
            if (last.emphasis == run.emphasis && last.strong == run.strong && last.code == run.code
                && last.link == run.link) {
                last.text += text;
                return;
            }
        }
        runs.append(run);
    }

    void parse(QStringView s, const Style& style, int depth = 0)
    {
        if (depth > kMaxDepth) {
            append(s.toString(), style);
            return;
        }
        QString plain;
        auto flush = [&] {
            append(plain, style);
            plain.clear();
        };
        qsizetype i = 0;
        while (i < s.size()) {
            if (!work.spend())
                return;
            const QChar ch = s[i];
            if (ch == u'\\' && i + 1 < s.size() && isAsciiPunctuation(s[i + 1])) {
                plain += s[i + 1];
                i += 2;
            } else if (ch == u'`') {
                const qsizetype n = runLength(s, i, u'`');
                if (const auto span = codeSpan(s, i, work)) {
                    flush();
                    QString code = s.mid(i + n, span->first - i - n).toString();
                    if (code.size() >= 2 && code.startsWith(u' ') && code.endsWith(u' ') && !code.trimmed().isEmpty())
                        code = code.mid(1, code.size() - 2);
                    append(code, style, true);
                    i = span->second;
                } else {
                    plain += s.mid(i, n).toString();
                    i += n;
                }
            } else if (ch == u'<' && !style.inLink) {
                // A line break, space or "<" ends any autolink, so the search stops at the first.
                qsizetype end = i + 1;
                while (end < s.size() && s[end] != u'>' && s[end] != u'<' && s[end] != u' ' && s[end] != u'\n'
                    && work.spend())
                    ++end;
                const bool closed = end < s.size() && s[end] == u'>';
                const std::optional<QString> target = closed ? autolink(s.mid(i + 1, end - i - 1)) : std::nullopt;
                if (target) {
                    flush();
                    Style linked = style;
                    linked.link = isSafeLinkTarget(*target) ? *target : QString();
                    append(s.mid(i + 1, end - i - 1).toString(), linked);
                    i = end + 1;
                } else {
                    plain += ch;
                    ++i;
                }
            } else if (ch == u'[' && !style.inLink) {
                if (const auto link = parseLink(s, i, work)) {
                    flush();
                    Style linked = style;
                    linked.inLink = true;
                    linked.link = isSafeLinkTarget(link->target) ? link->target : QString();
                    parse(s.mid(i + 1, link->textEnd - i - 1), linked, depth + 1);
                    i = link->end;
                } else {
                    plain += ch;
                    ++i;
                }
            } else if (ch == u'*' || ch == u'_') {
                const qsizetype n = runLength(s, i, ch);
                bool matched = false;
                if (canOpen(s, i, n)) {
                    // Try the widest emphasis first: *** is strong and emphasis, ** strong, * emphasis.
                    for (qsizetype width = std::min<qsizetype>(n, 3); width >= 1 && !matched; --width) {
                        const auto closer = findCloser(s, i + n, ch, width, memo, work, depth);
                        if (!closer)
                            continue;
                        flush();
                        plain += s.mid(i, n - width).toString();
                        flush();
                        Style inner = style;
                        inner.emphasis = inner.emphasis || width != 2;
                        inner.strong = inner.strong || width >= 2;
                        parse(s.mid(i + n, *closer - i - n), inner, depth + 1);
                        i = *closer + width;
                        matched = true;
                    }
                }
                if (!matched) {
                    plain += s.mid(i, n).toString();
                    i += n;
                }
            } else {
                plain += ch;
                ++i;
            }
        }
        flush();
    }
};

} // namespace

QList<MarkdownRun> parse(const QString& source)
{
    // One far longer than any written paragraph is shown as typed without being looked at; a
    // shorter one is parsed within a number of steps in proportion to its length.
    if (source.size() > maxStyledLength)
        return { MarkdownRun { source } };
    Parser parser;
    parser.work.left = kStepsPerCharacter * source.size() + 1024;
    parser.parse(source, Style {});
    if (parser.work.exhausted())
        return { MarkdownRun { source } };
    return parser.runs;
}

bool isSafeLinkTarget(const QString& target)
{
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto")
        return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

} // namespace kavori::inlineMarkdown
