#pragma once

#include <QLocale>
#include <QString>

// Date patterns cut from a locale's own long date pattern, so each language keeps its order,
// punctuation and words ("d. MMMM" in German, "d 'de' MMMM" in Spanish, "M月d日" in Japanese)
// rather than an English pattern.
namespace kavori::localeDates {

// The fields asked for of the locale's long date pattern, with the separators that stood
// between them there. Months are abbreviated unless `wideMonth`.
QString fromLongDate(const QLocale& locale, bool weekday, bool day, bool month, bool year, bool wideMonth);

// The locale's long date without the year and its separators: "Thursday, December 17",
// "Donnerstag, 17. Dezember".
QString longDateWithoutYear(const QLocale& locale);

// A date and a time of that day, joined as the language joins them: "Dec 17, 8:57 PM",
// "17 déc. à 20:57", "12月17日 20:57".
QString dateThenTime(const QString& date, const QString& time);

} // namespace kavori::localeDates
