#pragma once

#include "TodayCard.h"

namespace kavori {

// The last seven days in four figures, with the best day.
class WeeklyReviewCard : public TodayCard {
    Q_OBJECT
public:
    WeeklyReviewCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

};

} // namespace kavori
