/*
 * Holds the note being edited apart from the stored one and hands it to the workspace after a
 * delay. An edit restarts a single timer whose callback writes the text, and the workspace's
 * dataChanged signal comes back through storedMayHaveChanged(), which adopts a newly stored note
 * that differs from the draft. Until load() has run, flush() writes nothing and incoming changes
 * are ignored.
 */
#include "NoteToSelfDraft.h"

#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

namespace kavori {

NoteToSelfDraft::NoteToSelfDraft(Workspace& workspace, QObject* parent)
    : QObject(parent)
    , m_workspace(workspace)
{
    connect(&workspace, &Workspace::dataChanged, this, &NoteToSelfDraft::storedMayHaveChanged);
}

NoteToSelfDraft::~NoteToSelfDraft()
{
    // A save still waiting is dropped, not written, so flush() has to come first where the last
    // edit must be kept.
    if (m_pending)
        m_workspace.clock().cancel(*m_pending);
}

std::optional<QString> NoteToSelfDraft::valueToStore(const QString& text)
{
    if (text::trimmed(text).isEmpty())
        return std::nullopt;
    return text;
}

void NoteToSelfDraft::load()
{
    m_lastStored = m_workspace.data().noteToSelf;
    m_text = m_lastStored.value_or(QString());
    m_loaded = true;
}

void NoteToSelfDraft::edit(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    schedule();
}

void NoteToSelfDraft::clear()
{
    const bool changed = !m_text.isEmpty();
    // Emptied before the write, so a change signal the write brings finds the draft equal to the
    // store and replaced() is not emitted.
    m_text.clear();
    write(std::nullopt);
    if (changed)
        schedule();
}

void NoteToSelfDraft::flush()
{
    if (m_pending) {
        m_workspace.clock().cancel(*m_pending);
        m_pending.reset();
    }
    if (!m_loaded)
        return;
    const std::optional<QString> value = valueToStore(m_text);
    if (value == m_workspace.data().noteToSelf)
        return;
    write(value);
}

void NoteToSelfDraft::schedule()
{
    if (m_pending)
        m_workspace.clock().cancel(*m_pending);
    const QString text = m_text;
    m_pending = m_workspace.clock().schedule(saveDelay, this, [this, text] {
        m_pending.reset();
        write(valueToStore(text));
    });
}

void NoteToSelfDraft::write(const std::optional<QString>& value)
{
    m_workspace.setNoteToSelf(value);
}

void NoteToSelfDraft::storedMayHaveChanged()
{
    if (!m_loaded)
        return;
    const std::optional<QString>& stored = m_workspace.data().noteToSelf;
    // Compared with the last stored note seen, not with the draft, so a change of other data does
    // not discard unsaved typing.
    if (stored == m_lastStored)
        return;
    m_lastStored = stored;
    const QString incoming = stored.value_or(QString());
    if (incoming == m_text)
        return;
    m_text = incoming;
    // A note that arrives from elsewhere counts as a change of the draft, like typing would.
    schedule();
    Q_EMIT replaced();
}

} // namespace kavori
