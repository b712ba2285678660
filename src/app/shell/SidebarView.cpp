/*
 * Builds the sidebar column and keeps its rows in step with the workspace, the account session and
 * the navigation. The constructor makes the fixed parts, connects the signals and then fills in
 * the rows. Later a user change runs updateNavRows(), a data change recounts Today's tasks and
 * updates notebooks and destinations, and the round's signals run refreshNavValues() alone.
 * Destination and notebook rows are reused where possible; when rows are added or removed, the Tab
 * order is chained again.
 */
#include "SidebarView.h"

#include "AccountFooter.h"
#include "AppNavigation.h"
#include "SidebarActionRow.h"
#include "SidebarNavRow.h"
#include "SidebarNotebookRow.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PlainText.h"
#include "app/ui/PlatformTexts.h"
#include "core/account/AccountSession.h"
#include "core/workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

SidebarView::SidebarView(Workspace& workspace, AccountSession& session, AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_navigation(navigation)
{
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setFixedHeight(44);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(10, 10, 10, 0);
    headerRow->addStretch(1);
    m_hide = KavoriButton::icon(QStringLiteral("sidebar.left"), 28, 13.5, header);
    plainText::setToolTip(m_hide, tr("Hide sidebar"));
    // Stays out of the Tab chain, which followRowsInTabOrder() starts at "New task".
    m_hide->setFocusPolicy(Qt::NoFocus);
    headerRow->addWidget(m_hide);
    connect(m_hide, &QAbstractButton::clicked, this, &SidebarView::hideRequested);
    column->addWidget(header);

    auto* rowsBox = new QWidget(this);
    m_rows = new QVBoxLayout(rowsBox);
    m_rows->setContentsMargins(10, 4, 10, 0);
    m_rows->setSpacing(2);
    m_newTask = new SidebarActionRow(
        QStringLiteral("plus"), tr("New task"), PlatformTexts::shortcut(QKeySequence(Qt::CTRL | Qt::Key_N)), rowsBox);
    m_search = new SidebarActionRow(QStringLiteral("magnifyingglass"), tr("Search"),
        PlatformTexts::shortcut(QKeySequence(Qt::CTRL | Qt::Key_K)), rowsBox);
    m_newTask->setOnSidebar(true);
    m_search->setOnSidebar(true);
    connect(m_newTask, &QAbstractButton::clicked, this, &SidebarView::newTaskRequested);
    connect(m_search, &QAbstractButton::clicked, this, [this] { m_navigation.setShowSearch(true); });
    m_rows->addWidget(m_newTask);
    m_rows->addWidget(m_search);
    m_rows->addSpacing(10);
    // The destination rows get a box of their own, so a row's index in m_navLayout equals its
    // index in m_navRows; updateNavRows() inserts into both at the same place.
    m_navBox = new QWidget(rowsBox);
    m_navLayout = new QVBoxLayout(m_navBox);
    m_navLayout->setContentsMargins(0, 0, 0, 0);
    m_navLayout->setSpacing(2);
    m_rows->addWidget(m_navBox);
    m_notebooksLabel = new QLabel(tr("Notebooks"), rowsBox);
    m_notebooksLabel->setTextFormat(Qt::PlainText);
    m_notebooksLabel->setFont(KavoriFont::ui(11, QFont::Medium));
    m_notebooksLabel->setContentsMargins(10, 16, 10, 2); // with the stack's 2 pt spacing: 18 and 4
    m_rows->addWidget(m_notebooksLabel);
    m_notebookBox = new QWidget(rowsBox);
    m_notebookLayout = new QVBoxLayout(m_notebookBox);
    m_notebookLayout->setContentsMargins(0, 0, 0, 0);
    m_notebookLayout->setSpacing(2);
    m_rows->addWidget(m_notebookBox);
    column->addWidget(rowsBox);

    // The stretch takes the spare height and holds the footer at the bottom; the spacing after it
    // keeps at least 12 between the rows and the hairline when no height is spare.
    column->addStretch(1);
    column->addSpacing(12);
    auto* hairline = new QWidget(this);
    hairline->setObjectName(QStringLiteral("hairline"));
    hairline->setFixedHeight(1);
    auto* hairlineRow = new QHBoxLayout;
    hairlineRow->setContentsMargins(12, 0, 12, 0);
    hairlineRow->addWidget(hairline);
    column->addLayout(hairlineRow);
    // Must exist before the first updateNavRows(), since followRowsInTabOrder() ends the chain
    // with the footer's buttons.
    m_footer = new AccountFooter(workspace, session, this);
    auto* footerRow = new QHBoxLayout;
    footerRow->setContentsMargins(10, 8, 10, 8);
    footerRow->addWidget(m_footer);
    column->addLayout(footerRow);

    connect(&session, &AccountSession::userChanged, this, &SidebarView::updateNavRows);
    connect(&navigation, &AppNavigation::selectedTabChanged, this, &SidebarView::refreshNavValues);
    // The count is kept in m_openTodayCount because refreshNavValues() also runs as the remaining
    // seconds change, and should not walk the task list each time. It is renewed before that call,
    // which reads it.
    connect(&workspace, &Workspace::dataChanged, this, [this] {
        m_openTodayCount = openTodayCount(m_workspace);
        updateNotebooks();
        refreshNavValues();
    });
    // The loop variable has one type, so only signals with the same signature can join this list.
    for (auto signal : { &Workspace::runningChanged, &Workspace::midSessionChanged, &Workspace::remainingSecondsChanged,
             &Workspace::isBreakChanged, &Workspace::durationSecondsChanged })
        connect(&workspace, signal, this, &SidebarView::refreshNavValues);
    connect(&Appearance::shared(), &Appearance::changed, this, &SidebarView::restyle);

    // Counted first: updateNavRows() ends in refreshNavValues(), which hands the count to Today's
    // row.
    m_openTodayCount = openTodayCount(workspace);
    updateNavRows();
    updateNotebooks();
    restyle();
}

qint64 SidebarView::openTodayCount(const Workspace& workspace)
{
    // Today's tasks as todayTasks() lists them (no due day, or one not later than today), counted
    // where they are: a copy of a long list would cost the window's first frame about as much as
    // the rest of the sidebar.
    const QString today = workspace.todayKey();
    return std::count_if(workspace.data().tasks.begin(), workspace.data().tasks.end(),
        [&](const FocusTask& task) { return task.isOpenBy(today); });
}

void SidebarView::updateNavRows()
{
    const auto& user = m_session.user();
    // No signed-in user, or one whose isAdmin is unset, gets the list for non-admins.
    const QList<Destination> wanted = destination::primaryDestinations(user && user->isAdmin.value_or(false));
    bool changed = false;
    // Runs from the end, so taking out a row does not shift the indices still to be visited.
    for (qsizetype i = m_navRows.size() - 1; i >= 0; --i) {
        if (!wanted.contains(m_navRows[i]->destination())) {
            delete m_navRows.takeAt(i);
            changed = true;
        }
    }
    // With rows A, C and wanted A, B, C, step 1 finds C, inserts B there and moves C to 2, where
    // the next step finds it in place. This needs the kept rows to be in the wanted order already;
    // a list that swapped two destinations would get a second row for one of them.
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        const Destination dest = wanted[i];
        if (i < m_navRows.size() && m_navRows[i]->destination() == dest)
            continue;
        auto* row = new SidebarNavRow(dest, m_navBox);
        row->setOnSidebar(true);
        row->setSeeThrough(m_sliding);
        connect(row, &QAbstractButton::clicked, this, [this, dest] { m_navigation.setSelectedTab(dest); });
        m_navLayout->insertWidget(int(i), row);
        m_navRows.insert(i, row);
        changed = true;
    }
    if (!changed)
        return;
    // A new row holds default values, so it needs the selection, accent, count and badge before it
    // is right.
    refreshNavValues();
    followRowsInTabOrder();
}

