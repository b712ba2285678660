#include "HabitsSection.h"

#include "AddField.h"
#include "HabitRow.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriInsetDivider.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

HabitsSection::HabitsSection(Workspace& workspace, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_accent(accent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new TokenLabel(tr("Daily habits"), 13, QFont::DemiBold, kavoriInkSoft, this);
    header->setContentsMargins(10, 0, 10, 8);
    column->addWidget(header);
    auto* add = new AddField(tr("Add a daily habit…"), this);
    m_field = add->field();
    column->addWidget(add);
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setSpacing(0);
    column->addLayout(m_rowsLayout);
    column->addStretch(1);
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        // The workspace trims and refuses a blank title; the field empties either way.
        const QString title = m_field->text();
        m_field->clear();
        m_workspace.addHabit(title);
    });
}

void HabitsSection::buildAhead()
{
    if (!m_rows.empty() || isVisible())
        return;
    refresh();
    // Polished here, not in the frame that shows them.
    for (QWidget* w : findChildren<QWidget*>())
        w->ensurePolished();
}

void HabitsSection::refresh()
{
    const QString today = m_workspace.todayKey();
    const std::vector<Habit>& habits = m_workspace.data().habits;
    const auto accent = [a = m_accent] { return accent::color(a, Appearance::shared().scheme()); };
    // The same habits in the same order keep their rows, which show the change in place: a
    // check-off or an unrelated change to the workspace builds nothing.
    const bool sameHabits = std::equal(habits.begin(), habits.end(), m_rows.begin(), m_rows.end(),
        [](const Habit& habit, const HabitRow* row) { return habit.id == row->habitID(); });
    if (sameHabits) {
        const QColor accentColor = accent();
        for (size_t i = 0; i < habits.size(); ++i)
            m_rows[i]->setHabit(habits[i], habits[i].isDone(today), accentColor);
        return;
    }
    for (QWidget* w : m_rowWidgets) {
        w->hide();
        w->deleteLater();
    }
    m_rowWidgets.clear();
    m_rows.clear();
    m_dividers = 0;
    for (const Habit& habit : habits) {
        auto* row = new HabitRow(habit, habit.isDone(today), accent, this);
        const QUuid id = habit.id;
        // Queued: the change may rebuild the rows, the clicked one among them.
        connect(row, &HabitRow::toggleRequested, this, [this, id] {
            QMetaObject::invokeMethod(
                this, [this, id] { m_workspace.toggleHabitToday(id); }, Qt::QueuedConnection);
        });
        connect(row, &HabitRow::deleteRequested, this, [this, id] {
            QMetaObject::invokeMethod(
                this, [this, id] { m_workspace.deleteHabit(id); }, Qt::QueuedConnection);
        });
        m_rowsLayout->addWidget(row);
        m_rows.push_back(row);
        m_rowWidgets.push_back(row);
        if (habit.id != habits.back().id) {
            auto* divider = new KavoriInsetDivider(41, this);
            m_rowsLayout->addWidget(divider);
            m_rowWidgets.push_back(divider);
            ++m_dividers;
        }
    }
}

} // namespace kavori
