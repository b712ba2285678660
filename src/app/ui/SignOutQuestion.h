#pragma once

#include "core/account/UnsentWork.h"

#include <QCoreApplication>
#include <QCoroTask>

class QMessageBox;
class QWidget;

namespace kavori {

class AccountSession;

// The one question every way of signing out asks first when signing out would drop work the
// account has not received: it says what would be lost and lets the user stay signed in.
class SignOutQuestion {
    Q_DECLARE_TR_FUNCTIONS(SignOutQuestion)
public:
    // True when the sign-out may go ahead: nothing is unsent, or the user chose "Sign Out Anyway".
    // The question is a window-modal box over parent; it counts as staying when parent goes.
    static QCoro::Task<bool> mayGoAhead(const AccountSession& session, QWidget* parent);
    // Asks as above, then signs out when it may; nobody needs to wait for it.
    static void signOutAfterAsking(AccountSession& session, QWidget* parent);
    // Asked when a sign-in to another account would clear the work an ended session kept here:
    // true when the user chose "Sign In Anyway"; false when they cancelled or parent went.
    static QCoro::Task<bool> mayDropForAnotherAccount(UnsentWork kept, QWidget* parent);

    // "3 changes and 1 notebook haven’t reached your account yet."
    static QString describe(const UnsentWork& work);
    // The box while it is open, for tests; none otherwise.
    static QMessageBox* openQuestion(const QWidget* parent);

private:
    // The question over parent: what is unsent, why it would go, and the two ways on.
    static QCoro::Task<bool> ask(const UnsentWork& work, QWidget* parent, const QString& title,
        const QString& consequence, const QString& goText, const QString& stayText);
};

} // namespace kavori
