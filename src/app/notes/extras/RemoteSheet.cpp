/*
 * Lays out a sheet in two steps. The constructor makes the title row and the stack with its
 * loading and error pages; the derived constructor then adds its own pages and calls finishSetup.
 * The first show event starts the request. requestStarted and requestFinished record how it
 * stands, and both end in showState, which asks the derived class for the page to show.
 */
#include "RemoteSheet.h"

#include "SheetParts.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>

namespace kavori {

namespace {

constexpr int sheetWidth = 440;

} // namespace

QWidget* RemoteSheet::centredPage(int minHeight, QWidget* parent, QVBoxLayout** column)
{
    auto* page = new QWidget(parent);
    page->setMinimumHeight(minHeight);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    // This stretch and the equal one below keep the column centred when the page is higher than
    // its content.
    outer->addStretch(1);
    *column = new QVBoxLayout;
    outer->addLayout(*column);
    outer->addStretch(1);
    return page;
}

RemoteSheet::RemoteSheet(
    AccountSession& session, Texts texts, int pageHeight, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_onClose(std::move(onClose))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(16);

    m_close = sheetParts::addTitleRow(column, this, texts.title, texts.notebookTitle, [this] {
        if (m_onClose)
            m_onClose();
    });

    m_content = new QStackedWidget(this);
    QVBoxLayout* box = nullptr;

    QWidget* loading = centredPage(pageHeight, m_content, &box);
    auto* loadingRow = new QHBoxLayout;
    loadingRow->setSpacing(10);
    loadingRow->addStretch(1);
    loadingRow->addWidget(new KavoriSpinner(16, loading));
    loadingRow->addWidget(new TokenLabel(texts.loading, KavoriFont::bodyMedium(), kavoriInkSoft, loading));
    loadingRow->addStretch(1);
    box->addLayout(loadingRow);
    m_content->addWidget(loading);

    QWidget* error = centredPage(pageHeight, m_content, &box);
    box->setSpacing(10);
    m_errorText = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInkSoft, error);
    m_errorText->setWordWrap(true);
    box->addWidget(m_errorText);
    m_retry = KavoriButton::secondary(tr("Try again"), true, error);
    // Each try takes its token from the same source as the first request, so the single stop in
    // the destructor reaches all of them.
    connect(m_retry, &QAbstractButton::clicked, this, [this] { request(m_ownRequest.get_token()); });
    box->addWidget(m_retry, 0, Qt::AlignLeft);
    m_content->addWidget(error);

    column->addWidget(m_content);
    column->addStretch(1);
}

RemoteSheet::~RemoteSheet()
{
    // Destroying a stop_source does not request a stop, so it has to be done here.
    m_ownRequest.request_stop();
}

void RemoteSheet::finishSetup()
{
    sheetParts::onEscape(this, [this] { m_close->click(); });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    setFixedWidth(sheetWidth);
    // Focus lands in the sheet when it opens, so Escape and Tab work at once.
    setFocusProxy(m_close);
    // Calls currentPage and updatePages of the derived class, so it cannot run in this class's
    // constructor, where the derived widgets do not exist yet.
    showState();
}

QSize RemoteSheet::sizeHint() const
{
    return { sheetWidth, QWidget::sizeHint().height() };
}

void RemoteSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A sheet that is hidden and shown again does not ask a second time.
    if (!m_requestedOnShow) {
        m_requestedOnShow = true;
        request(m_ownRequest.get_token());
    }
}

void RemoteSheet::requestStarted()
{
    m_isLoading = true;
    m_errorMessage.reset();
    showState();
}

void RemoteSheet::requestFinished(std::optional<QString> error)
{
    m_errorMessage = std::move(error);
    m_isLoading = false;
    showState();
}

void RemoteSheet::showState()
{
    m_errorText->setText(m_errorMessage.value_or(QString()));
    updatePages();
    m_content->setCurrentIndex(currentPage());
    adjustSize();
    // Comes last, so listeners find the texts, the page and the size already settled.
    Q_EMIT stateChanged();
}

void RemoteSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
