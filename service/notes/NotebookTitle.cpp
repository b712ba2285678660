/*
 * Checks a text as strict JSON by recursive descent and picks out the value of the outermost
 * object's "title" member. The parsing methods share one cursor, `m_at`: each starts at the first
 * character of its construct and, on success, leaves the cursor just past it. A false from one of
 * them ends the whole scan, so nothing steps back. The scan uses the cursor up, so each public
 * function makes a scanner of its own for one pass.
 */
#include "NotebookTitle.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kavori::service {

namespace {

// As deep as Qt's own reader and simdjson nest.
constexpr int maxDepth = 1024;

// One pass over the text by the JSON grammar; it keeps only where the top level's "title" value is.
class TitleScanner {
public:
    explicit TitleScanner(QByteArrayView text)
        : m_at(text.data())
        , m_end(text.data() + text.size())
    {
    }

    // The title's text as written, quotes and escapes kept: empty unless it is a string.
    std::optional<QByteArrayView> titleText()
    {
        skipSpace();
        // `next` only looks and `object` steps over the brace itself, so the brace must still be
        // ahead when `object` is called.
        if (!next('{') || !object(1, true))
            return std::nullopt;
        skipSpace();
        // Anything but white space after the object refuses the text, as in `{} 1`.
        if (m_at != m_end)
            return std::nullopt;
        // A title that was found is at least one character long, so an empty view means there was
        // no such member.
        if (m_title.isEmpty() || m_title.front() != '"')
            return QByteArrayView();
        return m_title;
    }

    // Runs the scan through `titleText` and then works from `m_title`, which is trusted only once
    // the whole text has passed.
    std::optional<QString> read()
    {
        if (!titleText())
            return std::nullopt;
        if (m_title.isEmpty() || m_title.front() != '"')
            return QString();
        const QByteArrayView inside = m_title.sliced(1, m_title.size() - 2);
        // Without escapes the bytes between the quotes are the title itself, already checked as
        // UTF-8, so the JSON reader is not needed.
        if (!inside.contains('\\'))
            return QString::fromUtf8(inside);
        return decoded(m_title);
    }

private:
    static QString decoded(QByteArrayView quoted)
    {
        // The string is wrapped in an array to give Qt's reader a container at the top level, then
        // taken out as its first item.
        return QJsonDocument::fromJson("[" + quoted.toByteArray() + "]").array().at(0).toString();
    }

    bool next(char c) const { return m_at < m_end && *m_at == c; }
    bool digit() const { return m_at < m_end && *m_at >= '0' && *m_at <= '9'; }

    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    // `depth` is how many containers are open around the value. The outermost object is 1, so a
    // container is refused when 1024 are already open, which also bounds the recursion; a plain
    // value there still passes.
    bool value(int depth)
    {
        if (m_at == m_end)
            return false;
        switch (*m_at) {
        case '{':
            return depth < maxDepth && object(depth + 1, false);
        case '[':
            return depth < maxDepth && array(depth + 1);
        case '"':
            return string();
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
        }
    }

    bool object(int depth, bool top)
    {
        ++m_at; // {
        skipSpace();
        if (next('}')) {
            ++m_at;
            return true;
        }
        for (;;) {
            skipSpace();
            const char* key = m_at;
            // A name is required here after a comma too, so `{"a":1,}` is refused.
            if (!next('"') || !string())
                return false;
            const QByteArrayView keyText(key, m_at - key);
            skipSpace();
            if (!next(':'))
                return false;
            ++m_at;
            skipSpace();
            const char* start = m_at;
            if (!value(depth))
                return false;
            // Each later match replaces the earlier one, whatever its type:
            // `{"title":"A","title":1}` ends with `1`, which reads as an empty title. Objects
            // further in pass `top` as false, so their titles are ignored.
            if (top && isTitle(keyText))
                m_title = QByteArrayView(start, m_at - start);
            skipSpace();
            if (next(',')) {
                ++m_at;
                continue;
            }
            if (!next('}'))
                return false;
            ++m_at;
            return true;
        }
    }

    static bool isTitle(QByteArrayView quoted)
    {
        if (quoted == "\"title\"")
            return true;
        return quoted.contains('\\') && decoded(quoted) == QLatin1StringView("title");
    }

    bool array(int depth)
    {
        ++m_at; // [
        skipSpace();
        if (next(']')) {
            ++m_at;
            return true;
        }
        for (;;) {
            skipSpace();
            if (!value(depth))
                return false;
            skipSpace();
            if (next(',')) {
                ++m_at;
                continue;
            }
            if (!next(']'))
                return false;
            ++m_at;
            return true;
        }
    }

