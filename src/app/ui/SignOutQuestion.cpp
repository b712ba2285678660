/*
 * Asks before unsent work is dropped, and signs out if the answer allows it. The two public
 * questions differ in wording and early exits, then share one warning box whose result is true
 * only for the destructive button. The answer travels through a shared flag because the box
 * deletes itself on closing. The coroutines suspend while the box is open, so an object used
 * afterwards has to be checked again.
 */
#include "SignOutQuestion.h"

#include "DialogAnswer.h"
#include "PlainText.h"
#include "core/account/AccountSession.h"
#include "core/kit/Async.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace kavori {

namespace {

const char* const questionName = "signOutQuestion";

} // namespace

// With both counts above zero, two separately pluralised phrases are joined, because %n carries
// one number per string. The last return also takes the case of nothing unsent, which mayGoAhead()
// rules out beforehand.
QString SignOutQuestion::describe(const UnsentWork& work)
{
    if (work.changes > 0 && work.notebooks > 0)
        return tr("%1 and %2 haven’t reached your account yet.")
            .arg(tr("%n changes", nullptr, work.changes), tr("%n notebooks", nullptr, work.notebooks));
    if (work.notebooks > 0)
        return tr("%n notebooks haven’t reached your account yet.", nullptr, work.notebooks);
    return tr("%n changes haven’t reached your account yet.", nullptr, work.changes);
}

QCoro::Task<bool> SignOutQuestion::mayGoAhead(const AccountSession& session, QWidget* parent)
{
    const UnsentWork unsent = session.unsentWork();
    if (unsent.isEmpty())
        co_return true;
    co_return co_await ask(unsent, parent, tr("Sign Out"),
        tr("Signing out now removes them from this computer. Stay signed in to let them reach your account first."),
        tr("Sign Out Anyway"), tr("Stay Signed In"));
}

QCoro::Task<bool> SignOutQuestion::mayDropForAnotherAccount(UnsentWork kept, QWidget* parent)
{
    // Without a parent the question is not asked: the answer is no, and the kept work stays.
    if (!parent)
        co_return false;
    co_return co_await ask(kept, parent, tr("Sign In to Another Account"),
        tr("They belong to the account you were signed in to before, and signing in to another account removes "
           "them from this computer. Sign in to that account again to send them."),
        tr("Sign In Anyway"), tr("Cancel"));
}

// Both callers co_await this at once, which keeps the referenced arguments alive while the box is
// open; a caller that stored the task would have to keep them alive itself.
QCoro::Task<bool> SignOutQuestion::ask(const UnsentWork& work, QWidget* parent, const QString& title,
    const QString& consequence, const QString& goText, const QString& stayText)
{
    auto* box = new QMessageBox(parent);
    box->setObjectName(QLatin1StringView(questionName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(title);
    box->setText(describe(work));
    box->setInformativeText(consequence);
    plainText::makePlain(*box);
    QPushButton* leave = box->addButton(goText, QMessageBox::DestructiveRole);
    QPushButton* stay = box->addButton(stayText, QMessageBox::RejectRole);
    // Escape, and Enter as the box opens, give the answer that keeps the work.
    box->setDefaultButton(stay);
    box->setEscapeButton(stay);
    // Read while the box is there: it is deleted as it closes.
    auto leaving = std::make_shared<bool>(false);
    QObject::connect(box, &QMessageBox::buttonClicked, box,
        [leaving, leave](QAbstractButton* button) { *leaving = button == leave; });
    box->open();
    (void)co_await dialogAnswer(box);
    co_return *leaving;
}

void SignOutQuestion::signOutAfterAsking(AccountSession& session, QWidget* parent)
{
    QPointer<AccountSession> guard(&session);
    TaskHandle::start([guard, parent = QPointer<QWidget>(parent)](std::stop_token) -> QCoro::Task<> {
        // The session may be destroyed while the question is open, so guard is tested before it is
        // dereferenced and again after the wait. mayGoAhead() reads the session only before it
        // suspends.
        if (!guard || !co_await mayGoAhead(*guard, parent) || !guard)
            co_return;
        co_await guard->signOut();
    });
}

QMessageBox* SignOutQuestion::openQuestion(const QWidget* parent)
{
    // The search covers the parent's descendants, so a box opened without a parent is not found.
    return parent ? parent->findChild<QMessageBox*>(QLatin1StringView(questionName)) : nullptr;
}

} // namespace kavori
