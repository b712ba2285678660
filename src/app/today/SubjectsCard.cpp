#include "SubjectsCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "ui/KavoriFont.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

SubjectsCard::SubjectsCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Subjects"), parent)
{
    setObjectName(QStringLiteral("card:subjects"));
    refresh();
}

void SubjectsCard::refresh()
{
    const WorkspaceSnapshot& data = workspace().data();
    if (showsAlready(
            m_shown, Shown { lookNow(), today::topSubjects(data.tasks, data.exams, workspace().clock().now()) }))
        return;
    const std::vector<SubjectSummary>& subjects = m_shown->subjects;
    QWidget* body = freshBody();
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    if (subjects.empty()) {
        auto* empty = new TodayLabel(tr("Tag a task with #Subject to see your active subjects here."),
            KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, body);
        empty->setWordWrap(true);
        column->addWidget(empty);
        return;
    }
    const auto accentColor = accentToken();
    for (const SubjectSummary& subject : subjects) {
        auto* row = new QWidget(body);
        row->setObjectName(QStringLiteral("subjectRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(todaypieces::dot(
            6, [accentColor](ColorScheme s) { return withOpacity(accentColor(s), 0.75); }, row));
        line->addWidget(new TodayLabel(subject.name, KavoriFont::ui(13, QFont::Medium), kavoriInk, row), 1);
        if (subject.nextExamDays) {
            auto* exam = new TodayLabel(
                today::subjectExamText(*subject.nextExamDays), KavoriFont::ui(11, QFont::Medium), accentColor, row);
            exam->setFixedDigits(true);
            line->addWidget(exam);
        }
        QWidget* chip = todaypieces::well(100, kavoriContainerHigh, nullptr, row);
        auto* chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(7, 2, 7, 2);
        auto* count = new TodayLabel(
            tr("%n open", nullptr, int(subject.openCount)), KavoriFont::ui(11.5, QFont::Normal), kavoriInkSoft, chip);
        count->setFixedDigits(true);
        chipRow->addWidget(count);
        line->addWidget(chip);
        column->addWidget(row);
    }
}

} // namespace kavori
