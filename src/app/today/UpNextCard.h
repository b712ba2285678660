#pragma once

#include "TodayCard.h"

#include <QUuid>

namespace kavori {

class KavoriButton;
class TodayLabel;

// The active task with a button that starts a round on it, or "Clear desk" with an open round.
class UpNextCard : public TodayCard {
    Q_OBJECT
public:
    UpNextCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;

private:
    struct Shown {
        Look look;
        // The active open task the button starts, if any.
        std::optional<QUuid> startID;
        QString title;
        QString project;
        // The task's estimate, else the focus length of an open round.
        qint64 minutes = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    // Built once; the task and the open round set their texts in place.
    TodayLabel* m_title;
    TodayLabel* m_meta;
    TodayLabel* m_line;
    KavoriButton* m_start;
};

} // namespace kavori
