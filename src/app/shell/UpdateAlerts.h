#pragma once

#include "core/updater/UpdateState.h"

#include <QObject>
#include <functional>
#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace kavori {

class Updater;

// The updater's alerts for when the main window cannot show its news (signed out or locked), and
// the restart that asks first while a focus round runs. Texts from the release feed and failure
// messages are shown as plain text.
class UpdateAlerts : public QObject {
    Q_OBJECT
public:
    // Runs a built alert modally and returns the button clicked (none when closed otherwise).
    using RunAlert = std::function<QAbstractButton*(QMessageBox& box)>;

    struct Inputs {
        std::function<bool()> isRunning;
        std::function<bool()> isWorkspaceAccessible;
        std::function<void()> quit;
        RunAlert runAlert; // exec() when empty
    };

    UpdateAlerts(Updater& updater, Inputs inputs, QObject* parent = nullptr);

    // The alert for a state: "Couldn’t Update Kavori", the ready-to-install alert or "Kavori is up
    // to date"; none for idle, checking and downloading. First button is the default.
    static std::unique_ptr<QMessageBox> makeUpdaterAlert(const UpdateState& state, QWidget* parent = nullptr);
    // "A focus round is currently running": "Restart to Update" or "Later".
    static std::unique_ptr<QMessageBox> makeRestartConfirmation(const QString& version, QWidget* parent = nullptr);

    void performRestartToUpdate(const QString& version);
    void presentUpdaterAlertIfNeeded();
    // "Check for Updates…": awaits the check, then shows its result unless the main window can.
    void checkForUpdatesFromMenu();

private:
    QAbstractButton* run(QMessageBox& box) const;

    Updater& m_updater;
    Inputs m_inputs;
};

} // namespace kavori
