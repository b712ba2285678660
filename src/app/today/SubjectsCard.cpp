/*
 * Lists the subjects that today::topSubjects() picks from the workspace's tasks and exams, one row
 * each, or a hint when it picks none. refresh() compares the new list and look with m_shown, and
 * on a difference first brings the number of rows in line, then writes the texts by position. Rows
 * belong to no particular subject, so a reordered list only changes their texts.
 */
#include "SubjectsCard.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

SubjectsCard::SubjectsCard(const TodayCardContext& context, QWidget* parent)
    : TodayCard(context, tr("Subjects"), parent)
{
    setObjectName(QStringLiteral("card:subjects"));
    QWidget* body = addBody();
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(7);
    m_empty = new TodayLabel(tr("Tag a task with #Subject to see your active subjects here."),
        KavoriFont::ui(13, QFont::Normal), kavoriInkSoft, body);
    m_empty->setWordWrap(true);
    m_column->addWidget(m_empty);
    refresh();
}

void SubjectsCard::refresh()
{
    const WorkspaceSnapshot& data = workspace().data();
    // The current time goes into the summary, so a refresh on a later day updates the exam counts
    // even when no task or exam has changed.
    if (showsAlready(
            m_shown, Shown { lookNow(), today::topSubjects(data.tasks, data.exams, workspace().clock().now()) }))
        return;
    const std::vector<SubjectSummary>& subjects = m_shown->subjects;
    m_empty->setVisible(subjects.empty());
    // Rows are kept and set in place; only a changed count adds or removes rows, at the end.
    while (m_rows.size() > subjects.size()) {
        // Deleting the row also deletes its labels and takes it out of the layout, so the entry
        // holding their pointers has to go too.
        delete m_rows.back().row;
        m_rows.pop_back();
    }
    const auto accentColor = accentToken();
    while (m_rows.size() < subjects.size()) {
        auto* row = new QWidget(m_empty->parentWidget());
        row->setObjectName(QStringLiteral("subjectRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(todaypieces::dot(
            6, [accentColor](ColorScheme s) { return withOpacity(accentColor(s), 0.75); }, row));
        auto* name = new TodayLabel(QString(), KavoriFont::ui(13, QFont::Medium), kavoriInk, row);
        line->addWidget(name, 1);
        auto* exam = new TodayLabel(QString(), KavoriFont::ui(11, QFont::Medium), accentColor, row);
        exam->setFixedDigits(true);
        line->addWidget(exam);
        QWidget* chip = todaypieces::well(100, kavoriContainerHigh, nullptr, row);
        auto* chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(7, 2, 7, 2);
        auto* count = new TodayLabel(QString(), KavoriFont::ui(11.5, QFont::Normal), kavoriInkSoft, chip);
        count->setFixedDigits(true);
        chipRow->addWidget(count);
        line->addWidget(chip);
        m_column->addWidget(row);
        // A widget created under a parent already on screen starts out hidden.
        row->show();
        m_rows.push_back({ row, name, exam, count });
    }
    for (size_t i = 0; i < subjects.size(); ++i) {
        const SubjectSummary& subject = subjects[i];
        const RowWidgets& w = m_rows[i];
        w.name->setText(subject.name);
        // Without a coming exam the label is hidden and emptied, as this row may have shown
        // another subject's exam before.
        w.exam->setVisible(subject.nextExamDays.has_value());
        w.exam->setText(subject.nextExamDays ? today::subjectExamText(*subject.nextExamDays) : QString());
        w.count->setText(tr("%n open", nullptr, int(subject.openCount)));
    }
}

} // namespace kavori
