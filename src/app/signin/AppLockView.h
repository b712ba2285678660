#pragma once

#include "app/platform/DeviceOwnerAuthenticator.h"
#include "app/ui/KavoriAccent.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace kavori {

class KavoriSpinner;
class KavoriButton;
class MotionTransition;
class SignInField;
class SignInLinkButton;

// The full-window lock over a signed-in workspace: it asks the computer's owner to authenticate
// once by itself when shown, and again from its button; a success calls onUnlock. Its one other
// way out is signing out (onSignOut, which asks first when work has not reached the account), so
// an owner whose password can no longer be checked is never shut out.
class AppLockView : public QWidget {
    Q_OBJECT
public:
    AppLockView(KavoriAccent accent, DeviceOwnerAuthenticator& authenticator, std::function<void()> onUnlock,
        QWidget* parent = nullptr);
    AppLockView(KavoriAccent accent, DeviceOwnerAuthenticator& authenticator, std::function<void()> onUnlock,
        std::function<void()> onSignOut, QWidget* parent = nullptr);

    bool isAuthenticating() const { return m_isAuthenticating; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool didAttemptAutoAuth() const { return m_didAttemptAutoAuth; }
    KavoriButton* unlockButton() const { return m_button; }
    // Shown when the view was given a way to sign out.
    QAbstractButton* signOutButton() const;
    // Shown while the password is asked for here rather than by the desktop.
    SignInField* passwordField() const { return m_passwordFrame; }
    // The error message under the button and its fade.
    QLabel* messageLabel() const { return m_message; }
    MotionTransition* messageMotion() const { return m_messageMotion; }

    // Starts one attempt; does nothing while one runs.
    void authenticate();
    // The password prompt of the fallback check: the field appears, Return hands the password
    // over, Escape cancels.
    QCoro::Task<std::optional<QString>> askPassword();

Q_SIGNALS:
    void passwordEntered();
    void passwordCancelled();
    void passwordDone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> runAuthentication();
    void refresh();
    void restyle();

    KavoriAccent m_accent;
    DeviceOwnerAuthenticator& m_authenticator;
    std::function<void()> m_onUnlock;
    std::function<void()> m_onSignOut;
    bool m_isAuthenticating = false;
    std::optional<QString> m_errorMessage;
    bool m_didAttemptAutoAuth = false;
    bool m_askingPassword = false;
    bool m_passwordAsked = false; // this attempt went through the lock screen's own field
    std::optional<bool> m_passwordAnswer;

    QWidget* m_card = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    KavoriButton* m_button = nullptr;
    KavoriSpinner* m_spinner = nullptr;
    QLabel* m_message = nullptr;
    MotionTransition* m_messageMotion = nullptr;
    SignInField* m_passwordFrame = nullptr;
    QLineEdit* m_password = nullptr;
    SignInLinkButton* m_signOut = nullptr;
};

} // namespace kavori
