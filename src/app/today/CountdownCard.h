#pragma once

#include "TodayCard.h"

namespace kavori {

class TodayLabel;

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
    // Built once: the symbol and two lines, with the days left while an exam is ahead.
    QWidget* m_examSymbol;
    QWidget* m_idleSymbol;
    TodayLabel* m_first;
    TodayLabel* m_second;
    TodayLabel* m_days;
};

} // namespace kavori