void SidebarView::setSliding(bool sliding)
{
    // Remembered as well as passed on, because a row made during the slide takes its state from
    // here. The search below is recursive and so reaches the rows inside the nested boxes.
    m_sliding = sliding;
    for (SidebarRowShell* row : findChildren<SidebarRowShell*>())
        row->setSeeThrough(sliding);
}

void SidebarView::updateNotebooks()
{
    // The user's own notebooks: one shared by another account is on the Shared shelf only.
    std::vector<const Notebook*> notebooks;
    // The limit counts the user's own notebooks alone, so shared ones skipped on the way take no
    // place. The pointers refer into the workspace's list and are used only within this call.
    for (const Notebook& notebook : m_workspace.data().notebooks) {
        if (qsizetype(notebooks.size()) == maxNotebooks)
            break;
        if (!isSharedWithUser(notebook))
            notebooks.push_back(&notebook);
    }
    const qsizetype count = qsizetype(notebooks.size());
    m_notebooksLabel->setVisible(!notebooks.empty());
    // Refilled on each update, as a kept row may now show another notebook. Its click handler
    // holds an index rather than an id and looks the id up here.
    m_notebookIDs.clear();
    for (qsizetype i = 0; i < count; ++i)
        m_notebookIDs.append(notebooks[size_t(i)]->id);
    // Taken before rows are added or deleted; afterwards the two counts would be equal.
    const bool countChanged = count != m_notebookRows.size();
    // Rows go from the end, so the index each remaining row captured is still its position: from
    // five to three, rows 4 and 3 are deleted and 0 to 2 keep their handlers.
    while (m_notebookRows.size() > count)
        delete m_notebookRows.takeLast();
    for (qsizetype i = 0; i < count; ++i) {
        const Notebook& notebook = *notebooks[size_t(i)];
        if (i < m_notebookRows.size()) {
            m_notebookRows[i]->setNotebook(notebook.title, notebook.cover);
            continue;
        }
        auto* row = new SidebarNotebookRow(notebook.title, notebook.cover, m_notebookBox);
        row->setOnSidebar(true);
        row->setSeeThrough(m_sliding);
        // A row opens the notebook it shows at the moment of the click.
        connect(row, &QAbstractButton::clicked, this, [this, i] {
            if (i < m_notebookIDs.size())
                Q_EMIT notebookRequested(m_notebookIDs[i]);
        });
        m_notebookLayout->addWidget(row);
        m_notebookRows.append(row);
    }
    if (countChanged)
        followRowsInTabOrder();
}

