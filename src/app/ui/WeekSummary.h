#pragma once

#include "core/kit/Instant.h"
#include "core/workspace/CloudStats.h"
#include "core/workspace/FocusRecord.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// One day of the week card.
struct DayEntry {
    QString label; // abbreviated weekday name in the user's locale
    qint64 minutes = 0;
    bool isToday = false;
    // The one-letter name under the day's bar ("W"; "ر" in Arabic, where every short name starts
    // with the same article).
    QString initial;

    bool operator==(const DayEntry&) const = default;
};

// The seven days ending today (oldest first). Each day shows the larger of the service's count
// and the local one (completed rounds ending that local day, summed in seconds, then whole
// minutes), never their sum, since both count the same rounds.
std::vector<DayEntry> kavoriLast7Days(const std::vector<FocusRecord>& records, const std::optional<CloudStats>& stats,
    Instant now, const QLocale& locale = QLocale());

} // namespace kavori
