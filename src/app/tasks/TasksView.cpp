#include "TasksView.h"

#include "AddField.h"
#include "HabitsSection.h"
#include "SubjectsSection.h"
#include "TaskInspectorView.h"
#include "TaskListModel.h"
#include "TaskRowDelegate.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/ModalSheets.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PaintedList.h"
#include "app/ui/PillSegments.h"
#include "app/ui/PillStrip.h"
#include "app/ui/PlainText.h"
#include "app/ui/SyncConflictBanner.h"
#include "app/ui/TaskRowAnimations.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kavori {

namespace {

// A full-size layer that dims the screen behind a sheet.
class SheetLayer final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, Appearance::shared().scheme() == ColorScheme::dark ? 143 : 71));
    }
};

} // namespace

TasksView::TasksView(Workspace& workspace, AccountSession& session, TasksViewHooks hooks, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_hooks(std::move(hooks))
{
    // The screen fills itself with the paper: the window beneath it need not be painted first
    // (a whole frame at 2x, when the inspector has slid out and the list widens).
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // Main column, at most 1040 wide, centred.
    auto* main = new QWidget(this);
    auto* mainRow = new QHBoxLayout(main);
    mainRow->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(main);
    content->setMaximumWidth(1040 + 72);
    mainRow->addWidget(content, 1);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(36, 28, 36, 36);
    column->setSpacing(22);

    ConflictActions actions;
    actions.resolveKeepMine = [this](const QUuid& id) { m_workspace.resolveConflictKeepMine(id); };
    actions.syncAll = [this]() { return m_session.syncAll(); };
    actions.resolveKeepTheirs = [this](const QUuid& id) { return m_session.resolveConflictKeepTheirs(id); };
    m_banner = new SyncConflictBanner(std::move(actions), m_hooks.accent, content);
    m_banner->setConflicts(workspace.conflicts());
    column->addWidget(m_banner);
    column->addLayout(buildTabRow(content));
    column->addWidget(buildTabPages(content), 1);
    row->addWidget(main, 1);
    row->addWidget(buildInspectorColumn());

    // Ctrl+Backspace too: many laptop keyboards have no forward Delete. In the quick-add field both
    // keys keep their word-deleting meaning: a focused line edit takes them first.
    auto* deleteShortcut = new QShortcut(this);
    deleteShortcut->setKeys({ QKeySequence(Qt::CTRL | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Backspace) });
    deleteShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteShortcut, &QShortcut::activated, this, &TasksView::requestDeleteSelected);
    // A completion or its undo changes the undo slot just before the tasks: the rows that stay
    // slide to their places with the undo toast's spring.
    connect(
        &workspace, &Workspace::lastCompletedTaskForUndoChanged, m_rowAnimations, &TaskRowAnimations::slideNextChange);
    connect(&workspace, &Workspace::dataChanged, this, &TasksView::refresh);
    connect(
        &workspace, &Workspace::conflictsChanged, this, [this] { m_banner->setConflicts(m_workspace.conflicts()); });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    if (m_hooks.attachUndoToast)
        m_hooks.attachUndoToast(this);
    refresh();
}

// The pill bar, then "Import…". Where the column is too narrow for the bar (a small window, the
// inspector open, a long translation) it stays one row and scrolls sideways, keeping the chosen
// tab in view.
QHBoxLayout* TasksView::buildTabRow(QWidget* content)
{
    auto* tabRow = new QHBoxLayout;
    tabRow->setSpacing(12);
    m_tabs = new PillSegments;
    QStringList titles;
    for (TasksFilter f : tasksRules::allFilters())
        titles << tasksRules::filterTitle(f);
    m_tabs->setOptions(titles, 2);
    m_tabs->setSelectedIndex(0);
    m_tabStrip = new PillStrip(m_tabs, content);
    tabRow->addWidget(m_tabStrip, 1, Qt::AlignVCenter);
    m_import = KavoriButton::secondary(tr("Import…"), true, content);
    m_import->setSymbol(QStringLiteral("square.and.arrow.down"), 11);
    tabRow->addWidget(m_import, 0, Qt::AlignVCenter);
    m_tabRow = tabRow;
    m_importFullWidth = m_import->sizeHint().width();
    m_tabStrip->installEventFilter(this);

    connect(m_tabs, &PillSegments::activated, this,
        [this](int i) { setFilter(tasksRules::allFilters().at(size_t(std::clamp(i, 0, 7)))); });
    connect(m_import, &QAbstractButton::clicked, this, &TasksView::showImportSheet);
    return tabRow;
}

