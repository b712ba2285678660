#pragma once

#include "core/workspace/FocusTask.h"
#include "core/workspace/TaskEdit.h"

#include <QString>

namespace kavori {

// The task inspector's working copy of title, notes, subject, priority and estimate. It knows
// which fields the user changed since the last load, so when the same task changes from outside
// (a sync, another screen) the untouched fields follow the new values and Save never writes a
// stale value over a newer one.
class InspectorDraft {
public:
    enum Field { title = 1, note = 2, project = 4, priority = 8, estimated = 16 };

    // Copies the task into every field and forgets the edits.
    void load(const FocusTask& task);
    // The same task as stored now: reloads the fields the user has not touched.
    void mend(const FocusTask& task);

    const QString& titleText() const { return m_title; }
    const QString& noteText() const { return m_note; }
    const QString& projectText() const { return m_project; }
    const QString& priorityText() const { return m_priority; }
    qint64 estimatedMinutes() const { return m_estimated; }

    // User edits; each marks its field as touched.
    void setTitle(const QString& text);
    void setNote(const QString& text);
    void setProject(const QString& text);
    void setPriority(const QString& text);
    void setEstimated(qint64 minutes);

    bool touched(Field field) const { return (m_touched & field) != 0; }

    // The edit Save sends: all five fields as they stand; afterwards nothing counts as touched.
    TaskEdit takeEdit();

private:
    QString m_title;
    QString m_note;
    QString m_project;
    QString m_priority = QStringLiteral("Normal");
    qint64 m_estimated = 25;
    int m_touched = 0;
};

} // namespace kavori
