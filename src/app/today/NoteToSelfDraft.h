#pragma once

#include "core/kit/Clock.h"

#include <QObject>
#include <QString>
#include <optional>

namespace kavori {

class Workspace;

// The note to self as the user edits it on Today: each edit saves 0.35 s after typing stops, a
// note changed elsewhere (a sync) replaces the draft, and flush() writes at once when the screen
// goes. A draft of blanks is stored as no note; any other draft exactly as typed.
class NoteToSelfDraft : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds saveDelay { 350 };

    explicit NoteToSelfDraft(Workspace& workspace, QObject* parent = nullptr);
    ~NoteToSelfDraft() override;

    const QString& text() const { return m_text; }
    bool hasPendingSave() const { return m_pending.has_value(); }

    // The screen is shown: the draft becomes the stored note; nothing is scheduled.
    void load();
    // The user changed the text: the draft follows and a delayed save is scheduled.
    void edit(const QString& text);
    // "Clear": the stored note goes at once, and the empty draft schedules its own save.
    void clear();
    // Cancels the delayed save and writes the draft now unless the store already holds it.
    void flush();

Q_SIGNALS:
    // The draft was replaced by the stored note (not by edit()).
    void replaced();

private:
    void storedMayHaveChanged();
    void schedule();
    void write(const std::optional<QString>& value);
    static std::optional<QString> valueToStore(const QString& text);

    Workspace& m_workspace;
    QString m_text;
    std::optional<QString> m_lastStored;
    std::optional<Clock::TimerId> m_pending;
    bool m_loaded = false;
};

} // namespace kavori
