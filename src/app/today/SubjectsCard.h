#pragma once

#include "TodayCard.h"
#include "TodayFormulas.h"

#include <vector>

class QVBoxLayout;

namespace kavori {

class TodayLabel;

// The five subjects with the most open tasks, with the days to each one's next exam.
class SubjectsCard : public TodayCard {
    Q_OBJECT
public:
    SubjectsCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct Shown {
        Look look;
        std::vector<SubjectSummary> subjects;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    // One row per subject shown, kept and set in place.
    struct RowWidgets {
        QWidget* row;
        TodayLabel* name;
        TodayLabel* exam;
        TodayLabel* count;
    };
    QVBoxLayout* m_column;
    TodayLabel* m_empty;
    std::vector<RowWidgets> m_rows;
};

} // namespace kavori