QStackedWidget* TasksView::buildTabPages(QWidget* content)
{
    m_pages = new QStackedWidget(content);
    m_pages->addWidget(buildListPage());
    // The calendar, the review and the brain dump are built when their tab is first chosen: most
    // visits to the screen never open them, and each reads the whole task list.
    m_calendarPage = placeholderPage(tasksRules::filterTitle(TasksFilter::calendar));
    m_reviewPage = placeholderPage(tasksRules::filterTitle(TasksFilter::weeklyReview));
    m_brainDumpPage = placeholderPage(tasksRules::filterTitle(TasksFilter::brainDump));
    m_habits = new HabitsSection(m_workspace, m_hooks.accent);
    QScrollArea* habitsScroll = scrollingPage(m_habits);
    m_subjects = new SubjectsSection(m_workspace, m_hooks.accent);
    QScrollArea* subjectsScroll = scrollingPage(m_subjects);
    for (QWidget* page : { m_calendarPage, m_reviewPage, static_cast<QWidget*>(habitsScroll),
             static_cast<QWidget*>(subjectsScroll), m_brainDumpPage })
        m_pages->addWidget(page);

    connect(m_subjects, &SubjectsSection::addExamRequested, this, &TasksView::showExamSheet);
    connect(m_subjects, &SubjectsSection::focusRequested, this, &TasksView::startFocus);
    return m_pages;
}

// Quick add over the task rows, or the empty line.
QWidget* TasksView::buildListPage()
{
    m_listPage = new QWidget(m_pages);
    auto* list = new QVBoxLayout(m_listPage);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    auto* quickAdd
        = new AddField(tr("New task, try %1").arg(QStringLiteral("\"tomorrow 30m #Chemistry !high\"")), m_listPage);
    m_quickAdd = quickAdd->field();
    list->addWidget(quickAdd);
    m_model = new TaskListModel(this);
    m_delegate = new TaskRowDelegate(*m_model, [this] { return accentColor(); });
    m_list = paintedList(m_model, m_delegate, m_listPage);
    // The list is transparent over the screen's paper (see paintEvent()).
    m_delegate->setGround([] { return kavoriPaper(Appearance::shared().scheme()); });
    // Titles wrap to two lines: rows differ in height and follow the list's width.
    m_list->setUniformItemSizes(false);
    m_list->setResizeMode(QListView::Adjust);
    // Rows are laid out at the list's width: there is never anything to scroll sideways to.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->installEventFilter(this);
    // The list's keys work from quick add too: the field and the rows are one keyboard stack.
    m_quickAdd->installEventFilter(this);
    m_list->setAccessibleName(tr("Tasks"));
    m_rowAnimations = new TaskRowAnimations(this);
    m_rowAnimations->attach(m_list,
        { [this](int row) { return m_model->rowAt(row)->id; },
            [this](int row) { return m_model->rowAt(row)->completed; },
            [](const QRect& row, int) { return TaskRowDelegate::band(row); } });
    m_delegate->setAnimations(m_rowAnimations);
    list->addWidget(m_list, 1);
    m_empty = new TokenLabel(tr("Nothing here right now."), 14, QFont::Normal, kavoriInkSoft, m_listPage);
    m_empty->setContentsMargins(10, 16, 10, 16);
    list->addWidget(m_empty);
    list->addStretch(0);

    connect(m_quickAdd, &QLineEdit::returnPressed, this, &TasksView::submitQuickAdd);
    connect(m_delegate, &TaskRowDelegate::toggleRequested, this,
        [this](const QUuid& id) { m_workspace.toggleTaskWithUndo(id); });
    connect(m_delegate, &TaskRowDelegate::selectRequested, this, [this](const QUuid& id) { setSelectedTask(id); });
    connect(m_delegate, &TaskRowDelegate::startRequested, this, &TasksView::startFocus);
    return m_listPage;
}

