#pragma once

#include "core/cloud/SharedNotebookSummary.h"
#include "core/kit/CloudError.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <functional>

namespace kavori {

// Redeems a notebook share link handed to the app as kavori://invite/<token> (the invite page's
// "Open in Kavori"): the notebook the link names is read first, the user is asked whether to add
// it, and only then does the signed-in account accept it (the owner sees who did) and the
// notebook opens from the Shared shelf. A link to one's own notebook opens it from the Notebooks
// shelf. Every other outcome is a message: not a share link, signed out, locked, or the
// service's refusal.
class ShareInviteHandler : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        std::function<bool()> isSignedIn;
        // Signed in and unlocked.
        std::function<bool()> isWorkspaceAccessible;
        std::function<QString()> userId;
        // The notebook the link would add, read without accepting it.
        std::function<QCoro::Task<CloudResult<SharedNotebookSummary>>(QString link)> preview;
        std::function<QCoro::Task<CloudResult<SharedNotebookSummary>>(QString link)> accept;
        // Asks the user a yes-or-no question (texts from the service shown as plain text); true
        // when they agree.
        std::function<QCoro::Task<bool>(QString question)> confirm;
        // Shows Notes on the Shared shelf and opens the notebook from its owner.
        std::function<void(const SharedNotebookSummary&)> openShared;
        // Shows Notes and opens one of the user's own notebooks.
        std::function<void(const QString& id)> openOwn;
        // A message in plain text under a short title.
        std::function<void(const QString& title, const QString& message)> showMessage;
    };

    explicit ShareInviteHandler(Inputs inputs, QObject* parent = nullptr);

    // kavori://invite/…, scheme and host compared lower-cased.
    static bool isInviteURL(const QUrl& url);

    // Does nothing for other addresses. A link handed in while one is being redeemed is left alone.
    QCoro::Task<> handle(QUrl url);
    bool isBusy() const { return m_busy; }

private:
    void show(const QString& message);

    Inputs m_inputs;
    bool m_busy = false;
};

} // namespace kavori
