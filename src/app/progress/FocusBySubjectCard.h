#pragma once

#include "ProgressFigures.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriCard.h"

class QLabel;

namespace kavori {

// "Focus by subject": the first six subjects of the last 30 days with their minutes, share and
// a bar against the largest, or a hint when there is nothing yet.
class FocusBySubjectCard : public KavoriCard {
    Q_OBJECT
public:
    explicit FocusBySubjectCard(QWidget* parent = nullptr);

    void setSubjects(const std::vector<SubjectMinutes>& subjects, KavoriAccent accent);
    const std::vector<progress::SubjectRow>& rows() const { return m_rows; }

private:
    std::vector<progress::SubjectRow> m_rows;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    QLabel* m_title;
    QLabel* m_window;
    QWidget* m_list;
    QWidget* m_empty;
    QLabel* m_emptyTitle;
    QLabel* m_emptyText;
};

} // namespace kavori
