#include "UpNextCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "workspace/Workspace.h"

#include <QVBoxLayout>

namespace kavori {

UpNextCard::UpNextCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Up next"), parent)
{
    setObjectName(QStringLiteral("card:upNext"));
    refresh();
}

void UpNextCard::refresh()
{
    const WorkspaceSnapshot& data = workspace().data();
    const std::optional<FocusTask> task = workspace().activeTask();
    Shown now { lookNow() };
    if (task && !task->completed) {
        now.startID = task->id;
        now.title = task->title;
        now.project = task->project;
        now.minutes = today::upNextMinutes(*task, data.focusMinutes);
    } else {
        now.minutes = data.focusMinutes;
    }
    if (showsAlready(m_shown, std::move(now)))
        return;
    const Shown& shown = *m_shown;

    QWidget* body = freshBody();
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto* block = new QWidget(body);
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(5);
    column->addWidget(block);

    KavoriButton* button;
    if (shown.startID) {
        auto* title = new TodayLabel(shown.title, KavoriFont::ui(17, QFont::DemiBold), kavoriInk, block);
        title->setObjectName(QStringLiteral("upNextTitle"));
        title->setWordWrap(true);
        lines->addWidget(title);
        // One text, so the subject follows the minutes one space on, as the line reads aloud.
        auto* meta = new TodayLabel(today::metaLine(tr("%1 min").arg(shown.minutes), shown.project),
            KavoriFont::ui(12.5, QFont::Normal), kavoriInkSoft, block);
        meta->setObjectName(QStringLiteral("upNextMeta"));
        meta->setFixedDigits(true);
        lines->addWidget(meta);
        button = KavoriButton::primary(
            tr("Start focus · %1 min").arg(shown.minutes), accentCase(), false, std::nullopt, body);
    } else {
        lines->addWidget(new TodayLabel(tr("Clear desk"), KavoriFont::ui(17, QFont::DemiBold), kavoriInk, block));
        auto* line = new TodayLabel(tr("Start an open focus round whenever you’re ready."),
            KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, block);
        line->setWordWrap(true);
        lines->addWidget(line);
        button = KavoriButton::primary(
            tr("Start %1 min focus").arg(shown.minutes), accentCase(), false, std::nullopt, body);
    }
    button->setObjectName(QStringLiteral("upNextStart"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, [this, startID = shown.startID] {
        workspace().start(startID);
        if (context().openFocus)
            context().openFocus();
    });
}

} // namespace kavori
