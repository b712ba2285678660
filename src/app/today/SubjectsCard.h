#pragma once

#include "TodayCard.h"
#include "TodayFormulas.h"

#include <vector>

namespace kavori {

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
};

} // namespace kavori
