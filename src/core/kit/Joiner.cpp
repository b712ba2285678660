/*
 * Chooses the separator by the locale's zero digit; overloads without a locale use QLocale's
 * default.
 */
#include "Joiner.h"

namespace kavori::text {

bool zeroIsDot(const QLocale& locale)
{
    // The digit decides, not the language: an Arabic locale with Western digits gets the middle
    // dot.
    const QString zero = locale.zeroDigit();
    return zero == QStringView(u"\u0660") || zero == QStringView(u"\u06F0");
}

QString joiner(const QLocale& locale)
{
    return zeroIsDot(locale) ? QStringLiteral("\u060C ") : QStringLiteral(" \u00B7 ");
}

QString joiner()
{
    return joiner(QLocale());
}

QString joinerMark(const QLocale& locale)
{
    return zeroIsDot(locale) ? QStringLiteral("\u060C") : QStringLiteral("\u00B7");
}

QString joinerMark()
{
    return joinerMark(QLocale());
}

} // namespace kavori::text