// A 1-point rule and the 312-wide panel. The motion moves the panel inside a column of its own
// size: the start and end of a motion redraw the whole of the moving widget's parent, which is
// then only the column, not the whole screen.
QWidget* TasksView::buildInspectorColumn()
{
    m_inspectorColumn = new QWidget(this);
    auto* columnBox = new QHBoxLayout(m_inspectorColumn);
    columnBox->setContentsMargins(0, 0, 0, 0);
    columnBox->setSpacing(0);
    auto* panel = new QWidget(m_inspectorColumn);
    columnBox->addWidget(panel);
    auto* inspectorRow = new QHBoxLayout(panel);
    inspectorRow->setContentsMargins(0, 0, 0, 0);
    inspectorRow->setSpacing(0);
    auto* rule = new KavoriWell(0, panel);
    rule->setOutline(kavoriOutline);
    rule->setFixedWidth(1);
    inspectorRow->addWidget(rule);
    m_inspectorScroll = new QScrollArea(panel);
    m_inspectorScroll->setFrameShape(QFrame::NoFrame);
    m_inspectorScroll->setWidgetResizable(true);
    m_inspectorScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inspectorScroll->setFixedWidth(312);
    inspectorRow->addWidget(m_inspectorScroll);
    m_inspectorColumn->hide();
    const int travel = (layoutDirection() == Qt::RightToLeft ? -1 : 1) * 313;
    // The column comes and goes on the gentle spring: a whole panel moving, not a control.
    m_inspectorMotion = new MotionTransition(panel, { 1, { 0.5, 0.5 }, QPointF(travel, 0) }, KavoriMotion::gentle());
    // Once the column has slid out the list widens, and its rows are laid out at the new width
    // before the frame that shows them: laid out while painting, the list would be drawn twice,
    // in that frame and once more in the next.
    connect(m_inspectorMotion, &MotionTransition::settled, this, [this] {
        if (!m_inspectorMotion->isLeaving() || m_inspectorMotion->progress() > 0)
            return;
        m_inspectorColumn->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        m_list->doItemsLayout();
    });
    return m_inspectorColumn;
}

TasksView::~TasksView() = default;

QColor TasksView::accentColor() const
{
    return accent::color(m_hooks.accent, Appearance::shared().scheme());
}

QScrollArea* TasksView::scrollingPage(QWidget* content)
{
    // The tool tabs scroll vertically: a long habit list, or a small window, must neither push
    // rows off the window nor squeeze a card until its contents are cut off.
    auto* scroll = new QScrollArea(m_pages);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    scroll->setWidget(content);
    return scroll;
}

QWidget* TasksView::placeholderPage(const QString& title)
{
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("placeholder"));
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    auto* label = new TokenLabel(title, 20, QFont::DemiBold, kavoriInkSoft, page);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    column->addStretch(2);
    return page;
}

TaskInspectorView* TasksView::ensureInspector()
{
    // Built when first needed: most visits to the screen never open it.
    if (m_inspector)
        return m_inspector;
    m_inspector = new TaskInspectorView(m_workspace, m_session.api(), m_hooks.accent, m_hooks.reminders);
    // As wide as the column: long words wrap or elide instead of widening the panel.
    m_inspector->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_inspectorScroll->setWidget(m_inspector);
    // The scroll area makes the panel and its viewport fill their backgrounds, and Qt then takes
    // them as covering the screen beneath, even while the column's motion shifts and fades their
    // drawing: the screen was not drawn there, and the strip showed the list as it was before it
    // narrowed. The panel paints every pixel itself, so it is opaque only while it rests.
    m_inspector->setAutoFillBackground(false);
    m_inspectorScroll->viewport()->setAutoFillBackground(false);
    m_inspectorMotion->addOpaqueInside(m_inspector);
    connect(m_inspector, &TaskInspectorView::closeRequested, this, [this] { setSelectedTask(std::nullopt); });
    connect(m_inspector, &TaskInspectorView::focusRequested, this, &TasksView::startFocus);
    connect(m_inspector, &TaskInspectorView::openNotebookPageRequested, this, [this](const QString& id, int page) {
        if (m_hooks.onOpenNotebookPage)
            m_hooks.onOpenNotebookPage(id, page);
    });
    return m_inspector;
}

void TasksView::setFilter(TasksFilter filter)
{
    if (filter == TasksFilter::brainDump && m_filter != TasksFilter::brainDump)
        renewBrainDumpPage();
    // The planning tools take the places of their placeholders where the application has them.
    if (filter == TasksFilter::calendar && !m_calendarBuilt && m_hooks.buildCalendarPage) {
        m_calendarBuilt = true;
        m_calendarPage = replacePage(m_calendarPage, m_hooks.buildCalendarPage(m_pages));
    }
    if (filter == TasksFilter::weeklyReview && !m_reviewBuilt && m_hooks.buildReviewPage) {
        m_reviewBuilt = true;
        m_reviewPage = replacePage(m_reviewPage, scrollingPage(m_hooks.buildReviewPage()));
    }
    m_filter = filter;
    const auto& all = tasksRules::allFilters();
    m_tabs->setSelectedIndex(int(std::find(all.begin(), all.end(), filter) - all.begin()));
    refresh();
}

