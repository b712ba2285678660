#pragma once

#include "TodayCard.h"

namespace kavori {

// The last seven days' focus minutes as bars, and the week's total against the weekly goal.
class WeekCard : public TodayCard {
    Q_OBJECT
public:
    WeekCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    QWidget* m_chart;
};

} // namespace kavori
