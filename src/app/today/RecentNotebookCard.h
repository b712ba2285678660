#pragma once

#include "TodayCard.h"

namespace kavori {

// The notebook changed last, with a button that opens it at its first page.
class RecentNotebookCard : public TodayCard {
    Q_OBJECT
public:
    RecentNotebookCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

};

} // namespace kavori
