#include "PageHistorySheet.h"

#include "PageHistoryDelegate.h"
#include "PageHistoryModel.h"
#include "SheetParts.h"
#include "account/AccountSession.h"
#include "cloud/CloudAPI.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

namespace kavori {

namespace {

constexpr int sheetWidth = 440;

// A page of the content area: its children in a column, centred vertically.
QWidget* statePage(int minHeight, QWidget* parent, QVBoxLayout** column)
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

PageHistorySheet::PageHistorySheet(AccountSession& session, QString noteID, QString pageID, QString notebookTitle,
    KavoriAccent accent, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_noteID(std::move(noteID))
    , m_pageID(std::move(pageID))
    , m_onClose(std::move(onClose))
    , m_model(new PageHistoryModel(this))
{
    setObjectName(QStringLiteral("pageHistorySheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(16);

    m_close = sheetParts::addTitleRow(column, this, tr("Version history"), notebookTitle, [this] {
        if (m_onClose)
            m_onClose();
    });

    m_content = new QStackedWidget(this);
    QVBoxLayout* box = nullptr;

    QWidget* loading = statePage(160, m_content, &box);
    auto* loadingRow = new QHBoxLayout;
    loadingRow->setSpacing(10);
    loadingRow->addStretch(1);
    loadingRow->addWidget(new KavoriSpinner(16, loading));
    loadingRow->addWidget(new TokenLabel(tr("Loading saved versions…"), KavoriFont::bodyMedium(), kavoriInkSoft, loading));
    loadingRow->addStretch(1);
    box->addLayout(loadingRow);
    m_content->addWidget(loading);

    QWidget* error = statePage(140, m_content, &box);
    box->setSpacing(10);
    m_errorText = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInkSoft, error);
    m_errorText->setWordWrap(true);
    box->addWidget(m_errorText);
    m_retry = KavoriButton::secondary(tr("Try again"), true, error);
    connect(m_retry, &QAbstractButton::clicked, this, [this] { loadHistory(); });
    box->addWidget(m_retry, 0, Qt::AlignLeft);
    m_content->addWidget(error);

    QWidget* empty = statePage(140, m_content, &box);
    box->setSpacing(6);
    box->addWidget(new TokenLabel(tr("No saved versions yet"), KavoriFont::titleMedium(), kavoriInk, empty));
    auto* emptyText = new TokenLabel(tr("Snapshots appear here automatically as this notebook syncs with Kavori Cloud."),
        KavoriFont::bodyMedium(), kavoriInkSoft, empty);
    emptyText->setWordWrap(true);
    box->addWidget(emptyText);
    m_content->addWidget(empty);

    m_list = new QListView(m_content);
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PageHistoryDelegate(accent, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(false);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setMaximumHeight(280);
    m_content->addWidget(m_list);
    column->addWidget(m_content);
    column->addStretch(1);

    sheetParts::onEscape(this, [this] { m_close->click(); });
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        update();
        m_list->viewport()->update();
    });
    setFixedWidth(sheetWidth);
    // Focus lands in the sheet when it opens, so Escape and Tab work at once.
    setFocusProxy(m_close);
    rebuild();
}

PageHistorySheet::~PageHistorySheet()
{
    m_ownLoad.request_stop();
}

QSize PageHistorySheet::sizeHint() const
{
    return { sheetWidth, QWidget::sizeHint().height() };
}

void PageHistorySheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loadedOnShow) {
        m_loadedOnShow = true;
        loadHistory(m_ownLoad.get_token());
    }
}

QCoro::Task<> PageHistorySheet::loadHistory(std::stop_token stop)
{
    QPointer<PageHistorySheet> self(this);
    m_isLoading = true;
    m_errorMessage.reset();
    rebuild();
    CloudResult<std::vector<NotePageVersion>> versions
        = co_await m_session.api().fetchNoteHistory(m_noteID, m_pageID, std::move(stop));
    if (!self)
        co_return;
    if (versions)
        m_model->setVersions(std::move(*versions));
    else
        m_errorMessage = tr("Could not load version history (") + errorDescription(versions.error()) + tr(").");
    m_isLoading = false;
    rebuild();
}

PageHistorySheet::Content PageHistorySheet::content() const
{
    if (m_isLoading)
        return Content::loading;
    if (m_errorMessage)
        return Content::error;
    return m_model->rowCount() == 0 ? Content::empty : Content::list;
}

void PageHistorySheet::rebuild()
{
    m_errorText->setText(m_errorMessage.value_or(QString()));
    const Content c = content();
    m_content->setCurrentIndex(int(c));
    if (c == Content::list) {
        // As tall as its rows, up to the list's limit.
        int height = 0;
        for (int row = 0; row < m_model->rowCount() && height < 280; ++row)
            height += m_list->sizeHintForRow(row);
        m_list->setFixedHeight(std::min(std::max(height, 40), 280));
    }
    adjustSize();
    Q_EMIT stateChanged();
}

void PageHistorySheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
