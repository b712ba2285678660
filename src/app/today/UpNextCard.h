#pragma once

#include "TodayCard.h"

namespace kavori {

// The active task with a button that starts a round on it, or "Clear desk" with an open round.
class UpNextCard : public TodayCard {
    Q_OBJECT
public:
    UpNextCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

};

} // namespace kavori
