#pragma once

#include "TodayCard.h"

#include <QUuid>
#include <vector>

class QVBoxLayout;

namespace kavori {

class KavoriButton;
class KavoriCheckCircle;
class TodayLabel;

// The next three open tasks due after today, each with its circle and a start button.
class ComingUpCard : public TodayCard {
    Q_OBJECT
public:
    ComingUpCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct Row {
        QUuid id;
        QString title;
        bool completed = false;
        // The due day and the subject.
        QString meta;
        bool operator==(const Row&) const = default;
    };
    struct Shown {
        Look look;
        std::vector<Row> rows;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    // One row per task shown, kept and set in place; rows come and go at the end.
    struct RowWidgets {
        QWidget* row;
        KavoriCheckCircle* check;
        TodayLabel* title;
        TodayLabel* meta;
        KavoriButton* play;
    };
    RowWidgets makeRow(size_t index);
    QVBoxLayout* m_column;
    TodayLabel* m_empty;
    std::vector<RowWidgets> m_rows;
};

} // namespace kavori
