#pragma once

#include "ui/KavoriAccent.h"
#include "ui/KavoriCard.h"
#include "workspace/WorkspaceSnapshot.h"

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
    SubjectCard(const QString& subject, const WorkspaceSnapshot& data, Instant now, KavoriAccent accent,
        QWidget* parent = nullptr);

    const QString& subject() const { return m_subject; }
    TokenLabel* openCountLabel() const { return m_openCount; }
    KavoriButton* addExamButton() const { return m_addExam; }
    const std::vector<TokenLabel*>& countdownLabels() const { return m_countdowns; }
    const std::vector<KavoriButton*>& examDeleteButtons() const { return m_examDeletes; }
    const std::vector<KavoriButton*>& focusButtons() const { return m_focusButtons; }
    QStringList taskTitles() const;
    bool showsAllCaughtUp() const { return m_allCaughtUp; }

Q_SIGNALS:
    void addExamRequested(const QString& subject);
    void deleteExamRequested(const QUuid& id);
    void focusRequested(const QUuid& taskID);

private:
    QString m_subject;
    TokenLabel* m_openCount;
    KavoriButton* m_addExam;
    std::vector<TokenLabel*> m_countdowns;
    std::vector<KavoriButton*> m_examDeletes;
    std::vector<KavoriButton*> m_focusButtons;
    std::vector<TokenLabel*> m_taskTitles;
    bool m_allCaughtUp = false;
};

} // namespace kavori
