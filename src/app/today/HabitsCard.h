#pragma once

#include "TodayCard.h"

#include <QUuid>
#include <vector>

class QAbstractButton;
class QVBoxLayout;

namespace kavori {

class KavoriCheckCircle;
class TodayLabel;

// The first four habits, ticked for today from the circle or the title.
class HabitsCard : public TodayCard {
    Q_OBJECT
public:
    HabitsCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct Row {
        QUuid id;
        QString title;
        // Ticked for the clock's day.
        bool done = false;
        bool operator==(const Row&) const = default;
    };
    struct Shown {
        Look look;
        std::vector<Row> rows;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    // One row per habit shown, kept and set in place.
    struct RowWidgets {
        QWidget* row;
        KavoriCheckCircle* check;
        QAbstractButton* title;
    };
    QVBoxLayout* m_column;
    TodayLabel* m_empty;
    std::vector<RowWidgets> m_rows;
};

} // namespace kavori
