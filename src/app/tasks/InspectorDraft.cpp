/*
 * Keeps edited values next to a bit mask of the fields the user changed. Load and mend share one
 * copying path that skips marked fields, each setter marks its field, and takeEdit clears the
 * mask.
 */
#include "InspectorDraft.h"

namespace kavori {

void InspectorDraft::load(const FocusTask& task)
{
    // Must come before mend, which then finds no field touched and copies them all.
    m_touched = 0;
    mend(task);
}

void InspectorDraft::mend(const FocusTask& task)
{
    if (!touched(title))
        m_title = task.title;
    if (!touched(note))
        m_note = task.note.value_or(QString());
    if (!touched(project))
        m_project = task.project;
    if (!touched(priority))
        m_priority = task.priority;
    // A task without an estimate starts at 25 minutes.
    if (!touched(estimated))
        m_estimated = task.estimatedMinutes.value_or(25);
}

void InspectorDraft::setTitle(const QString& text)
{
    m_title = text;
    // One bit per field: after title (1) and priority (8) the mask is 9, and mend leaves just
    // those two alone.
    m_touched |= title;
}

void InspectorDraft::setNote(const QString& text)
{
    m_note = text;
    m_touched |= note;
}

void InspectorDraft::setProject(const QString& text)
{
    m_project = text;
    m_touched |= project;
}

void InspectorDraft::setPriority(const QString& text)
{
    m_priority = text;
    m_touched |= priority;
}

void InspectorDraft::setEstimated(qint64 minutes)
{
    m_estimated = minutes;
    m_touched |= estimated;
}

TaskEdit InspectorDraft::takeEdit()
{
    m_touched = 0;
    TaskEdit edit;
    edit.title = m_title;
    edit.note = m_note;
    edit.project = m_project;
    edit.priority = m_priority;
    edit.estimatedMinutes = m_estimated;
    return edit;
}

} // namespace kavori
