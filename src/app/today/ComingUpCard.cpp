/*
 * Lists the tasks that today::upcomingTasks() picks from the workspace's later tasks, or a line of
 * text when there are none. refresh() turns the tasks into plain Row values, stops if they match
 * m_shown, then brings the widget rows to the same count and fills them by position. Clicks run
 * the other way: a row's index finds the task id in m_shown, and the workspace acts on it.
 */
#include "ComingUpCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PlainText.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

ComingUpCard::ComingUpCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Coming up"), parent)
{
    setObjectName(QStringLiteral("card:comingUp"));
    QWidget* body = addBody();
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    m_empty = new TodayLabel(
        tr("No upcoming tasks scheduled after today."), KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, body);
    m_empty->setWordWrap(true);
    m_column->addWidget(m_empty);
    // makeRow() needs both m_column and m_empty, so the first refresh waits until they exist.
    refresh();
}

ComingUpCard::RowWidgets ComingUpCard::makeRow(size_t index)
{
    // The card body is not kept as a member; it is reached as the parent of m_empty.
    QWidget* body = m_empty->parentWidget();
    auto* row = new QWidget(body);
    row->setObjectName(QStringLiteral("comingUpRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    // The unticked state is a placeholder: refresh() sets the real state and accent in the same
    // pass that makes the row.
    auto* check = new KavoriCheckCircle(false, accentToken()(lookNow().scheme), row);
    // The row acts on the task it shows at the moment of the click.
    connect(check, &QAbstractButton::clicked, this, [this, index] {
        if (m_shown && index < m_shown->rows.size())
            workspace().toggleTaskWithUndo(m_shown->rows[index].id);
    });
    line->addWidget(check);
    auto* text = new QWidget(row);
    auto* lines = new QVBoxLayout(text);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    auto* title = new TodayLabel(QString(), KavoriFont::ui(13.5, QFont::Medium), kavoriInk, text);
    lines->addWidget(title);
    auto* meta = new TodayLabel(QString(), KavoriFont::ui(11.5, QFont::Normal), kavoriInkSoft, text);
    meta->setFixedDigits(true);
    lines->addWidget(meta);
    line->addWidget(text, 1);
    KavoriButton* play = KavoriButton::icon(QStringLiteral("play.fill"), 24, 9.5, row);
    connect(play, &QAbstractButton::clicked, this, [this, index] {
        // With no task at this position neither step runs, so the focus view is not opened for
        // nothing.
        if (!m_shown || index >= m_shown->rows.size())
            return;
        // The task is started first, so the timer has it by the time openFocus runs. That callback
        // is optional, hence the test.
        workspace().start(m_shown->rows[index].id);
        if (context().openFocus)
            context().openFocus();
    });
    line->addWidget(play);
    m_column->addWidget(row);
    return { row, check, title, meta, play };
}

void ComingUpCard::refresh()
{
    Shown now { lookNow() };
    for (const FocusTask& task : today::upcomingTasks(workspace().laterTasks())) {
        // A task without a due date passes an empty string to metaLine().
        now.rows.push_back(
            { task.id, task.title, task.completed, today::metaLine(task.dueDate.value_or(QString()), task.project) });
    }
    // Once this returns false, m_shown holds the new value, which the code below reads.
    if (showsAlready(m_shown, std::move(now)))
        return;
    const std::vector<Row>& rows = m_shown->rows;
    // Unlike a total of all later tasks, this number is the count of rows, so it can wait until
    // after the comparison: equal rows give equal text.
    setTrailing(rows.empty() ? QString() : tr("Next %1").arg(text::shownNumber(qint64(rows.size()))));
    m_empty->setVisible(rows.empty());
    // With three rows and two tasks left, the third row goes and the loop below refills the first
    // two.
    while (m_rows.size() > rows.size()) {
        // Later: the row's own button may be the one whose click led here.
        QWidget* gone = m_rows.back().row;
        m_column->removeWidget(gone);
        gone->hide();
        gone->deleteLater();
        m_rows.pop_back();
    }
    while (m_rows.size() < rows.size())
        m_rows.push_back(makeRow(m_rows.size()));
    // The circles are handed a finished colour, so a change of scheme, which is part of Look, must
    // set it again on kept rows too.
    const QColor accentColor = accentToken()(m_shown->look.scheme);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& task = rows[i];
        const RowWidgets& w = m_rows[i];
        w.check->setDone(task.completed);
        w.check->setAccent(accentColor);
        w.check->setAccessibleName(task.title);
        w.title->setText(task.title);
        w.meta->setText(task.meta);
        // The button has only an icon, so its tooltip and accessible name carry the task title and
        // must follow it when the row takes another task.
        plainText::setToolTip(w.play, tr("Focus on %1").arg(task.title));
        w.play->setAccessibleName(tr("Focus on %1").arg(task.title));
        w.row->show();
    }
}

} // namespace kavori
