#include "ShareNotebookSheet.h"

#include "ContainerWell.h"
#include "ShareLink.h"
#include "SheetParts.h"
#include "account/AccountSession.h"
#include "cloud/CloudAPI.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/PlainText.h"
#include "ui/TokenLabel.h"
#include "workspace/Workspace.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

namespace kavori {

namespace {

constexpr int sheetWidth = 440;

// The link in one line, shortened in the middle when it does not fit.
class LinkText final : public TokenLabel {
public:
    explicit LinkText(QWidget* parent)
        : TokenLabel(QString(), monoFont(), kavoriInk, parent)
    {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    void setLink(const QString& link)
    {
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
        if (shown != text())
            setText(shown);
    }
    QString m_full;
};

QWidget* centred(int minHeight, QWidget* parent, QVBoxLayout** column)
{
    auto* page = new QWidget(parent);
    page->setMinimumHeight(minHeight);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    *column = new QVBoxLayout;
    outer->addLayout(*column);
    outer->addStretch(1);
    return page;
}

} // namespace

ShareNotebookSheet::ShareNotebookSheet(AccountSession& session, QString noteID, QString notebookTitle,
    KavoriAccent accent, std::function<void()> onClose, OpenUrl openUrl, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_noteID(std::move(noteID))
    , m_onClose(std::move(onClose))
    , m_openUrl(openUrl ? std::move(openUrl) : OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }))
{
    setObjectName(QStringLiteral("shareNotebookSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(16);

    m_close = sheetParts::addTitleRow(column, this, tr("Share notebook"), notebookTitle, [this] {
        if (m_onClose)
            m_onClose();
    });

    m_content = new QStackedWidget(this);
    QVBoxLayout* box = nullptr;

    QWidget* loading = centred(80, m_content, &box);
    auto* loadingRow = new QHBoxLayout;
    loadingRow->setSpacing(10);
    loadingRow->addStretch(1);
    loadingRow->addWidget(new KavoriSpinner(16, loading));
    loadingRow->addWidget(new TokenLabel(tr("Creating share link…"), KavoriFont::bodyMedium(), kavoriInkSoft, loading));
    loadingRow->addStretch(1);
    box->addLayout(loadingRow);
    m_content->addWidget(loading);

    auto* error = new QWidget(m_content);
    auto* errorColumn = new QVBoxLayout(error);
    errorColumn->setContentsMargins(0, 0, 0, 0);
    errorColumn->setSpacing(10);
    m_errorText = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInkSoft, error);
    m_errorText->setWordWrap(true);
    errorColumn->addWidget(m_errorText);
    m_retry = KavoriButton::secondary(tr("Try again"), true, error);
    connect(m_retry, &QAbstractButton::clicked, this, [this] { createLink(); });
    errorColumn->addWidget(m_retry, 0, Qt::AlignLeft);
    errorColumn->addStretch(1);
    m_content->addWidget(error);

    auto* link = new QWidget(m_content);
    auto* linkColumn = new QVBoxLayout(link);
    linkColumn->setContentsMargins(0, 0, 0, 0);
    linkColumn->setSpacing(12);
    auto* explanation = new TokenLabel(
        tr("Anyone with this link can view this notebook in Kavori."), KavoriFont::bodyMedium(), kavoriInkSoft, link);
    explanation->setWordWrap(true);
    linkColumn->addWidget(explanation);
    auto* well = new ContainerWell(10, link);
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
    connect(m_done, &QAbstractButton::clicked, m_close, &QAbstractButton::click);
    bottom->addWidget(m_done);
    linkColumn->addLayout(bottom);
    m_content->addWidget(link);

    m_content->addWidget(new QWidget(m_content));
    column->addWidget(m_content);
    column->addStretch(1);

    sheetParts::onEscape(this, [this] { m_close->click(); });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    setFixedWidth(sheetWidth);
    // Focus lands in the sheet when it opens, so Escape and Tab work at once.
    setFocusProxy(m_close);
    rebuild();
}

ShareNotebookSheet::~ShareNotebookSheet()
{
    m_ownRequest.request_stop();
}

QSize ShareNotebookSheet::sizeHint() const
{
    return { sheetWidth, QWidget::sizeHint().height() };
}

void ShareNotebookSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loadedOnShow) {
        m_loadedOnShow = true;
        createLink(m_ownRequest.get_token());
    }
}

QCoro::Task<> ShareNotebookSheet::createLink(std::stop_token stop)
{
    QPointer<ShareNotebookSheet> self(this);
    m_isLoading = true;
    m_errorMessage.reset();
    rebuild();
    CloudResult<QString> link = co_await m_session.api().createShareLink(m_noteID, QStringLiteral("read"), std::move(stop));
    if (!self)
        co_return;
    if (link)
        m_shareURL = *link;
    else
        m_errorMessage = tr("Could not create share link (") + errorDescription(link.error()) + tr(").");
    m_isLoading = false;
    rebuild();
}

void ShareNotebookSheet::copyLink()
{
    if (!m_shareURL)
        return;
    sheetParts::copyPlainText(*m_shareURL);
    m_copied = true;
    rebuild();
    // Each copy starts its own reset; the first to end clears the state.
    m_session.workspace().clock().schedule(std::chrono::seconds(2), this, [this] {
        m_copied = false;
        rebuild();
    });
}

void ShareNotebookSheet::openInBrowser()
{
    if (!m_shareURL)
        return;
    if (const std::optional<QUrl> url = shareLink::openable(*m_shareURL))
        m_openUrl(*url);
}

KavoriButton* ShareNotebookSheet::openButton() const
{
    return m_open->isHidden() ? nullptr : m_open;
}

ShareNotebookSheet::Content ShareNotebookSheet::content() const
{
    if (m_isLoading)
        return Content::loading;
    if (m_errorMessage)
        return Content::error;
    return m_shareURL ? Content::link : Content::none;
}

void ShareNotebookSheet::rebuild()
{
    m_errorText->setText(m_errorMessage.value_or(QString()));
    static_cast<LinkText*>(m_link)->setLink(m_shareURL.value_or(QString()));
    m_open->setHidden(!m_shareURL || !shareLink::openable(*m_shareURL));
    m_copy->setText(m_copied ? tr("Copied") : tr("Copy"));
    m_copy->setSymbol(m_copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), 12);
    m_content->setCurrentIndex(int(content()));
    adjustSize();
    Q_EMIT stateChanged();
}

void ShareNotebookSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
