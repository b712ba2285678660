#pragma once

#include <QLocale>
#include <QString>

namespace kavori::text {

// Whether the locale's own digits draw zero as a dot (Arabic "٠", Persian "۰"): a middle dot
// beside a number in those digits reads as one more zero ("٣٠ · " as "٣٠٠").
bool zeroIsDot(const QLocale& locale);

// What joins two parts of one line ("25 min · History"): " · " in most languages; where zero
// is a dot, the Arabic comma and a space ("٢٥ د، التاريخ"). The comma is Arabic's own list
// mark and no digit looks like it; an en dash would read as a range or a minus beside a number.
QString joiner(const QLocale& locale);
QString joiner();
// The mark alone, for a separator laid out or painted on its own: "·", or "،".
QString joinerMark(const QLocale& locale);
QString joinerMark();

} // namespace kavori::text
