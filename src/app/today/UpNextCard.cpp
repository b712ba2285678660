/*
 * Shows what to focus on next and starts it. The constructor builds one fixed set of labels and a
 * button with empty texts, and refresh() fills them from the workspace, switching between a task
 * and an open round by text and visibility. refresh() keeps what it last put on screen in m_shown;
 * the click handler reads the same value, so the button starts the task the user sees.
 */
#include "UpNextCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QVBoxLayout>

namespace kavori {

UpNextCard::UpNextCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Up next"), parent)
{
    setObjectName(QStringLiteral("card:upNext"));
    QWidget* body = addBody();
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto* block = new QWidget(body);
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(5);
    column->addWidget(block);
    m_title = new TodayLabel(QString(), KavoriFont::ui(17, QFont::DemiBold), kavoriInk, block);
    lines->addWidget(m_title);
    // One text, so the subject follows the minutes one space on, as the line reads aloud.
    m_meta = new TodayLabel(QString(), KavoriFont::ui(12.5, QFont::Normal), kavoriInkSoft, block);
    m_meta->setObjectName(QStringLiteral("upNextMeta"));
    m_meta->setFixedDigits(true);
    lines->addWidget(m_meta);
    m_line = new TodayLabel(QString(), KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, block);
    m_line->setWordWrap(true);
    lines->addWidget(m_line);
    m_start = KavoriButton::primary(QString(), accentCase(), false, std::nullopt, body);
    m_start->setObjectName(QStringLiteral("upNextStart"));
    m_start->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(m_start);
    // Starts what the card shows at the moment of the click.
    connect(m_start, &QAbstractButton::clicked, this, [this] {
        // Without a task startID is empty, so start() gets nullopt for an open round.
        workspace().start(m_shown ? m_shown->startID : std::nullopt);
        if (this->context().openFocus)
            this->context().openFocus();
    });
    // Must come after the labels and the button exist, since it writes to them.
    refresh();
}

void UpNextCard::refresh()
{
    const WorkspaceSnapshot& data = workspace().data();
    const std::optional<FocusTask> task = workspace().activeTask();
    Shown now { lookNow() };
    // A completed active task counts as none: startID stays empty and the minutes fall back to the
    // workspace's focus length.
    if (task && !task->completed) {
        now.startID = task->id;
        now.title = task->title;
        now.project = task->project;
        now.minutes = today::upNextMinutes(*task, data.focusMinutes);
    } else {
        now.minutes = data.focusMinutes;
    }
    // Equal content leaves the labels untouched. Past this point m_shown must hold the new values,
    // because the code below dereferences it; now has been moved from and must not be read.
    if (showsAlready(m_shown, std::move(now)))
        return;
    const Shown& shown = *m_shown;
    const bool hasTask = shown.startID.has_value();
    m_title->setObjectName(hasTask ? QStringLiteral("upNextTitle") : QString());
    m_title->setWordWrap(hasTask);
    m_title->setText(hasTask ? shown.title : tr("Clear desk"));
    m_meta->setText(
        hasTask ? today::metaLine(tr("%1 min").arg(text::shownNumber(shown.minutes)), shown.project) : QString());
    m_meta->setVisible(hasTask);
    m_line->setText(hasTask ? QString() : tr("Start an open focus round whenever you’re ready."));
    m_line->setVisible(!hasTask);
    m_start->setText(hasTask ? tr("Start focus · %1 min").arg(text::shownNumber(shown.minutes))
                             : tr("Start %1 min focus").arg(text::shownNumber(shown.minutes)));
    m_start->setAccent(accentCase());
}

} // namespace kavori
