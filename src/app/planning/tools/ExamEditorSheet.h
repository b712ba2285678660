#pragma once

#include "PlanningSheet.h"
#include "core/tasks/DayCalendar.h"

#include <QStringList>

class QLineEdit;
class QScrollArea;

namespace kavori {

class KavoriDateField;
class Workspace;

// The "Add exam" sheet: a title, a subject (typed or picked from the known ones) and a date a
// week ahead unless changed. Saving adds one exam through the workspace; the sheet never edits
// or deletes one.
class ExamEditorSheet : public PlanningSheet {
    Q_OBJECT
public:
    ExamEditorSheet(Workspace& workspace, KavoriAccent accent, const QString& initialSubject,
        const QStringList& existingSubjects, std::function<void()> onClose, DayCalendar calendar = DayCalendar(),
        QWidget* parent = nullptr);

    // Parts, for tests and screenshots.
    QLineEdit* titleField() const { return m_title; }
    QLineEdit* subjectField() const { return m_subject; }
    KavoriDateField* dateField() const { return m_date; }
    // The suggestion buttons, in the order given (empty when there are no known subjects).
    QList<KavoriButton*> suggestions() const { return m_suggestions; }
    QScrollArea* suggestionRow() const { return m_suggestionRow; }

protected:
    void accept() override;
    void showEvent(QShowEvent* event) override;

private:
    Workspace& m_workspace;
    QLineEdit* m_title;
    QLineEdit* m_subject;
    KavoriDateField* m_date;
    QScrollArea* m_suggestionRow = nullptr;
    QList<KavoriButton*> m_suggestions;
    bool m_focusedOnce = false;
};

} // namespace kavori
