#include "ComingUpCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriCheckCircle.h"
#include "ui/KavoriFont.h"
#include "ui/PlainText.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

ComingUpCard::ComingUpCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Coming up"), parent)
{
    setObjectName(QStringLiteral("card:comingUp"));
    refresh();
}

void ComingUpCard::refresh()
{
    Shown now { lookNow() };
    for (const FocusTask& task : today::upcomingTasks(workspace().laterTasks())) {
        now.rows.push_back(
            { task.id, task.title, task.completed, today::metaLine(task.dueDate.value_or(QString()), task.project) });
    }
    if (showsAlready(m_shown, std::move(now)))
        return;
    const std::vector<Row>& rows = m_shown->rows;
    setTrailing(rows.empty() ? QString() : tr("Next %1").arg(rows.size()));
    QWidget* body = freshBody();
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (rows.empty()) {
        auto* empty = new TodayLabel(
            tr("No upcoming tasks scheduled after today."), KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, body);
        empty->setWordWrap(true);
        column->addWidget(empty);
        return;
    }
    const QColor accentColor = accentToken()(m_shown->look.scheme);
    for (const Row& task : rows) {
        auto* row = new QWidget(body);
        row->setObjectName(QStringLiteral("comingUpRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(10);
        // Built again when the appearance or the accent changes, so the colour is current.
        auto* check = new KavoriCheckCircle(task.completed, accentColor, row);
        check->setAccessibleName(task.title);
        const QUuid id = task.id;
        connect(check, &QAbstractButton::clicked, this, [this, id] { workspace().toggleTaskWithUndo(id); });
        line->addWidget(check);
        auto* text = new QWidget(row);
        auto* lines = new QVBoxLayout(text);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(1);
        lines->addWidget(new TodayLabel(task.title, KavoriFont::ui(13.5, QFont::Medium), kavoriInk, text));
        auto* metaLabel = new TodayLabel(task.meta, KavoriFont::ui(11.5, QFont::Normal), kavoriInkSoft, text);
        metaLabel->setFixedDigits(true);
        lines->addWidget(metaLabel);
        line->addWidget(text, 1);
        KavoriButton* play = KavoriButton::icon(QStringLiteral("play.fill"), 24, 9.5, row);
        plainText::setToolTip(play, tr("Focus on %1").arg(task.title));
        play->setAccessibleName(tr("Focus on %1").arg(task.title));
        connect(play, &QAbstractButton::clicked, this, [this, id] {
            workspace().start(id);
            if (context().openFocus)
                context().openFocus();
        });
        line->addWidget(play);
        column->addWidget(row);
    }
}

} // namespace kavori
