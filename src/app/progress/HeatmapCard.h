#pragma once

#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriCard.h"

#include <vector>

class QLabel;

namespace kavori {

// "Last 24 weeks": one column per seven days, oldest on the left and today at the bottom right,
// each cell coloured by its minutes in four levels, with a Less–More legend.
class HeatmapCard : public KavoriCard {
    Q_OBJECT
public:
    explicit HeatmapCard(QWidget* parent = nullptr);

    void setWeeks(std::vector<std::vector<qint64>> weeks, int weekCount, KavoriAccent accent);
    const std::vector<std::vector<qint64>>& weeks() const { return m_weeks; }
    QString titleText() const;

private:
    std::vector<std::vector<qint64>> m_weeks;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    QLabel* m_title;
    QWidget* m_legend;
    QWidget* m_grid;
};

} // namespace kavori
