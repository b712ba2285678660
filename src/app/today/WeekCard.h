#pragma once

#include "TodayCard.h"

namespace kavori {

class AnimatedValue;

// The last seven days' focus minutes as bars, and the week's total against the weekly goal.
class WeekCard : public TodayCard {
    Q_OBJECT
public:
    WeekCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;
    // How far the day bars have grown into place: 0 flat … 1 full height.
    AnimatedValue* barGrowth() const;
    // The bars flat again, to grow into place when the card next shows (a new visit).
    void growAgain();

private:
    QWidget* m_chart;
};

} // namespace kavori
