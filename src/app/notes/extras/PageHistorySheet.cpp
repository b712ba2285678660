/*
 * Loads a page's versions from the account service and shows them as a list that is no taller than
 * it needs to be. loadHistory() marks the request as started, waits for the answer, fills the
 * model and marks it as finished; content() then derives the page to show from the request's state
 * and the model's row count, so no separate state has to be kept in step. updatePages() fits the
 * list's height to its rows.
 */
#include "PageHistorySheet.h"

#include "PageHistoryDelegate.h"
#include "PageHistoryModel.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"

#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kavori {

PageHistorySheet::PageHistorySheet(AccountSession& session, QString noteID, QString pageID, QString notebookTitle,
    KavoriAccent accent, std::function<void()> onClose, QWidget* parent)
    : RemoteSheet(session, { tr("Version history"), notebookTitle, tr("Loading saved versions…") }, 160,
        std::move(onClose), parent)
    , m_noteID(std::move(noteID))
    , m_pageID(std::move(pageID))
    , m_model(new PageHistoryModel(this))
{
    setObjectName(QStringLiteral("pageHistorySheet"));
    QVBoxLayout* box = nullptr;
    QWidget* empty = centredPage(140, contentStack(), &box);
    box->setSpacing(6);
    box->addWidget(new TokenLabel(tr("No saved versions yet"), KavoriFont::titleMedium(), kavoriInk, empty));
    auto* emptyText
        = new TokenLabel(tr("Snapshots appear here automatically as this notebook syncs with Kavori Cloud."),
            KavoriFont::bodyMedium(), kavoriInkSoft, empty);
    emptyText->setWordWrap(true);
    box->addWidget(emptyText);
    // Added before the list, in the order of Content, because currentPage() turns that enum into a
    // page number.
    contentStack()->addWidget(empty);

    m_list = new QListView(contentStack());
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PageHistoryDelegate(accent, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A scroll bar that came and went could change the width left for rows, and with it how their
    // summaries wrap and how tall they are.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setResizeMode(QListView::Adjust);
    // Rows differ in height with one or two summary lines and with or without a time, so each must
    // be measured.
    m_list->setUniformItemSizes(false);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setMaximumHeight(280);
    contentStack()->addWidget(m_list);

    // The delegate reads the colour scheme while painting, so a repaint is enough when it changes.
    connect(&Appearance::shared(), &Appearance::changed, m_list->viewport(), qOverload<>(&QWidget::update));
    finishSetup();
}

QCoro::Task<> PageHistorySheet::loadHistory(std::stop_token stop)
{
    QPointer<PageHistorySheet> self(this);
    requestStarted();
    CloudResult<std::vector<NotePageVersion>> versions
        = co_await m_session.api().fetchNoteHistory(m_noteID, m_pageID, std::move(stop));
    // The sheet may have been destroyed during the wait; no member may be touched before this
    // check.
    if (!self)
        co_return;
    if (!versions) {
        requestFinished(tr("Could not load version history (") + errorDescription(versions.error()) + tr(")."));
        co_return;
    }
    // The rows go in first, so that content() sees them once the request counts as finished.
    m_model->setVersions(std::move(*versions));
    requestFinished(std::nullopt);
}

PageHistorySheet::Content PageHistorySheet::content() const
{
    // The order matters on a reload: the model still holds the earlier rows while loading and
    // after an error, and neither state may pass for a list.
    if (isLoading())
        return Content::loading;
    if (errorMessage())
        return Content::error;
    return m_model->rowCount() == 0 ? Content::empty : Content::list;
}

void PageHistorySheet::updatePages()
{
    if (content() == Content::list) {
        // As tall as its rows, up to the list's limit.
        int height = 0;
        // Measuring stops once the limit is reached: with rows of 84 the sum goes 84, 168, 252,
        // 336, the loop ends after four rows and the height becomes 280.
        for (int row = 0; row < m_model->rowCount() && height < 280; ++row)
            height += m_list->sizeHintForRow(row);
        m_list->setFixedHeight(std::min(std::max(height, 40), 280));
    }
}

} // namespace kavori
