#pragma once

#include <QString>
#include <optional>

namespace kavori {

// Which week or month the Progress screen shows (0 is the current one, negative the past) and
// the day chosen in it. Moving to another period clears the chosen day.
struct PeriodCursor {
    qint64 offset = 0;
    std::optional<QString> selectedDay;

    void previous()
    {
        --offset;
        selectedDay.reset();
    }
    // False at the current period: there is no later one to show.
    bool next()
    {
        if (offset >= 0)
            return false;
        ++offset;
        selectedDay.reset();
        return true;
    }
    void current()
    {
        offset = 0;
        selectedDay.reset();
    }
    // Chooses the day, or clears the choice when it is chosen already.
    void toggleDay(const QString& dayKey)
    {
        if (selectedDay == dayKey)
            selectedDay.reset();
        else
            selectedDay = dayKey;
    }
};

} // namespace kavori
