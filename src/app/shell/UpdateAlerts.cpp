/*
 * Turns the updater's state into a message box, runs it modally and acts on the button chosen.
 * Accepting the ready-to-install alert leads to the restart, which may ask again while a round
 * runs and then installs and quits; a failed install leads back to the alert for whatever state
 * the updater then has, if the workspace is not accessible. The menu's check ends in the same
 * alert under the same condition.
 */
#include "UpdateAlerts.h"

#include "app/ui/PlainText.h"
#include "core/kit/Async.h"
#include "core/updater/Updater.h"

#include <QCoroTask>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace kavori {

UpdateAlerts::UpdateAlerts(Updater& updater, Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_updater(updater)
    , m_inputs(std::move(inputs))
{
}

std::unique_ptr<QMessageBox> UpdateAlerts::makeUpdaterAlert(const UpdateState& state, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    switch (state.kind) {
    case UpdateState::Kind::failed:
        box->setIcon(QMessageBox::Warning);
        box->setText(tr("Couldn’t Update Kavori"));
        box->setInformativeText(state.message.text());
        box->setDefaultButton(box->addButton(tr("OK"), QMessageBox::AcceptRole));
        break;
    case UpdateState::Kind::readyToRestart: {
        box->setIcon(QMessageBox::Information);
        box->setText(tr("Kavori v%1 is ready to install").arg(state.version));
        QStringList notes(state.notes.begin(), state.notes.end());
        box->setInformativeText(
            notes.isEmpty() ? tr("Restart Kavori to finish installing the update.") : notes.join(u'\n'));
        box->setDefaultButton(box->addButton(tr("Restart to Update"), QMessageBox::AcceptRole));
        box->addButton(tr("Later"), QMessageBox::RejectRole);
        break;
    }
    case UpdateState::Kind::upToDate:
        box->setIcon(QMessageBox::Information);
        box->setText(tr("Kavori is up to date"));
        box->setInformativeText(tr("You’re running Kavori v%1, the latest available version.").arg(state.version));
        box->setDefaultButton(box->addButton(tr("OK"), QMessageBox::AcceptRole));
        break;
    case UpdateState::Kind::idle:
    case UpdateState::Kind::checking:
    case UpdateState::Kind::downloading:
        return nullptr;
    }
    plainText::makePlain(*box);
    return box;
}

std::unique_ptr<QMessageBox> UpdateAlerts::makeRestartConfirmation(const QString& version, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(QMessageBox::Warning);
    box->setText(tr("A focus round is currently running"));
    box->setInformativeText(tr("Restart Kavori now to install v%1?").arg(version));
    box->setDefaultButton(box->addButton(tr("Restart to Update"), QMessageBox::AcceptRole));
    box->addButton(tr("Later"), QMessageBox::RejectRole);
    plainText::makePlain(*box);
    return box;
}

QAbstractButton* UpdateAlerts::run(QMessageBox& box) const
{
    // A supplied runner replaces exec(), whose nested event loop blocks here until the box closes.
    if (m_inputs.runAlert)
        return m_inputs.runAlert(box);
    box.exec();
    return box.clickedButton();
}

void UpdateAlerts::performRestartToUpdate(const QString& version)
{
    if (m_inputs.isRunning && m_inputs.isRunning()) {
        auto box = makeRestartConfirmation(version);
        // Anything but the default button counts as Later, including a box closed without a click.
        if (run(*box) != box->defaultButton())
            return;
    }
    // Quits only once the install has started, so a failure leaves the application running.
    if (m_updater.installAndRelaunch()) {
        if (m_inputs.quit)
            m_inputs.quit();
        return;
    }
    // An unset callback counts as not accessible, so the alert is shown.
    if (!(m_inputs.isWorkspaceAccessible && m_inputs.isWorkspaceAccessible()))
        presentUpdaterAlertIfNeeded();
}

void UpdateAlerts::presentUpdaterAlertIfNeeded()
{
    // A copy, as the updater can change state while the alert's event loop runs; the choice below
    // is judged by what the user was shown.
    const UpdateState state = m_updater.state();
    auto box = makeUpdaterAlert(state);
    if (!box)
        return;
    QAbstractButton* chosen = run(*box);
    if (state.isReadyToRestart()) {
        if (chosen == box->defaultButton())
            performRestartToUpdate(state.version);
        // Returns without dismissToast(), whatever was chosen: only the failed and up-to-date
        // alerts are cleared once they have been read.
        return;
    }
    m_updater.dismissToast();
}

void UpdateAlerts::checkForUpdatesFromMenu()
{
    // Not kept or cancelled: the menu item is disabled while a check runs.
    TaskHandle::start([self = QPointer<UpdateAlerts>(this)](std::stop_token) -> QCoro::Task<> {
        if (!self)
            co_return;
        Updater& updater = self->m_updater;
        co_await updater.checkForUpdates(true);
        // The object may have been destroyed during the await, so the pointer is tested again
        // before use.
        if (self && !(self->m_inputs.isWorkspaceAccessible && self->m_inputs.isWorkspaceAccessible()))
            self->presentUpdaterAlertIfNeeded();
    });
}

} // namespace kavori
