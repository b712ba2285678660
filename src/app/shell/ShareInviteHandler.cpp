/*
 * Takes a share link through a row of checks and then up to three awaited steps: preview, confirm,
 * accept. The checks run before m_busy is set, so a link they refuse leaves the handler free for
 * the next one. After that, each return with the handler still alive clears m_busy. What the
 * handler knows and does outside itself goes through the callbacks in Inputs.
 */
#include "ShareInviteHandler.h"

#include "core/cloud/CloudAPI.h"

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
    // For "/abc" the section is "abc" and the link "/invite/abc". "/abc/def" would give the same
    // link, so the slash count is checked too and refuses it; an address with no path has no slash
    // and is refused as well.
    if (url.path(QUrl::FullyEncoded).count(u'/') != 1 || !CloudAPI::shareLinkToken(link)) {
        show(tr("That isn’t a Kavori share link."));
        co_return;
    }
    // An unset check counts as a no, here and for the workspace below.
    if (!m_inputs.isSignedIn || !m_inputs.isSignedIn()) {
        show(tr("Sign in to Kavori, then open the share link again to add the notebook to your Shared shelf."));
        co_return;
    }
    if (!m_inputs.isWorkspaceAccessible || !m_inputs.isWorkspaceAccessible()) {
        show(tr("Unlock Kavori, then open the share link again."));
        co_return;
    }
    if (!m_inputs.preview || !m_inputs.accept || !m_inputs.confirm)
        co_return;
    // The handler can be destroyed while an await is suspended, so self is tested after each one
    // before a member is touched.
    QPointer<ShareInviteHandler> self(this);
    m_busy = true;
    const auto failed = [this](const CloudResult<SharedNotebookSummary>& result) {
        // A result without a CloudFailure falls back to the description of its error.
        const CloudFailure* failure = result.failure();
        show(tr("Couldn’t open the shared notebook (%1).")
                 .arg(failure ? failure->message : errorDescription(result.error())));
    };
    // Read first: nothing is accepted, and the owner learns of no one, before the user agrees.
    auto preview = m_inputs.preview;
    const CloudResult<SharedNotebookSummary> named = co_await preview(link);
    if (!self)
        co_return;
    if (!named) {
        m_busy = false;
        failed(named);
        co_return;
    }
    if (m_inputs.userId && named->ownerId == m_inputs.userId()) {
        // Cleared before the callbacks, so a link handed in from within one of them is not ignored
        // as busy.
        m_busy = false;
        show(tr("“%1” is your own notebook: it is on your Notebooks shelf.").arg(named->title));
        if (m_inputs.openOwn)
            m_inputs.openOwn(named->id);
        co_return;
    }
    auto confirm = m_inputs.confirm;
    // Both texts in one arg(): a title holding "%1" stays as written.
    const bool agreed
        = co_await confirm(tr("Add “%1” by %2 to your Shared shelf?").arg(named->title, named->ownerName));
    if (!self)
        co_return;
    if (!agreed) {
        m_busy = false;
        co_return;
    }
    auto accept = m_inputs.accept;
    const CloudResult<SharedNotebookSummary> accepted = co_await accept(link);
    if (!self)
        co_return;
    m_busy = false;
    if (!accepted)
        failed(accepted);
    else if (m_inputs.openShared)
        m_inputs.openShared(*accepted);
}

} // namespace kavori
