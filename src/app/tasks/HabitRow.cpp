/*
 * Lays out one habit as a row and reports clicks as signals, without changing the habit itself.
 * HabitsSection turns those signals into workspace changes and hands the new state back through
 * setHabit. Hovering is tracked separately: enter and leave events meet in setHovered, which
 * drives both the fade of the trash button and the row highlight.
 */
#include "HabitRow.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace kavori {

// The accent function is called once, for the check circle's first colour; later colours arrive
// through setHabit. The days label is simply the number of completed days stored, so 12 entries
// count as 12 even with gaps between them.
HabitRow::HabitRow(const Habit& habit, bool done, std::function<QColor()> accent, QWidget* parent)
    : QWidget(parent)
    , m_id(habit.id)
    , m_check(new KavoriCheckCircle(done, accent(), this))
    , m_title(new TokenLabel(habit.title, 14.5, QFont::Normal, done ? kavoriInkSoft : kavoriInk, this))
    , m_count(new TokenLabel(
          tr("%n days", nullptr, int(habit.completedDays.size())), 12, QFont::Normal, kavoriInkSoft, this))
    , m_delete(KavoriButton::icon(QStringLiteral("trash"), 24, 11, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 9, 10, 9);
    row->setSpacing(12);
    m_title->setWordWrap(true);
    row->addWidget(m_check);
    // The title alone stretches, which pushes the count and the trash button to the right edge.
    row->addWidget(m_title, 1);
    row->addWidget(m_count);
    row->addWidget(m_delete);
    plainText::setToolTip(m_delete, tr("Delete habit"));
    m_delete->setAccessibleName(tr("Delete habit"));
    // Hidden but keeping its place, so the count does not jump when it shows.
    QSizePolicy keep = m_delete->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_delete->setSizePolicy(keep);
    m_delete->hide();
    // It fades in and out with the pointer, on the hover ease-out.
    m_deleteMotion = new MotionTransition(m_delete, {}, KavoriMotion::hover());
    connect(m_check, &QAbstractButton::clicked, this, &HabitRow::toggleRequested);
    connect(m_delete, &QAbstractButton::clicked, this, &HabitRow::deleteRequested);
}

// The id stays as constructed, so the habit passed must be the one this row was built for;
// HabitsSection::refresh compares the ids before calling.
void HabitRow::setHabit(const Habit& habit, bool done, const QColor& accent)
{
    m_check->setAccent(accent);
    m_check->setDone(done);
    m_title->setText(habit.title);
    m_title->setColor(done ? kavoriInkSoft : kavoriInk);
    m_count->setText(tr("%n days", nullptr, int(habit.completedDays.size())));
}

void HabitRow::setHovered(bool hovered)
{
    // Repeated enter or leave events do not start the fade again.
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    if (hovered)
        m_deleteMotion->enter();
    else
        m_deleteMotion->leave();
    update();
}

void HabitRow::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void HabitRow::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void HabitRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    painting::paintRowHighlight(p, rect(), 8, false, m_hovered ? 1 : 0, Appearance::shared().scheme());
}

} // namespace kavori