QWidget* TasksView::replacePage(QWidget* page, QWidget* fresh)
{
    m_pages->insertWidget(m_pages->indexOf(page), fresh);
    m_pages->removeWidget(page);
    page->deleteLater();
    return fresh;
}

void TasksView::renewBrainDumpPage()
{
    if (m_hooks.buildBrainDumpPage)
        m_brainDumpPage = replacePage(m_brainDumpPage, m_hooks.buildBrainDumpPage());
}

QWidget* TasksView::currentTabPage() const
{
    return m_pages->currentWidget();
}

std::optional<FocusTask> TasksView::selectedTask() const
{
    return tasksRules::taskWithID(m_workspace.data(), m_selectedID);
}

std::vector<FocusTask> TasksView::filteredTasks() const
{
    return tasksRules::filteredTasks(m_workspace, m_filter);
}

bool TasksView::inspectorShown() const
{
    return !m_inspectorColumn->isHidden() && !m_inspectorMotion->isLeaving();
}

void TasksView::setSelectedTask(std::optional<QUuid> id)
{
    m_selectedID = id;
    m_selectedRemoteID.reset();
    refresh();
}

void TasksView::refresh()
{
    if (m_selectedID) {
        if (const std::optional<FocusTask> selected = selectedTask())
            m_selectedRemoteID = selected->remoteID;
        else if (m_selectedRemoteID) {
            for (const FocusTask& t : m_workspace.data().tasks) {
                if (t.remoteID == m_selectedRemoteID) {
                    m_selectedID = t.id;
                    break;
                }
            }
        }
    }
    switch (m_filter) {
    case TasksFilter::today:
    case TasksFilter::later:
    case TasksFilter::completed:
        m_pages->setCurrentWidget(m_listPage);
        break;
    case TasksFilter::calendar:
        m_pages->setCurrentWidget(m_calendarPage);
        break;
    case TasksFilter::weeklyReview:
        m_pages->setCurrentWidget(m_reviewPage);
        break;
    case TasksFilter::habits:
        m_pages->setCurrentWidget(m_habits->parentWidget()->parentWidget());
        break;
    case TasksFilter::subjects:
        m_pages->setCurrentWidget(m_subjects->parentWidget()->parentWidget());
        break;
    case TasksFilter::brainDump:
        m_pages->setCurrentWidget(m_brainDumpPage);
        break;
    }
    const bool listTab = tasksRules::isListFilter(m_filter);
    if (listTab) {
        std::vector<TaskListModel::Row> rows;
        const QString today = m_workspace.todayKey();
        for (const FocusTask& t : m_workspace.data().tasks) {
            if (tasksRules::listsTask(m_filter, t, today))
                rows.push_back(TaskListModel::Row::of(t));
        }
        m_model->setRows(std::move(rows));
        m_empty->setVisible(m_model->rowCount() == 0);
        m_list->setVisible(m_model->rowCount() > 0);
    }
    m_model->setSelectedID(m_selectedID);
    if (m_filter == TasksFilter::habits)
        m_habits->refresh();
    if (m_filter == TasksFilter::subjects)
        m_subjects->refresh();

    // The inspector shows while the selected task exists and a list tab is chosen; the
    // selection itself survives tab changes and the task leaving the list.
    const std::optional<FocusTask> selected = listTab ? selectedTask() : std::nullopt;
    if (selected)
        ensureInspector()->setTask(*selected);
    // It slides in from the trailing edge while fading in, and leaves the reverse way.
    if (selected && (m_inspectorColumn->isHidden() || m_inspectorMotion->isLeaving())) {
        m_inspectorColumn->show();
        m_inspectorMotion->enter();
        // The column took its room from the list before the first frame: its rows are laid out
        // at the narrower width now, so that frame draws them once instead of the list's own
        // delayed layout drawing them all again in the next.
        if (m_list->isVisible())
            m_list->doItemsLayout();
    } else if (!selected && inspectorShown()) {
        // Focus inside a column that hides passes to the window's next control, the sidebar's
        // first button, which then shows a focus ring nobody asked for: the screen keeps it.
        QWidget* focus = QApplication::focusWidget();
        if (focus && m_inspectorColumn->isAncestorOf(focus))
            setFocus(Qt::OtherFocusReason);
        m_inspectorMotion->leave([this] { m_inspectorColumn->hide(); });
    }
}

