/*
 * Builds a subject's card from a finished SubjectCardContent, from top to bottom: header, exams,
 * then tasks or the line for an empty list. All of it happens in the constructor and no setter
 * exists, so changed data needs a new card. Buttons only emit signals carrying the subject or an
 * id; acting on them is left to whoever listens. Pointers to the labels and buttons are kept for
 * the accessors, while the widget tree owns them.
 */
#include "SubjectCard.h"

#include "app/ui/Appearance.h"
#include "app/ui/HoverLift.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kavori {

SubjectCard::SubjectCard(SubjectCardContent content, KavoriAccent accent, QWidget* parent)
    : KavoriCard(parent)
    , m_content(std::move(content))
{
    // An opaque rounded card: its shadow comes from pieces blurred once, not from a blur of the
    // whole card at every repaint.
    HoverLift::attach(this, 1.01)->shadow()->setCardShape(16);
    // Refers to the member, because the parameter has already been moved from.
    const QString& subject = m_content.subject;

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new TokenLabel(subject, 16, QFont::Medium, kavoriInk, header);
    // A long subject is shortened rather than widening the card.
    title->setElided(true);
    headerRow->addWidget(title, 1);
    // The count covers all open tasks, not just those listed below: with 6 open it says 6 over
    // four lines.
    m_openCount = new TokenLabel(tr("%n open", nullptr, m_content.openCount), 12, QFont::Medium, kavoriInkSoft, header);
    headerRow->addWidget(m_openCount);
    m_addExam = KavoriButton::icon(QStringLiteral("calendar.badge.plus"), 24, 11, header);
    plainText::setToolTip(m_addExam, tr("Add exam for %1").arg(subject));
    m_addExam->setAccessibleName(tr("Add exam for %1").arg(subject));
    headerRow->addWidget(m_addExam);
    contentLayout()->addWidget(header);
    connect(m_addExam, &QAbstractButton::clicked, this, [this] { Q_EMIT addExamRequested(m_content.subject); });

    // Without exams no container is added, so the card gets no empty gap.
    if (!m_content.exams.empty()) {
        auto* list = new QWidget(this);
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        for (const SubjectCardContent::ExamLine& exam : m_content.exams) {
            auto* row = new KavoriWell(8, list);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(10, 6, 10, 6);
            line->setSpacing(8);
            auto* examTitle = new TokenLabel(exam.title, 12.5, QFont::Medium, kavoriInk, row);
            examTitle->setElided(true);
            line->addWidget(examTitle, 1);
            // Both branches are wrapped in ColorFn because a capturing lambda and a plain function
            // have no common type. The lambda copies the accent, as it outlives the constructor,
            // and takes the scheme as an argument, so the colour is not fixed here.
            auto* countdown = new TokenLabel(exam.countdown, 12, QFont::Medium,
                exam.countdownInAccent
                    ? TokenLabel::ColorFn([accent](ColorScheme s) { return accent::color(accent, s); })
                    : TokenLabel::ColorFn(kavoriInkSoft),
                row);
            line->addWidget(countdown);
            auto* remove = KavoriButton::icon(QStringLiteral("trash"), 22, 10.5, row);
            plainText::setToolTip(remove, tr("Delete exam"));
            remove->setAccessibleName(tr("Delete exam"));
            line->addWidget(remove);
            // Copied, since the click comes long after the loop variable is gone.
            const QUuid id = exam.id;
            connect(remove, &QAbstractButton::clicked, this, [this, id] { Q_EMIT deleteExamRequested(id); });
            // Countdowns and delete buttons are added in step, so the same index in both lists
            // means the same exam, in content order.
            m_countdowns.push_back(countdown);
            m_examDeletes.push_back(remove);
            column->addWidget(row);
        }
        contentLayout()->addWidget(list);
    }

    if (m_content.allCaughtUp()) {
        addWidget(new TokenLabel(tr("All caught up."), 14, QFont::Normal, kavoriInkSoft, this));
        // Leaves the title and focus button lists empty, as no task is open. Anything to be shown
        // on every card has to be added before this point.
        return;
    }
    auto* tasks = new QWidget(this);
    auto* column = new QVBoxLayout(tasks);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const SubjectCardContent::TaskLine& task : m_content.tasks) {
        // Made without a parent; the column takes it over in addLayout below. The label and button
        // belong to the tasks widget from the start.
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        auto* t = new TokenLabel(task.title, 14, QFont::Normal, kavoriInk, tasks);
        t->setElided(true);
        line->addWidget(t, 1);
        auto* focus = KavoriButton::secondary(tr("Focus"), true, tasks);
        line->addWidget(focus);
        const QUuid id = task.id;
        connect(focus, &QAbstractButton::clicked, this, [this, id] { Q_EMIT focusRequested(id); });
        // Titles and focus buttons also share their index, one pair for each listed task.
        m_taskTitles.push_back(t);
        m_focusButtons.push_back(focus);
        column->addLayout(line);
    }
    contentLayout()->addWidget(tasks);
}

// Reads the texts back from the labels on the card, so it returns at most as many titles as the
// content lists, and none when all is caught up.
QStringList SubjectCard::taskTitles() const
{
    QStringList titles;
    for (TokenLabel* t : m_taskTitles)
        titles << t->text();
    return titles;
}

} // namespace kavori
