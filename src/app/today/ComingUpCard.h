#pragma once

#include "TodayCard.h"

namespace kavori {

// The next three open tasks due after today, each with its circle and a start button.
class ComingUpCard : public TodayCard {
    Q_OBJECT
public:
    ComingUpCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

};

} // namespace kavori
