#pragma once

#include "TodayCard.h"

namespace kavori {

// The first four habits, ticked for today from the circle or the title.
class HabitsCard : public TodayCard {
    Q_OBJECT
public:
    HabitsCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

};

} // namespace kavori
