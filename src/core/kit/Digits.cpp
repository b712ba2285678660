#include "Digits.h"

#include <QLocale>

namespace kavori::text {

QString asciiDigits(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const char32_t c : s.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            out.append(QChar(u'0' + QChar::digitValue(c)));
        else
            out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

namespace {

// Texts write a number whole: "1440", never "1,440", "1.440" or "١٬٤٤٠".
QLocale ungrouped(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString shownNumber(qint64 n, const QLocale& locale)
{
    return ungrouped(locale).toString(n);
}

QString shownNumber(qint64 n)
{
    return shownNumber(n, QLocale());
}

QString shownHour(int hour, const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    QString digits = shownNumber(hour, locale);
    if (hour >= 0 && hour < 10)
        digits.prepend(zero);
    return digits + QLatin1Char(':') + zero + zero;
}

QString shownHour(int hour)
{
    return shownHour(hour, QLocale());
}

QString shownPercent(qint64 percent, const QLocale& locale)
{
    // Without the direction mark some locales put after the sign (Arabic's U+061C): a digit
    // drawing that gives each character a box drew the mark as a stray dot, read as "٠".
    QString sign = locale.percent();
    sign.remove(QChar(0x061C));
    sign.remove(QChar(0x200E));
    sign.remove(QChar(0x200F));
    return ungrouped(locale).toString(percent) + sign;
}

QString shownPercent(qint64 percent)
{
    return shownPercent(percent, QLocale());
}

namespace {

// Whether a line may end before this letter even straight after a digit: the ideographs, kana
// and Hangul break between any two characters; a Latin letter stays with the digit before it.
bool breaksBefore(QChar c)
{
    if (!c.isLetter())
        return false;
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

} // namespace

QString keptWithUnits(const QString& pattern)
{
    constexpr QChar noBreakSpace(0x00A0);
    constexpr QChar wordJoiner(0x2060);
    QString out;
    out.reserve(pattern.size() + 4);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const bool placeholder = c == u'%' && i + 1 < pattern.size()
            && (pattern.at(i + 1).isDigit() || (pattern.at(i + 1) == u'L' && i + 2 < pattern.size()));
        if (!placeholder && !c.isDigit()) {
            out += c;
            continue;
        }
        // The space before it, when the unit leads ("Serie von %1").
        if (!out.isEmpty() && out.back() == u' ')
            out.back() = noBreakSpace;
        qsizetype end = placeholder ? i + 1 : i;
        if (placeholder && pattern.at(end) == u'L')
            ++end;
        while (end < pattern.size() && pattern.at(end).isDigit())
            ++end;
        out += pattern.mid(i, end - i);
        if (end < pattern.size() && pattern.at(end) == u' ') {
            out += noBreakSpace;
            ++end;
        } else if (end < pattern.size() && (pattern.at(end) == u'-' || pattern.at(end) == QChar(0x2011))) {
            out += pattern.at(end);
            out += wordJoiner;
            ++end;
        } else if (end < pattern.size() && breaksBefore(pattern.at(end))) {
            // A unit written against the number in a script that may break anywhere ("7日").
            out += wordJoiner;
        }
        i = end - 1;
    }
    return out;
}

} // namespace kavori::text
