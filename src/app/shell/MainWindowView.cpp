#include "MainWindowView.h"

#include "AccountFooter.h"
#include "AccountMenuPopup.h"
#include "AppNavigation.h"
#include "NotificationCenter.h"
#include "OverlayHost.h"
#include "PlaceholderScreen.h"
#include "SidebarView.h"
#include "TopHeaderView.h"
#include "UpdatePill.h"
#include "WindowSettingsServices.h"
#include "app/admin/AdminView.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/AmbientSoundKind.h"
#include "app/focus/FocusView.h"
#include "app/platform/DeviceOwnerAuthenticator.h"
#include "app/progress/ProgressView.h"
#include "app/settings/SettingsPanel.h"
#include "app/today/TodayView.h"
#include "app/ui/Appearance.h"
#include "app/ui/Hairline.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/ModalSheets.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PlainText.h"
#include "app/ui/SaveFailureBanner.h"
#include "app/ui/SignOutQuestion.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/ServicePage.h"
#include "core/updater/Updater.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

MainWindowView::MainWindowView(Workspace& workspace, AccountSession& session, DocumentLibrary& documentLibrary,
    Updater& updater, AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_documentLibrary(documentLibrary)
    , m_updater(updater)
    , m_navigation(navigation)
{
    SettingsPanel::restoreReminders(m_workspace);
    m_mainRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_mainRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The sidebar sits in a column of its own: its slide switches its motion effect on and off,
    // and Qt repaints the whole parent of a widget whose effect does so. In the main row that
    // parent was the detail column too, which cost the slide's first and last frames a repaint
    // of the whole screen beside it.
    m_sidebarColumn = new QWidget(m_mainRow);
    auto* sidebarColumn = new QVBoxLayout(m_sidebarColumn);
    sidebarColumn->setContentsMargins(0, 0, 0, 0);
    sidebarColumn->setSpacing(0);
    m_sidebar = new SidebarView(workspace, session, navigation, m_sidebarColumn);
    sidebarColumn->addWidget(m_sidebar);
    m_sidebarDivider = new Hairline(0.75, m_mainRow);
    m_sidebarDivider->setFixedWidth(1);
    m_sidebarMotion = new MotionTransition(
        m_sidebar, { 1, { 0.5, 0.5 }, QPointF(layoutDirection() == Qt::RightToLeft ? 233 : -233, 0) });
    m_sidebarMotion->jumpTo(true);
    // (A motion starting from where it is settles there first: only its end counts.)
    connect(m_sidebarMotion, &MotionTransition::settled, this, [this] {
        if (!m_sidebarMotion->isRunning())
            m_sidebar->setSliding(false);
    });
    auto* detailColumn = new QWidget(m_mainRow);
    auto* column = new QVBoxLayout(detailColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new TopHeaderView(workspace, updater, navigation, detailColumn);
    auto* headerDivider = new Hairline(0.6, detailColumn);
    headerDivider->setFixedHeight(1);
    m_detailHolder = new QWidget(detailColumn);
    auto* holder = new QVBoxLayout(m_detailHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_header);
    column->addWidget(headerDivider);
    column->addWidget(new SaveFailureBanner(workspace, detailColumn)); // hidden while saves succeed
    column->addWidget(m_detailHolder, 1);
    row->addWidget(m_sidebarColumn);
    row->addWidget(m_sidebarDivider);
    row->addWidget(detailColumn, 1);

    OverlayHost::Beneath beneath;
    beneath.screens = m_mainRow;
    beneath.sidebarMotion = m_sidebarMotion;
    beneath.sidebarVisible = [this] { return m_sidebarVisible; };
    beneath.detail = [this] { return m_detail; };
    beneath.focusContent = [this] { focusContent(); };
    beneath.openNotebook = [this](const QString& id) { openNotebook(id, 0); };
    beneath.accountMenuChanged = [this](bool open) { m_sidebar->footer()->setMenuOpen(open); };
    m_overlays = new OverlayHost(workspace, session, updater, navigation, this, std::move(beneath));
    AccountMenuPopup* accountMenu = m_overlays->accountMenu();

    // Sidebar and header requests.
    connect(m_sidebar, &SidebarView::hideRequested, this, [this] { setSidebarVisible(false); });
    connect(m_header, &TopHeaderView::showSidebarRequested, this, [this] { setSidebarVisible(true); });
    connect(m_sidebar, &SidebarView::newTaskRequested, this, [this] {
        m_pendingNewTaskFocus = true;
        m_navigation.setSelectedTab(Destination::tasks);
        m_navigation.renewNewTaskFocusToken();
    });
    connect(m_sidebar, &SidebarView::notebookRequested, this, [this](const QString& id) { openNotebook(id, 0); });
    connect(m_sidebar->footer(), &AccountFooter::accountClicked, this, [this] {
        m_overlays->accountMenu()->setShowLanguageList(false);
        setShowAccountMenu(!showAccountMenu());
    });
    connect(m_sidebar->footer(), &AccountFooter::devicesClicked, this, [this] {
        setShowAccountMenu(false);
        m_overlays->setShowDevicesSheet(true);
    });
    connect(
        m_header->updatePill(), &UpdatePill::confirmUpdateDuringFocus, this, &MainWindowView::confirmUpdateDuringFocus);
    connect(
        m_header->updatePill(), &UpdatePill::terminateRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    // Account menu rows.
    connect(accountMenu, &AccountMenuPopup::settingsRequested, this, [this] {
        setShowAccountMenu(false);
        setShowSettingsModal(true);
    });
    connect(accountMenu, &AccountMenuPopup::helpRequested, this, [this] {
        setShowAccountMenu(false);
        m_overlays->setShowHelpSheet(true);
    });
    connect(accountMenu, &AccountMenuPopup::plansRequested, this, [this] {
        setShowAccountMenu(false);
        const QUrl url = servicePageURL(m_session.api().origin(), ServicePage::plans);
        if (url.isValid())
            QDesktopServices::openUrl(url);
    });
    connect(accountMenu, &AccountMenuPopup::logOutRequested, this, [this] {
        setShowAccountMenu(false);
        SignOutQuestion::signOutAfterAsking(m_session, window());
    });
    connect(accountMenu, &AccountMenuPopup::languageChosen, this, [this] { setShowAccountMenu(false); });

    // Observers.
    NotificationCenter& center = NotificationCenter::defaultCenter();
    connect(&center, &NotificationCenter::openSettings, this, [this] {
        setShowAccountMenu(false);
        if (m_navigation.selectedTab() == Destination::settings && !showSettingsModal())
            return;
        setShowSettingsModal(!showSettingsModal());
    });
    connect(&center, &NotificationCenter::openNotebookPage, this, [this](const QString& notebookID, int page) {
        if (!notebookID.isEmpty())
            openNotebook(notebookID, std::max(page, 0));
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // The activation that comes with the window's first appearance is the launch, which the
        // boot after the first paint covers; a sync pass here would write the workspace before
        // the window has drawn anything. The activation often lands just after the first paint,
        // while the file's heavy parts are still being read on their thread: a pass then would
        // read and save the whole file on this one, freezing the new window.
        if (state == Qt::ApplicationActive && m_painted && m_workspace.isLoaded())
            m_session.syncOnForeground();
    });
    connect(&navigation, &AppNavigation::newTaskFocusTokenChanged, this, [this] { m_pendingNewTaskFocus = true; });
    connect(&workspace, &Workspace::runningChanged, this, &MainWindowView::runningChanged);
    connect(&workspace, &Workspace::midSessionChanged, this, [this] {
        if (!m_workspace.midSession())
            AmbientAudioEngine::shared().stop();
    });
    connect(&navigation, &AppNavigation::selectedTabChanged, this, &MainWindowView::showSelectedScreen);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));

    // Once the window has settled after a change (start-up, an edit, the appearance, a resize).
    m_notesAhead = new QTimer(this);
    m_notesAhead->setSingleShot(true);
    m_notesAhead->setTimerType(Qt::CoarseTimer);
    m_notesAhead->setInterval(500);
    connect(m_notesAhead, &QTimer::timeout, this, &MainWindowView::prepareNotesAhead);
    connect(&workspace, &Workspace::dataChanged, m_notesAhead, qOverload<>(&QTimer::start));
    connect(&Appearance::shared(), &Appearance::changed, m_notesAhead, qOverload<>(&QTimer::start));

    startTaskReminders();
    showSelectedScreen();
    m_overlays->sync();
}

MainWindowView::~MainWindowView()
{
    // The overlays' host goes first: the widgets deleted after it call nothing back in it.
    delete m_overlays;
}

void MainWindowView::setAppLock(DeviceOwnerAuthenticator* appLock)
{
    m_appLock = appLock;
    m_overlays->setAppLock(appLock);
}

QWidget* MainWindowView::buildScreen(Destination dest)
{
    if (dest == Destination::today)
        return new TodayView(
            m_workspace, m_session, [this] { m_navigation.setSelectedTab(Destination::focus); },
            [](const QString& id, int page) { Q_EMIT NotificationCenter::defaultCenter().openNotebookPage(id, page); });
    if (dest == Destination::tasks)
        return buildTasksScreen();
    if (dest == Destination::notes)
        return buildNotesScreen();
    if (dest == Destination::focus)
        return new FocusView(
            m_workspace, AmbientAudioEngine::shared(), [this] { m_navigation.setShowDeskDisplay(true); });
    if (dest == Destination::progress)
        return new ProgressView(m_workspace, &m_session);
    if (dest == Destination::admin)
        return new AdminView(m_session, accent::resolve(m_workspace.data().accentName));
    if (dest == Destination::settings)
        return SettingsPanel::forMainWindow(
            m_workspace, m_session, m_updater, windowSettingsServices(m_workspace, m_appLock), {}, nullptr);
    return new PlaceholderScreen(destination::title(dest));
}

void MainWindowView::showSelectedScreen()
{
    const Destination dest = m_navigation.selectedTab();
    if (m_detailFor == dest && m_detail)
        return;
    // A sheet open on the screen holds it (what was typed there would go with the screen): the
    // choice of another one, from a shortcut, the tray or a link, is taken back.
    if (m_detail && m_detailFor && ModalSheets::shared().topIn(m_detail)) {
        m_navigation.setSelectedTab(*m_detailFor);
        return;
    }
    // A screen chosen from an overlay on its way out shows at once, not after it has gone.
    m_overlays->dropBeneath();
    // The screen that was shown goes with its view state; the new one starts afresh. Today is
    // only hidden, and starts afresh when it comes back: it is read again only if something it
    // shows changed meanwhile, so a later visit mostly just shows it.
    if (m_detail && m_detail == m_today)
        m_detail->hide();
    else if (m_detail)
        letScreenGo(m_detail);
    if (dest == Destination::today && m_today) {
        m_today->startAfresh();
        m_detail = m_today;
    } else {
        m_detail = buildScreen(dest);
        if (dest == Destination::today)
            m_today = qobject_cast<TodayView*>(m_detail);
    }
    m_detailFor = dest;
    if (m_detailHolder->layout()->indexOf(m_detail) < 0)
        m_detailHolder->layout()->addWidget(m_detail);
    m_detail->show();
    focusContent();
}

void MainWindowView::letScreenGo(QWidget* screen)
{
    // The choice of another screen often comes from inside the old one (a row's start button, a
    // link): that widget is still handling its event, so the screen is hidden now and deleted
    // once control is back in the event loop. Deleting a full screen (Tasks' rows) takes a
    // while: it waits for the window's next frame, which shows the new screen, to be out.
    screen->hide();
    m_detailHolder->layout()->removeWidget(screen);
    if (!window()->isVisible() || window()->isMinimized()) {
        screen->deleteLater();
        return;
    }
    m_leavingScreens.append(screen);
    // Should no frame come (the window hidden meanwhile), it goes all the same.
    QTimer::singleShot(1000, Qt::CoarseTimer, this, [this] { releaseLeavingScreens(); });
}

void MainWindowView::releaseLeavingScreens()
{
    for (const QPointer<QWidget>& screen : std::as_const(m_leavingScreens)) {
        if (screen)
            screen->deleteLater();
    }
    m_leavingScreens.clear();
}

void MainWindowView::focusContent()
{
    if (!m_detail || m_overlays->topOverlay())
        return;
    QWidget* current = window()->focusWidget();
    if (current && m_detail->isAncestorOf(current))
        return;
    m_detail->setFocus(Qt::OtherFocusReason);
}

void MainWindowView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once start-up has drawn and settled, while nothing is asked of the app yet.
    m_overlays->windowShown();
    if (m_notesAheadDue)
        m_notesAhead->start();
    window()->installEventFilter(this);
    focusContent();
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event)
{
    // Posted now, the deletion comes after this frame has been drawn and handed to the display.
    if (watched == window() && event->type() == QEvent::UpdateRequest && !m_leavingScreens.isEmpty())
        releaseLeavingScreens();
    if (watched == window() && event->type() == QEvent::WindowActivate)
        focusContent();
    // A window brought back from the taskbar builds what it left unbuilt.
    if (watched == window() && event->type() == QEvent::WindowStateChange && !window()->isMinimized()) {
        m_overlays->windowShown();
        if (m_notesAheadDue)
            m_notesAhead->start();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindowView::setSidebarVisible(bool visible)
{
    if (m_sidebarVisible == visible)
        return;
    m_sidebarVisible = visible;
    // It slides in from the leading edge while fading, and out the same way; the detail area
    // takes its room once it is gone.
    if (visible) {
        m_sidebarColumn->show();
        m_sidebarDivider->show();
        m_sidebarMotion->enter();
    } else {
        m_sidebarMotion->leave([this] {
            m_sidebarDivider->hide();
            m_sidebarColumn->hide();
        });
    }
    m_sidebar->setSliding(m_sidebarMotion->isRunning());
    m_header->setSidebarVisible(visible);
    m_overlays->sync();
}

bool MainWindowView::showAccountMenu() const
{
    return m_overlays->showAccountMenu();
}

void MainWindowView::setShowAccountMenu(bool show)
{
    m_overlays->setShowAccountMenu(show);
}

bool MainWindowView::showSettingsModal() const
{
    return m_overlays->showSettingsModal();
}

void MainWindowView::setShowSettingsModal(bool show)
{
    m_overlays->setShowSettingsModal(show);
}

bool MainWindowView::showDevicesSheet() const
{
    return m_overlays->showDevicesSheet();
}

bool MainWindowView::showHelpSheet() const
{
    return m_overlays->showHelpSheet();
}

bool MainWindowView::accountMenuShown() const
{
    return m_overlays->accountMenuShown();
}

AccountMenuPopup* MainWindowView::accountMenu() const
{
    return m_overlays->accountMenu();
}

QWidget* MainWindowView::commandPalette() const
{
    return m_overlays->commandPalette();
}

QWidget* MainWindowView::deskDisplay() const
{
    return m_overlays->deskDisplay();
}

MotionTransition* MainWindowView::accountMenuMotion() const
{
    return m_overlays->accountMenuMotion();
}

MotionTransition* MainWindowView::settingsMotion() const
{
    return m_overlays->settingsMotion();
}

MotionTransition* MainWindowView::paletteMotion() const
{
    return m_overlays->paletteMotion();
}

MotionTransition* MainWindowView::deskMotion() const
{
    return m_overlays->deskMotion();
}

QWidget* MainWindowView::settingsPanel() const
{
    return m_overlays->settingsPanel();
}

void MainWindowView::buildSettingsAhead()
{
    m_overlays->buildSettingsAhead();
}

void MainWindowView::buildSettingsAheadInSteps()
{
    m_overlays->buildSettingsAheadInSteps();
}

QWidget* MainWindowView::settingsBuiltAhead() const
{
    return m_overlays->settingsBuiltAhead();
}

QWidget* MainWindowView::beneathSnapshot() const
{
    return m_overlays->beneathPicture();
}

void MainWindowView::openNotebook(const QString& id, int page)
{
    m_requestedSharedNotebook.reset();
    m_requestedNotebookPage = page;
    m_requestedNotebookID = id;
    m_navigation.setSelectedTab(Destination::notes);
    Q_EMIT notebookRequested();
}

void MainWindowView::openSharedNotebook(const SharedNotebookSummary& item)
{
    m_requestedNotebookID.reset();
    m_requestedNotebookPage = 0;
    m_requestedSharedNotebook = item;
    m_navigation.setSelectedTab(Destination::notes);
    Q_EMIT notebookRequested();
}

void MainWindowView::runningChanged()
{
    if (!m_workspace.running()) {
        AmbientAudioEngine::shared().stop();
        return;
    }
    const auto kind = ambientKind::fromRaw(m_workspace.data().ambientSound);
    if (kind && *kind != AmbientSoundKind::off)
        AmbientAudioEngine::shared().set(*kind, m_workspace.data().ambientVolume);
}

void MainWindowView::confirmUpdateDuringFocus()
{
    if (m_confirmUpdateDuringFocus)
        return;
    m_confirmUpdateDuringFocus = true;
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(tr("Focus round in progress"));
    box.setText(tr("Focus round in progress"));
    box.setInformativeText(
        tr("A focus round is active. Restarting Kavori to install the update will stop your current timer."));
    plainText::makePlain(box);
    QPushButton* keep = box.addButton(tr("Keep focusing"), QMessageBox::RejectRole);
    QPushButton* restart = box.addButton(tr("Restart to update"), QMessageBox::DestructiveRole);
    box.setDefaultButton(keep);
    box.exec();
    m_confirmUpdateDuringFocus = false;
    if (box.clickedButton() == restart)
        restartForUpdate();
}

void MainWindowView::restartForUpdate()
{
    if (m_updater.installAndRelaunch())
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWindowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_overlays->layout();
    if (m_notesAhead)
        m_notesAhead->start();
}

void MainWindowView::paintEvent(QPaintEvent*)
{
    if (!m_painted && m_notesAhead)
        m_notesAhead->start();
    m_painted = true;
    QPainter painter(this);
    painter.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

void MainWindowView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_overlays->dropBeneath();
    if (event->type() != QEvent::LanguageChange || m_retranslatePending)
        return;
    // The screen shown is built again in the new language, once for the translators that came
    // and went together. Settings rebuilds its own panes and keeps the one that is open.
    m_retranslatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_retranslatePending = false;
        if (m_today != m_detail)
            delete m_today; // kept in the old language
        if (m_detailFor == Destination::settings)
            return;
        delete m_detail;
        m_detail = nullptr;
        showSelectedScreen();
    });
}

} // namespace kavori
