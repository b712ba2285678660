#pragma once

#include "TodayCard.h"

namespace kavori {

// The nearest exam that has not passed, with the days left.
class CountdownCard : public TodayCard {
    Q_OBJECT
public:
    CountdownCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct Shown {
        Look look;
        // The nearest exam still to come and its days left, if any.
        bool hasExam = false;
        QString title;
        QString subject;
        qint64 days = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
};

} // namespace kavori
