#pragma once

#include <QLocale>
#include <QString>

namespace kavori::text {

// Every Unicode decimal digit (Arabic-Indic, Devanagari, full-width…) as its ASCII digit; the
// rest unchanged. A code typed in any script's digits compares as the service issued it.
QString asciiDigits(const QString& s);

// A whole number as a phrase shows it: in the interface locale's digits ("١٤" in Arabic, "14"
// in German), the same digits as its dates and percentages, so no phrase mixes two scripts;
// never grouped ("1440", not "1,440" or "1.440").
QString shownNumber(qint64 n, const QLocale& locale);
QString shownNumber(qint64 n);
// A whole hour of the day as two digits and ":00" in the same digits ("08:00", "٠٨:٠٠" in
// Arabic); a colon between two of the language's numbers stays between them in either direction.
QString shownHour(int hour, const QLocale& locale);
QString shownHour(int hour);
// A whole percentage in the same digits with the locale's percent sign ("٤٢٪" in Arabic,
// "42%" in English), without the direction marks some locales put beside the sign.
QString shownPercent(qint64 percent, const QLocale& locale);
QString shownPercent(qint64 percent);

// A translated pattern whose placeholders (%1…%9), or a text whose numbers (a plural form's count
// already in place), stay on one line with the word beside them: a space next to one becomes a
// no-break space and a hyphen after one ("%1-Tage-Serie", "12-Tage-Serie") takes a word joiner,
// as does a unit written against it in a script that breaks anywhere ("7日"), so a narrow line
// never ends in "1-" or "7" with its unit on the next.
QString keptWithUnits(const QString& pattern);

} // namespace kavori::text
