#pragma once

#include "TodayCard.h"

namespace kavori {

// The nearest exam that has not passed, with the days left.
class CountdownCard : public TodayCard {
    Q_OBJECT
public:
    CountdownCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

};

} // namespace kavori
