/*
 * Splits quick-add text into words and sorts each into a date, priority, project, duration or
 * title word. parse is the entry point: it tests each word against the fixed tokens first and asks
 * parseDuration last, which relies on parseInteger for strict number reading. A word that fits no
 * token, or a duration out of range, stays in the title.
 */
#include "QuickTaskParser.h"

#include "core/kit/Text.h"

#include <QStringList>

namespace kavori {

std::optional<qint64> QuickTaskParser::parseInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    // Empty text and a lone sign both end here.
    if (i == text.size())
        return std::nullopt;
    // Accumulate as a negative number so the most negative 64-bit value reads too.
    qint64 value = 0;
    // For "42" the value goes 0, -4, -42 and is negated at the end.
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (__builtin_mul_overflow(value, qint64(10), &value)
            || __builtin_sub_overflow(value, qint64(c - u'0'), &value))
            return std::nullopt;
    }
    if (negative)
        return value;
    // "9223372036854775808" reaches this minimum without overflowing, but negating it would not
    // fit.
    if (value == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -value;
}

std::optional<qint64> QuickTaskParser::parseDuration(const QString& lowerWord)
{
    // Reads what stands before the suffix, with both bounds included: "2h" gives 2 and so 120
    // minutes, while "5h" gives nothing.
    auto inRange = [&](qsizetype suffix, qint64 lo, qint64 hi) -> std::optional<qint64> {
        const QStringView number = QStringView(lowerWord).chopped(suffix);
        if (number.isEmpty())
            return std::nullopt;
        const std::optional<qint64> n = parseInteger(number);
        if (n && *n >= lo && *n <= hi)
            return n;
        return std::nullopt;
    };
    if (lowerWord.endsWith(QLatin1String("min"))) {
        if (const auto minutes = inRange(3, 1, 240))
            return minutes;
    }
    if (lowerWord.endsWith(u'm')) {
        if (const auto minutes = inRange(1, 1, 240))
            return minutes;
    }
    if (lowerWord.endsWith(u'h')) {
        if (const auto hours = inRange(1, 1, 4))
            return *hours * 60;
    }
    return std::nullopt;
}

ParsedQuickTask QuickTaskParser::parse(const QString& text, Instant now, const DayCalendar& calendar)
{
    ParsedQuickTask result;
    QStringList titleWords;
    // simplified() collapses every run of Unicode white space to one space and trims the ends.
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    // A later token of the same kind replaces an earlier one, so "!high !low" ends as "Low".
    for (const QString& word : words) {
        const QString lower = word.toLower();
        if (lower == QLatin1String("today")) {
            const QString key = calendar.dayKey(now);
            if (!key.isEmpty())
                result.dueDate = key;
        } else if (lower == QLatin1String("tomorrow") || lower == QLatin1String("tmrw")) {
            if (const std::optional<Instant> tomorrow = calendar.addingDays(now, 1)) {
                const QString key = calendar.dayKey(*tomorrow);
                if (!key.isEmpty())
                    result.dueDate = key;
            }
        } else if (lower == QLatin1String("!high") || lower == QLatin1String("!!!")) {
            result.priority = QStringLiteral("High");
        } else if (lower == QLatin1String("!low")) {
            result.priority = QStringLiteral("Low");
        } else if (word.startsWith(u'#') && text::characterCount(word) >= 2) {
            result.project = word.mid(1);
        } else if (const std::optional<qint64> minutes = parseDuration(lower)) {
            result.estimatedMinutes = minutes;
        } else {
            titleWords.append(word);
        }
    }
    // Text made only of tokens, such as "today", leaves no title words, so the whole text becomes
    // the title while the fields stay set.
    result.title = text::trimmed(titleWords.join(u' '));
    if (result.title.isEmpty())
        result.title = text::trimmed(text);
    return result;
}

} // namespace kavori
