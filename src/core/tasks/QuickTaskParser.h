#pragma once

#include "DayCalendar.h"
#include "ParsedQuickTask.h"
#include "core/kit/Instant.h"

#include <QString>
#include <optional>

namespace kavori {

// Reads one line of quick-add text: "today", "tomorrow"/"tmrw", "!high"/"!!!", "!low",
// "#subject" and durations ("40m", "40min", "2h"); every other word is part of the title.
class QuickTaskParser {
public:
    // Never fails; "today" and "tomorrow" are the days of now in the given calendar.
    static ParsedQuickTask parse(const QString& text, Instant now, const DayCalendar& calendar = DayCalendar());

    // A whole base-10 number: ASCII digits with an optional leading "+" or "-", nothing else
    // (no spaces, no grouping, no other digit forms); no value when it does not fit 64 bits.
    static std::optional<qint64> parseInteger(QStringView text);

private:
    static std::optional<qint64> parseDuration(const QString& lowerWord);
};

} // namespace kavori