    bool literal(std::string_view word)
    {
        // The length is compared first so that the view never reaches past the end of the text.
        if (m_end - m_at < qsizetype(word.size()) || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    bool number()
    {
        const char* start = m_at;
        if (next('-'))
            ++m_at;
        // A leading zero stands alone: in `012` the cursor stops at `1`, and the caller refuses it
        // for want of a comma or a closing bracket.
        if (next('0')) {
            ++m_at;
        } else {
            if (!digit())
                return false;
            while (digit())
                ++m_at;
        }
        if (next('.')) {
            ++m_at;
            if (!digit())
                return false;
            while (digit())
                ++m_at;
        }
        bool exponent = false;
        if (next('e') || next('E')) {
            exponent = true;
            ++m_at;
            if (next('+') || next('-'))
                ++m_at;
            if (!digit())
                return false;
            while (digit())
                ++m_at;
        }
        // Only a number with an exponent or hundreds of digits can overflow a double, which no
        // JSON reader takes.
        if (!exponent && m_at - start < 300)
            return true;
        // `strtod` needs a terminated string, hence the copy. `1e400` becomes infinity and is
        // refused; `1e-400` is merely tiny and passes.
        return std::isfinite(std::strtod(std::string(start, m_at - start).c_str(), nullptr));
    }

    bool string()
    {
        ++m_at; // "
        while (m_at < m_end) {
            // Plain `char` may be signed, which would make bytes from 0x80 up look like control
            // characters below.
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c == '\\') {
                if (!escape())
                    return false;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++m_at;
            } else if (!utf8()) {
                return false;
            }
        }
        return false;
    }

    // Reads four hex digits of either case into `unit`: `00e9` gives 14 * 16 + 9 = 233.
    bool hex4(unsigned& unit)
    {
        if (m_end - m_at < 4)
            return false;
        unit = 0;
        for (int i = 0; i < 4; ++i, ++m_at) {
            const char c = *m_at;
            const int d = c >= '0' && c <= '9' ? c - '0'
                : c >= 'a' && c <= 'f'         ? c - 'a' + 10
                : c >= 'A' && c <= 'F'         ? c - 'A' + 10
                                               : -1;
            if (d < 0)
                return false;
            unit = unit * 16 + unsigned(d);
        }
        return true;
    }

    // A surrogate escape only as the first half of a pair, as simdjson reads them.
    bool escape()
    {
        ++m_at; // backslash
        if (m_at == m_end)
            return false;
        switch (*m_at++) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            return true;
        case 'u': {
            unsigned unit = 0;
            if (!hex4(unit) || (unit >= 0xDC00 && unit <= 0xDFFF))
                return false;
            if (unit < 0xD800 || unit > 0xDBFF)
                return true;
            if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u')
                return false;
            m_at += 2;
            unsigned low = 0;
            return hex4(low) && low >= 0xDC00 && low <= 0xDFFF;
        }
        default:
            return false;
        }
    }

    // One well-formed UTF-8 sequence of two to four bytes: no overlong form, no surrogate, nothing
    // past U+10FFFF.
    bool utf8()
    {
        const auto* s = reinterpret_cast<const unsigned char*>(m_at);
        const qsizetype left = m_end - m_at;
        // Tells whether byte `i` exists and lies in the given range, by default that of any
        // continuation byte. The narrower ranges below shut out overlong forms, surrogates and
        // values past the limit.
        const auto follows = [&](qsizetype i, unsigned char low = 0x80, unsigned char high = 0xBF) {
            return i < left && s[i] >= low && s[i] <= high;
        };
        const unsigned char c = s[0];
        // Stays 0 for a byte that cannot lead a sequence or a sequence cut short. E2 82 AC gives
        // 3; ED A0 80, a surrogate, gives 0.
        int length = 0;
        if (c >= 0xC2 && c <= 0xDF)
            length = follows(1) ? 2 : 0;
        else if (c == 0xE0)
            length = follows(1, 0xA0) && follows(2) ? 3 : 0;
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            length = follows(1) && follows(2) ? 3 : 0;
        else if (c == 0xED)
            length = follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
        else if (c == 0xF0)
            length = follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
        else if (c >= 0xF1 && c <= 0xF3)
            length = follows(1) && follows(2) && follows(3) ? 4 : 0;
        else if (c == 0xF4)
            length = follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
        m_at += length;
        return length > 0;
    }

    const char* m_at;
    const char* m_end;
    // The last top-level title value as written, of any type; a view into the caller's text.
    QByteArrayView m_title;
};

} // namespace

std::optional<QString> notebookTitle(QByteArrayView text)
{
    return TitleScanner(text).read();
}

// The view points into the caller's text, not into the scanner, so it outlives this call but not
// the text.
std::optional<QByteArrayView> notebookTitleText(QByteArrayView text)
{
    return TitleScanner(text).titleText();
}

} // namespace kavori::service
