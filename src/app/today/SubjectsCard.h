#pragma once

#include "TodayCard.h"

namespace kavori {

// The five subjects with the most open tasks, with the days to each one's next exam.
class SubjectsCard : public TodayCard {
    Q_OBJECT
public:
    SubjectsCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

};

} // namespace kavori
