#pragma once

#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriCard.h"

class QLabel;

namespace kavori {

class SessionListView;
struct WorkspaceSnapshot;

// "Recent sessions": the six newest finished rounds and how many there are, or a hint when
// there is none yet.
class RecentSessionsCard : public KavoriCard {
    Q_OBJECT
public:
    explicit RecentSessionsCard(QWidget* parent = nullptr);

    void setSnapshot(const WorkspaceSnapshot& snapshot);
    SessionListView* list() const { return m_list; }
    QString totalText() const;

private:
    QLabel* m_title;
    QLabel* m_total;
    SessionListView* m_list;
    QWidget* m_empty;
    QLabel* m_emptyTitle;
    QLabel* m_emptyText;
};

} // namespace kavori