void SidebarView::followRowsInTabOrder()
{
    // Rows added later would come last in Tab order, after the account footer; Tab runs top to
    // bottom as the sidebar reads.
    QList<QWidget*> chain { m_newTask, m_search };
    for (SidebarNavRow* row : std::as_const(m_navRows))
        chain.append(row);
    for (SidebarNotebookRow* row : std::as_const(m_notebookRows))
        chain.append(row);
    chain.append(m_footer->accountButton());
    chain.append(m_footer->devicesButton());
    // Each call puts the second widget right after the first, so the pairs must run from front to
    // back.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void SidebarView::refreshNavValues()
{
    // Depends on both the chosen accent and the colour scheme, so a change of either has to come
    // through here.
    const QColor accent = accent::color(accent::resolve(m_workspace.data().accentName), Appearance::shared().scheme());
    for (SidebarNavRow* row : std::as_const(m_navRows)) {
        const Destination dest = row->destination();
        SidebarNavRow::Values values;
        values.isSelected = dest == m_navigation.selectedTab();
        values.accent = accent;
        values.openTodayCount = dest == Destination::today ? m_openTodayCount : 0;
        values.showFocusBadge = dest == Destination::focus && (m_workspace.running() || m_workspace.midSession());
        // Only the row with the badge takes the round's values: the others stay equal from one
        // second to the next and are not repainted.
        if (values.showFocusBadge) {
            values.focusProgress = m_workspace.progressFraction();
            values.focusRemainingText = m_workspace.formattedRemaining();
            values.focusRemainingSeconds = m_workspace.remainingSeconds();
            values.isBreak = m_workspace.isBreak();
        }
        row->setValues(values);
    }
}

void SidebarView::restyle()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPalette label = m_notebooksLabel->palette();
    label.setColor(QPalette::WindowText, withOpacity(kavoriInkSoft(scheme), 0.75));
    m_notebooksLabel->setPalette(label);
    // The destination rows hold a resolved accent colour, which a new scheme makes stale; a
    // repaint alone would not renew it.
    refreshNavValues();
    update();
}

void SidebarView::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter painter(this);
    painter.fillRect(rect(), kavoriSidebar(scheme));
    // The hairline widget only holds a place in the layout. Its rectangle is filled here, over the
    // sidebar colour, and it is found by the object name set in the constructor.
    if (auto* hairline = findChild<QWidget*>(QStringLiteral("hairline")))
        painter.fillRect(
            QRect(hairline->mapTo(this, QPoint(0, 0)), hairline->size()), withOpacity(kavoriOutline(scheme), 0.7));
}

void SidebarView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // tr() ran once in the constructor, so these texts have to be set again for the new language.
    plainText::setToolTip(m_hide, tr("Hide sidebar"));
    m_newTask->setTitle(tr("New task"));
    m_search->setTitle(tr("Search"));
    m_notebooksLabel->setText(tr("Notebooks"));
}

} // namespace kavori