void TasksView::submitQuickAdd()
{
    const std::optional<FocusTask> task = m_workspace.addTask(m_quickAdd->text());
    if (!task)
        return;
    setSelectedTask(task->id);
    m_quickAdd->clear();
}

bool TasksView::moveSelection(int delta)
{
    const tasksRules::ListKeyResult r = tasksRules::moveSelection(filteredTasks(), m_selectedID, delta);
    if (r.select) {
        setSelectedTask(r.select);
        if (const std::optional<int> row = m_model->rowOf(*r.select))
            m_list->scrollTo(m_model->index(*row));
    }
    return r.handled;
}

bool TasksView::pressReturn()
{
    const tasksRules::ListKeyResult r = tasksRules::returnKey(filteredTasks(), m_selectedID);
    if (!r.handled)
        return false;
    if (r.select)
        setSelectedTask(r.select);
    // A new title-focus request: the inspector takes it once it shows.
    QTimer::singleShot(0, this, [this] {
        if (inspectorShown() && m_inspector)
            m_inspector->focusTitle();
    });
    return true;
}

void TasksView::requestDeleteSelected()
{
    const std::optional<FocusTask> task = selectedTask();
    if (!task || !tasksRules::isListFilter(m_filter) || m_confirm)
        return;
    m_pendingDelete = task;
    m_confirm = new QMessageBox(this);
    m_confirm->setWindowTitle(tr("Delete task?"));
    m_confirm->setText(tr("Delete task?"));
    QPushButton* destroy = m_confirm->addButton(tasksRules::deleteButtonText(*task), QMessageBox::DestructiveRole);
    destroy->setObjectName(QStringLiteral("confirmDelete"));
    m_confirm->addButton(QMessageBox::Cancel);
    m_confirm->setDefaultButton(QMessageBox::Cancel);
    plainText::makePlain(*m_confirm);
    m_confirm->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_confirm, &QMessageBox::finished, this, [this, destroy] {
        const bool confirmed = m_confirm && m_confirm->clickedButton() == destroy;
        m_confirm = nullptr;
        const std::optional<FocusTask> pending = std::exchange(m_pendingDelete, std::nullopt);
        if (!confirmed || !pending)
            return;
        // The inspector closes before the task goes.
        if (m_selectedID == pending->id)
            setSelectedTask(std::nullopt);
        m_workspace.deleteTask(pending->id);
    });
    m_confirm->open();
}

void TasksView::startFocus(const QUuid& id)
{
    m_workspace.start(id);
    if (m_hooks.onOpenFocus)
        m_hooks.onOpenFocus();
}

void TasksView::serveNewTaskRequest()
{
    setFilter(TasksFilter::today);
    if (m_hooks.clearPendingNewTaskFocus)
        m_hooks.clearPendingNewTaskFocus();
    // In a step of its own, after the tab has switched.
    QTimer::singleShot(0, m_quickAdd, [this] { m_quickAdd->setFocus(Qt::OtherFocusReason); });
}

QWidget* TasksView::makeSheet(const QString& title, std::function<void()> onClose)
{
    auto* layer = new SheetLayer(this);
    layer->setGeometry(rect());
    auto* outer = new QVBoxLayout(layer);
    auto* panel = new KavoriWell(16, layer, KavoriWell::Fill::surface);
    panel->setOutline(kavoriOutline);
    panel->setFixedSize(520, 360);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 20, 24, 20);
    auto* label = new TokenLabel(title, 20, QFont::DemiBold, kavoriInk, panel);
    column->addWidget(label);
    column->addStretch(1);
    auto* close = KavoriButton::secondary(tr("Close"), true, panel);
    close->setObjectName(QStringLiteral("sheetClose"));
    column->addWidget(close, 0, Qt::AlignRight);
    outer->addWidget(panel, 0, Qt::AlignCenter);
    connect(close, &QAbstractButton::clicked, this, std::move(onClose));
    layer->show();
    layer->raise();
    ModalSheets::shared().add(layer);
    close->setFocus();
    return layer;
}

