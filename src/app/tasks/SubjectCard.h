#pragma once

#include "SubjectCardContent.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriCard.h"

#include <QUuid>
#include <vector>

namespace kavori {

class KavoriButton;
class TokenLabel;

// One subject's card: the subject with its open-task count and an add-exam button, its exams
// with countdowns and delete buttons, then "All caught up." or its first four open tasks, each
// with a "Focus" button.
class SubjectCard : public KavoriCard {
    Q_OBJECT
public:
    SubjectCard(SubjectCardContent content, KavoriAccent accent, QWidget* parent = nullptr);

    const SubjectCardContent& content() const { return m_content; }
    const QString& subject() const { return m_content.subject; }
    TokenLabel* openCountLabel() const { return m_openCount; }
    KavoriButton* addExamButton() const { return m_addExam; }
    const std::vector<TokenLabel*>& countdownLabels() const { return m_countdowns; }
    const std::vector<KavoriButton*>& examDeleteButtons() const { return m_examDeletes; }
    const std::vector<KavoriButton*>& focusButtons() const { return m_focusButtons; }
    QStringList taskTitles() const;
    bool showsAllCaughtUp() const { return m_content.allCaughtUp(); }

Q_SIGNALS:
    void addExamRequested(const QString& subject);
    void deleteExamRequested(const QUuid& id);
    void focusRequested(const QUuid& taskID);

private:
    SubjectCardContent m_content;
    TokenLabel* m_openCount;
    KavoriButton* m_addExam;
    std::vector<TokenLabel*> m_countdowns;
    std::vector<KavoriButton*> m_examDeletes;
    std::vector<KavoriButton*> m_focusButtons;
    std::vector<TokenLabel*> m_taskTitles;
};

} // namespace kavori
