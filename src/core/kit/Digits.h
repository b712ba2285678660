#pragma once

#include <QString>

namespace kavori::text {

// Every Unicode decimal digit (Arabic-Indic, Devanagari, full-width…) as its ASCII digit; the
// rest unchanged. A code typed in any script's digits compares as the service issued it.
QString asciiDigits(const QString& s);

} // namespace kavori::text
