#include "ShareInviteHandler.h"

#include "cloud/CloudAPI.h"

#include <QPointer>

namespace kavori {

ShareInviteHandler::ShareInviteHandler(Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
{
}

bool ShareInviteHandler::isInviteURL(const QUrl& url)
{
    return url.scheme().toLower() == QLatin1String("kavori") && url.host().toLower() == QLatin1String("invite");
}

void ShareInviteHandler::show(const QString& message)
{
    if (m_inputs.showMessage)
        m_inputs.showMessage(tr("Shared notebook"), message);
}

QCoro::Task<> ShareInviteHandler::handle(QUrl url)
{
    if (!isInviteURL(url) || m_busy)
        co_return;
    // The path carries the token only; the service never sees anything else of the address.
    const QString link = QStringLiteral("/invite/") + url.path(QUrl::FullyEncoded).section(u'/', 1, 1);
    if (url.path(QUrl::FullyEncoded).count(u'/') != 1 || !CloudAPI::shareLinkToken(link)) {
        show(tr("That isn’t a Kavori share link."));
        co_return;
    }
    if (!m_inputs.isSignedIn || !m_inputs.isSignedIn()) {
        show(tr("Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf."));
        co_return;
    }
    if (!m_inputs.isWorkspaceAccessible || !m_inputs.isWorkspaceAccessible()) {
        show(tr("Unlock Kavori, then open the share link again."));
        co_return;
    }
    QPointer<ShareInviteHandler> self(this);
    m_busy = true;
    auto accept = m_inputs.accept;
    const CloudResult<SharedNotebookSummary> accepted = co_await accept(link);
    if (!self)
        co_return;
    m_busy = false;
    if (!accepted) {
        const CloudFailure* failure = accepted.failure();
        show(tr("Couldn’t open the shared notebook (%1).")
                 .arg(failure ? failure->message : errorDescription(accepted.error())));
    } else if (m_inputs.userId && accepted->ownerId == m_inputs.userId()) {
        show(tr("“%1” is your own notebook: it is on your Notebooks shelf.").arg(accepted->title));
        if (m_inputs.openOwn)
            m_inputs.openOwn(accepted->id);
    } else if (m_inputs.openShared) {
        m_inputs.openShared(*accepted);
    }
}

} // namespace kavori
