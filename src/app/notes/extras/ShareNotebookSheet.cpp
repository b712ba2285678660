/*
 * Gets a read link for one notebook and shows it with buttons to copy or open it. The base sheet
 * calls request on the first show and on a retry; createLink waits for a pending upload, asks the
 * service, stores the link in m_shareURL and reports through requestFinished. That call comes back
 * here through updatePages and currentPage to fill the widgets and choose the page. The coroutine
 * can outlive the sheet, so it tests a QPointer after each wait before it touches a member.
 */
#include "ShareNotebookSheet.h"

#include "ShareLink.h"
#include "SheetParts.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Async.h"
#include "core/workspace/Workspace.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>

namespace kavori {

namespace {

// The link in one line, shortened in the middle when it does not fit.
class LinkText final : public TokenLabel {
public:
    explicit LinkText(QWidget* parent)
        : TokenLabel(QString(), monoFont(), kavoriInk, parent)
    {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // With an ignored width the layout may make the label narrower than its text; otherwise a
        // long link would claim its full width and never be shortened.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    void setLink(const QString& link)
    {
        // The full link is kept apart from the shown text, since a shortened text could not grow
        // again when the label widens.
        m_full = link;
        setText(link);
        plainTextToolTip(link);
        fit();
    }
    const QString& link() const { return m_full; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        TokenLabel::resizeEvent(event);
        fit();
    }

private:
    static QFont monoFont()
    {
        QFont f = KavoriFont::ui(12.5, QFont::Normal);
        f.setFamily(QStringLiteral("monospace"));
        f.setStyleHint(QFont::Monospace);
        return f;
    }
    void plainTextToolTip(const QString& link) { plainText::setToolTip(this, link); }
    void fit()
    {
        const QString shown = fontMetrics().elidedText(m_full, Qt::ElideMiddle, std::max(0, width()));
        // A resize that leaves the shown text the same does not set the label again.
        if (shown != text())
            setText(shown);
    }
    QString m_full;
};

} // namespace

ShareNotebookSheet::ShareNotebookSheet(AccountSession& session, QString noteID, QString notebookTitle,
    KavoriAccent accent, std::function<void()> onClose, OpenUrl openUrl, QWidget* parent)
    : RemoteSheet(
        session, { tr("Share notebook"), notebookTitle, tr("Creating share link…") }, 80, std::move(onClose), parent)
    , m_noteID(std::move(noteID))
    , m_openUrl(openUrl ? std::move(openUrl) : OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }))
{
    setObjectName(QStringLiteral("shareNotebookSheet"));
    auto* link = new QWidget(contentStack());
    auto* linkColumn = new QVBoxLayout(link);
    linkColumn->setContentsMargins(0, 0, 0, 0);
    linkColumn->setSpacing(12);
    auto* explanation = new TokenLabel(
        tr("Anyone with this link can view this notebook in Kavori."), KavoriFont::bodyMedium(), kavoriInkSoft, link);
    explanation->setWordWrap(true);
    linkColumn->addWidget(explanation);
    auto* well = new KavoriWell(10, link);
    auto* wellRow = new QHBoxLayout(well);
    wellRow->setContentsMargins(10, 10, 10, 10);
    wellRow->setSpacing(8);
    m_link = new LinkText(well);
    m_link->setObjectName(QStringLiteral("shareLink"));
    wellRow->addWidget(m_link, 1);
    m_copy = KavoriButton::primary(tr("Copy"), accent, true, std::nullopt, well);
    connect(m_copy, &QAbstractButton::clicked, this, &ShareNotebookSheet::copyLink);
    wellRow->addWidget(m_copy);
    linkColumn->addWidget(well);
    auto* bottom = new QHBoxLayout;
    m_open = KavoriButton::quiet(tr("Open in browser"), 12.5, link);
    m_open->setSymbol(QStringLiteral("safari"), 12);
    connect(m_open, &QAbstractButton::clicked, this, &ShareNotebookSheet::openInBrowser);
    bottom->addWidget(m_open);
    bottom->addStretch(1);
    m_done = KavoriButton::secondary(tr("Done"), true, link);
    // Goes through the close button, so both ways out run the same onClose.
    connect(m_done, &QAbstractButton::clicked, closeButton(), &QAbstractButton::click);
    bottom->addWidget(m_done);
    linkColumn->addLayout(bottom);
    contentStack()->addWidget(link);

    // The empty page for Content::none. currentPage casts Content to a stack index, so the pages
    // must stand in the enum's order: loading 0, error 1, link 2, none 3.
    contentStack()->addWidget(new QWidget(contentStack()));
    finishSetup();
}

