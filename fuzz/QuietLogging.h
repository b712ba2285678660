#pragma once

#include <QLoggingCategory>

namespace kavori::fuzz {

// Damaged input is the normal case here: its warnings would drown the fuzzer's own output.
inline void quietLogging()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
}

} // namespace kavori::fuzz