QWidget* TasksView::presentSheet(QWidget* sheet)
{
    auto* layer = new SheetLayer(this);
    layer->setGeometry(rect());
    auto* outer = new QVBoxLayout(layer);
    outer->addWidget(sheet, 0, Qt::AlignCenter);
    layer->show();
    layer->raise();
    // The window holds its keys, clicks and screen changes for the sheet until it closes.
    ModalSheets::shared().add(layer);
    sheet->setFocus(Qt::OtherFocusReason);
    return layer;
}

void TasksView::showImportSheet()
{
    if (m_importSheet)
        return;
    auto close = [this] {
        ModalSheets::shared().remove(m_importSheet);
        m_importSheet->deleteLater();
        m_importSheet = nullptr;
    };
    m_importSheet = m_hooks.buildImportSheet ? presentSheet(m_hooks.buildImportSheet(close))
                                             : makeSheet(tr("Import tasks"), close);
}

void TasksView::showExamSheet(const QString& initialSubject)
{
    m_examInitialSubject = initialSubject;
    if (m_examSheet)
        return;
    auto close = [this] {
        ModalSheets::shared().remove(m_examSheet);
        m_examSheet->deleteLater();
        m_examSheet = nullptr;
    };
    m_examSheet = m_hooks.buildExamSheet
        ? presentSheet(m_hooks.buildExamSheet(initialSubject, tasksRules::subjects(m_workspace.data()), close))
        : makeSheet(tr("Add exam"), close);
}

void TasksView::fitImportButton()
{
    // A row too narrow to show its widest tab between the strip's arrows beside "Import…" keeps
    // only the button's symbol (the title moves to its tooltip), so that every tab can still be
    // brought into view whole. Judged on the row's width, which the button's own does not change.
    constexpr int spacing = 12;
    constexpr int arrows = 2 * 24;
    const int row = m_tabRow->geometry().width();
    if (row <= 0)
        return;
    qreal widest = 0;
    for (const QRectF& segment : m_tabs->geometry().segments)
        widest = std::max(widest, segment.width());
    const int stripBesideTitle = row - spacing - m_importFullWidth;
    const bool compact = m_tabs->sizeHint().width() > stripBesideTitle && stripBesideTitle - arrows < widest;
    if (compact == m_importCompact)
        return;
    m_importCompact = compact;
    const QString title = tr("Import…");
    m_import->setText(compact ? QString() : title);
    m_import->setToolTip(compact ? title : QString());
    m_import->setAccessibleName(title);
}

bool TasksView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabStrip && event->type() == QEvent::Resize)
        fitImportButton();
    if ((watched == m_list || watched == m_quickAdd) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
            return moveSelection(-1);
        case Qt::Key_Down:
            return moveSelection(1);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Text in the field is a task to add; an empty field hands Return to the list.
            if (watched == m_quickAdd && !m_quickAdd->text().isEmpty())
                return false;
            return pressReturn();
        default:
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TasksView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QWidget* sheet : { m_importSheet, m_examSheet }) {
        if (sheet)
            sheet->setGeometry(rect());
    }
}

void TasksView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_appeared)
        return;
    m_appeared = true;
    if (m_hooks.pendingNewTaskFocus && m_hooks.pendingNewTaskFocus()) {
        serveNewTaskRequest();
        return;
    }
    // The keyboard starts in the content: the list's keys, or quick add when there is no row.
    QTimer::singleShot(0, this, [this] {
        if (QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget()))
            return;
        if (tasksRules::isListFilter(m_filter) && m_model->rowCount() > 0)
            m_list->setFocus(Qt::OtherFocusReason);
        else if (tasksRules::isListFilter(m_filter))
            m_quickAdd->setFocus(Qt::OtherFocusReason);
    });
}

void TasksView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
    // A moment after the screen's first frame (not before it), the Habits rows and the Subjects
    // cards are made ahead, the rows first (one short turn), then the cards a turn each.
    if (!m_subjectsAhead) {
        m_subjectsAhead = true;
        QTimer::singleShot(50, this, [this] {
            if (m_filter != TasksFilter::habits)
                m_habits->buildAhead();
            QTimer::singleShot(0, this, [this] {
                if (m_filter != TasksFilter::subjects)
                    m_subjects->buildAhead();
            });
        });
    }
}

} // namespace kavori
