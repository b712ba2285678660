#pragma once

#include "core/platform/InstanceGate.h"
#include "core/workspace/Workspace.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>

class QIODevice;
class QMessageBox;

namespace kavori {

class Clock;
class DesktopNotifier;

// How a start that finds Kavori open but not answering tells the user, once, and ends. The
// message goes to the error stream; a start with a terminal there is done. A start without one
// (a desktop shortcut, a script whose output goes elsewhere) also shows it on the desktop: as a
// notification, or, where the desktop shows none, in a box that closes itself. Nothing waits on
// the user, so neither a script nor a shortcut hangs.
class UnansweredStartNotice : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        // Where the message is written (the process's stderr).
        QIODevice* errors = nullptr;
        // Whether errors is a terminal, where the user reads it.
        bool errorsOnTerminal = false;
        DesktopNotifier* notifier = nullptr;
        Clock* clock = nullptr;
    };

    // How long the desktop's notification service has to answer before the box shows instead.
    static constexpr std::chrono::milliseconds notificationAnswerWait { 3000 };
    // How long the box stays unless closed first.
    static constexpr std::chrono::milliseconds boxShownFor { 12000 };

    UnansweredStartNotice(QString message, Inputs inputs, QObject* parent = nullptr);
    ~UnansweredStartNotice() override;

    // Says the message; done() follows once it is told, at once on a terminal.
    void tell();
    bool isDone() const { return m_done; }
    // The box while it shows.
    QMessageBox* box() const { return m_box; }

    // Whether the process's stderr is a terminal.
    static bool stderrIsTerminal();
    // What a start the gate did not let on says, in the interface language of the workspace the
    // running app holds (installed for the rest of this start: its box's button speaks it too).
    static QString messageFor(InstanceGate::Outcome outcome, std::unique_ptr<Workspace::StartedRead> workspaceRead);

Q_SIGNALS:
    void done();

private:
    void showBox();
    void finish();

    QString m_message;
    Inputs m_inputs;
    bool m_notified = false;
    bool m_done = false;
    QPointer<QMessageBox> m_box;
};

} // namespace kavori
