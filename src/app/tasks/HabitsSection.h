#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>
#include <vector>

class QLineEdit;
class QVBoxLayout;

namespace kavori {

class HabitRow;
class Workspace;

// The Habits tab: "Daily habits", an add field (Return adds the habit at the bottom and empties
// the field), and one row per habit in stored order with dividers between rows.
class HabitsSection : public QWidget {
    Q_OBJECT
public:
    HabitsSection(Workspace& workspace, KavoriAccent accent, QWidget* parent = nullptr);

    // Shows the workspace's habits: rows are built again only when the habits or their order changed.
    void refresh();
    // While the tab is not shown: its rows made and styled now, so that choosing the tab only
    // shows them. Nothing once rows exist; choosing the tab brings them up to date.
    void buildAhead();

    QLineEdit* addField() const { return m_field; }
    const std::vector<HabitRow*>& rows() const { return m_rows; }
    int dividerCount() const { return m_dividers; }

private:
    Workspace& m_workspace;
    KavoriAccent m_accent;
    QLineEdit* m_field;
    QVBoxLayout* m_rowsLayout;
    std::vector<HabitRow*> m_rows;
    std::vector<QWidget*> m_rowWidgets;
    int m_dividers = 0;
};

} // namespace kavori