QCoro::Task<> ShareNotebookSheet::createLink(std::stop_token stop)
{
    QPointer<ShareNotebookSheet> self(this);
    // Only the owner makes links to a notebook; asked by a reader, the service answers as if it
    // were gone. Said at once, and with nothing to try again.
    if (m_session.notebooks().isSharedByOther(m_noteID)) {
        // Hidden before requestFinished, so the size that call works out no longer counts the
        // button.
        retryButton()->hide();
        requestFinished(tr("Only this notebook’s owner can share it."));
        co_return;
    }
    requestStarted();
    // A notebook made a moment ago may still be on its way to the service, which has no link to
    // give for it until it is stored: the request waits for that upload (a failed one ends it too).
    for (int polls = 0; polls < 150 && m_session.notebooks().isUploading(m_noteID); ++polls) {
        // At most 150 waits of 100 milliseconds, about 15 seconds; after that the request goes out
        // even if the upload has not ended.
        const bool waited = co_await sleepFor(m_session.workspace().clock(), std::chrono::milliseconds(100), stop);
        if (!self || !waited)
            co_return;
    }
    CloudResult<QString> link
        = co_await m_session.api().createShareLink(m_noteID, QStringLiteral("read"), std::move(stop));
    if (!self)
        co_return;
    if (!link) {
        requestFinished(tr("Could not create share link (") + errorDescription(link.error()) + tr(")."));
        co_return;
    }
    // Must be stored before requestFinished, which picks the page at once: without a link, content
    // would give the empty page.
    m_shareURL = *link;
    requestFinished(std::nullopt);
}

void ShareNotebookSheet::copyLink()
{
    if (!m_shareURL)
        return;
    sheetParts::copyPlainText(*m_shareURL);
    m_copied = true;
    showState();
    // Each copy starts its own reset; the first to end clears the state.
    m_session.workspace().clock().schedule(std::chrono::seconds(2), this, [this] {
        m_copied = false;
        showState();
    });
}

void ShareNotebookSheet::openInBrowser()
{
    if (!m_shareURL)
        return;
    // updatePages hides the button by the same test, but this method can also be called directly,
    // so the link is checked again here.
    if (const std::optional<QUrl> url = shareLink::openable(*m_shareURL))
        m_openUrl(*url);
}

KavoriButton* ShareNotebookSheet::openButton() const
{
    // isHidden tells whether the button itself was hidden, so the result does not depend on
    // whether the sheet or its page is on screen.
    return m_open->isHidden() ? nullptr : m_open;
}

ShareNotebookSheet::Content ShareNotebookSheet::content() const
{
    // Loading comes first, and it is also the state before the first request, as the base flag
    // starts out true. An error comes before the link, so a failure shows even when a link is
    // stored.
    if (isLoading())
        return Content::loading;
    if (errorMessage())
        return Content::error;
    return m_shareURL ? Content::link : Content::none;
}

void ShareNotebookSheet::updatePages()
{
    // The cast holds because the constructor puts a LinkText in m_link.
    static_cast<LinkText*>(m_link)->setLink(m_shareURL.value_or(QString()));
    m_open->setHidden(!m_shareURL || !shareLink::openable(*m_shareURL));
    m_copy->setText(m_copied ? tr("Copied") : tr("Copy"));
    m_copy->setSymbol(m_copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), 12);
}

} // namespace kavori
