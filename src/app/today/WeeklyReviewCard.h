#pragma once

#include "TodayCard.h"

#include <array>

namespace kavori {

class TodayLabel;

// The last seven days in four figures, with the best day.
class WeeklyReviewCard : public TodayCard {
    Q_OBJECT
public:
    WeeklyReviewCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct Shown {
        Look look;
        // The four figures as shown, and the best day.
        std::array<QString, 4> values;
        QString bestDay;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    // The four figures' value labels, built once.
    std::array<TodayLabel*, 4> m_values {};
};

} // namespace kavori
