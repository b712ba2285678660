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
    auto* box = new QMessageBox(parent);
    box->setObjectName(QLatin1StringView(questionName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(tr("Sign Out"));
    box->setText(describe(unsent));
    box->setInformativeText(tr("Signing out now removes them from this computer. Stay signed in to let them "
                               "reach your account first."));
    plainText::makePlain(*box);
    QPushButton* leave = box->addButton(tr("Sign Out Anyway"), QMessageBox::DestructiveRole);
    QPushButton* stay = box->addButton(tr("Stay Signed In"), QMessageBox::RejectRole);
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
        if (!guard || !co_await mayGoAhead(*guard, parent) || !guard)
            co_return;
        co_await guard->signOut();
    });
}

QMessageBox* SignOutQuestion::openQuestion(const QWidget* parent)
{
    return parent ? parent->findChild<QMessageBox*>(QLatin1StringView(questionName)) : nullptr;
}

} // namespace kavori
