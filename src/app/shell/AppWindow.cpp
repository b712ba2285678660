#include "AppWindow.h"

#include "MainWindowView.h"
#include "NotificationCenter.h"
#include "app/platform/LinuxDeviceOwnerAuthenticator.h"
#include "app/signin/AccountSessionSignIn.h"
#include "app/signin/AppLockView.h"
#include "app/signin/OwnerPasswordDialog.h"
#include "app/signin/SignInController.h"
#include "app/signin/SignInView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/SignOutQuestion.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Clock.h"
#include "core/updater/Updater.h"
#include "core/workspace/Workspace.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace kavori {

namespace {

// Asks on the lock screen the window shows, or, when it shows the workspace (the lock is being
// turned on), in a dialog over it; none when the window is gone.
QCoro::Task<std::optional<QString>> askLockScreenPassword(QPointer<AppWindow> window)
{
    if (!window)
        co_return std::nullopt;
    QPointer<AppLockView> view = qobject_cast<AppLockView*>(window->contentWidget());
    if (!view)
        co_return co_await OwnerPasswordDialog::ask(window);
    co_return co_await view->askPassword();
}

// Delivers the layout requests waiting in the event queue, and those they post in turn (a layout
// whose size changed asks its parent's again), until none is left.
void settleLayouts()
{
    struct Count final : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::LayoutRequest)
                ++delivered;
            return false;
        }
        int delivered = 0;
    } count;
    qApp->installEventFilter(&count);
    // Each level of nesting takes one more pass; a bound keeps a layout that never settles from
    // holding the frame.
    for (int pass = 0; pass < 32; ++pass) {
        const int before = count.delivered;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (count.delivered == before)
            break;
    }
    qApp->removeEventFilter(&count);
}

} // namespace

AppWindow::AppWindow(KavoriApp& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
    , m_layout(new QVBoxLayout(this))
{
    setWindowTitle(QStringLiteral("Kavori"));
    setObjectName(QStringLiteral("main"));
    setMinimumSize(860, 580);
    resize(1120, 740);
    // The paint event covers everything with the paper: no window colour is filled under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&app, &KavoriApp::contentChanged, this, &AppWindow::refreshContent);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    // Without the desktop's own prompt the password is asked for on the lock screen itself. The
    // prompt is there for the window's whole life, so the check can say early (Settings › Security)
    // that the lock will unlock.
    // A sign-in to another account asks over this window before the work an ended session kept
    // here goes.
    app.session().askBeforeDroppingUnsent = [guard = QPointer<AppWindow>(this)](UnsentWork kept) {
        return SignOutQuestion::mayDropForAnotherAccount(kept, guard);
    };
    if (auto* linux = qobject_cast<LinuxDeviceOwnerAuthenticator*>(&app.authenticator())) {
        QPointer<AppWindow> guard(this);
        linux->setPasswordPrompt([guard] { return askLockScreenPassword(guard); });
    }
    m_shown = app.content();
    m_content = build(m_shown);
    m_layout->addWidget(m_content);
}

QWidget* AppWindow::build(WindowContent content)
{
    switch (content) {
    case WindowContent::signIn: {
        auto* holder = new QWidget;
        auto* backend = new AccountSessionSignIn(m_app.session(), holder);
        auto* controller = new SignInController(*backend, m_app.webAuth(), Clock::system(), holder);
        // The Discord callback comes back as a kavori:// link, forwarded by a second start.
        connect(&NotificationCenter::defaultCenter(), &NotificationCenter::openURL, holder,
            [controller](const QUrl& url) { controller->handleCallbackURL(url); });
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new SignInView(*controller, holder));
        return holder;
    }
    case WindowContent::appLock: {
        // Signing out from here asks first, as everywhere else, when work has not reached the
        // account; this computer's habits, exams and settings stay.
        return new AppLockView(
            accent::resolve(m_app.workspace().data().accentName), m_app.authenticator(),
            [app = &m_app] { app->unlock(); },
            [app = &m_app, window = this] { SignOutQuestion::signOutAfterAsking(app->session(), window); });
    }
    case WindowContent::main: {
        auto* view = new MainWindowView(
            m_app.workspace(), m_app.session(), m_app.documentLibrary(), m_app.updater(), m_app.navigation());
        view->setAppLock(&m_app.authenticator());
        return view;
    }
    }
    return new QWidget;
}

void AppWindow::refreshContent()
{
    const WindowContent wanted = m_app.content();
    if (wanted == m_shown && m_content)
        return;
    m_shown = wanted;
    QWidget* old = m_content;
    m_content = build(wanted);
    m_layout->addWidget(m_content);
    if (old) {
        m_layout->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    m_content->show();
}

void AppWindow::reportCountdownShown()
{
    m_app.workspace().setCountdownShown(this, isVisible() && !isMinimized());
}

bool AppWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The first frame is drawn as the display first shows the window. A layout change still on
    // its way up the window's widgets then (they go one level per turn of the event loop) would
    // move and resize the page just after that frame and draw it all again: it is laid out whole
    // first.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_firstFrameDrawn)
        settleLayouts();
    return QWidget::eventFilter(watched, event);
}

void AppWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle(); window && !m_firstFrameDrawn)
        window->installEventFilter(this);
    reportCountdownShown();
    if (m_booted)
        return;
    m_booted = true;
    m_bootPending = true;
}

void AppWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A window put away shows no seconds: a round's loop then wakes only for its end.
    reportCountdownShown();
}

void AppWindow::bootAfterFirstPaint()
{
    if (!m_bootPending)
        return;
    m_bootPending = false;
    // The workspace's heavy parts, the system's certificate store (first request) and the first
    // sync pass all wait until the window has painted, so nothing delays the first frame. The
    // workspace is whole before anything syncs it.
    QTimer::singleShot(0, this, [this] {
        CloudAPI::startReadingSystemAuthorities();
        m_app.workspace().finishLoadingInBackground([window = QPointer<AppWindow>(this)] {
            if (!window)
                return;
            window->m_app.updater().startAutomaticChecks();
            window->m_app.session().boot();
        });
    });
}

void AppWindow::afterFirstFrame(std::function<void()> work)
{
    if (m_firstFrameDrawn)
        work();
    else
        m_afterFirstFrame.push_back(std::move(work));
}

void AppWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        reportCountdownShown();
    // Clocks and animations draw nothing while the window is minimised, and the window system
    // may show the last frame again on restore: the whole window is painted afresh instead. A
    // window's repaint leaves out opaque children (they repaint themselves when they change), so
    // they are asked too.
    if (event->type() == QEvent::WindowStateChange
        && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) && !isMinimized()) {
        update();
        const QList<QWidget*> children = findChildren<QWidget*>();
        for (QWidget* child : children) {
            if (child->testAttribute(Qt::WA_OpaquePaintEvent))
                child->update();
        }
    }
}

void AppWindow::closeEvent(QCloseEvent* event)
{
    // Shown again later, the window boots once more: the session's loops restart, not double.
    m_booted = false;
    QWidget::closeEvent(event);
}

void AppWindow::paintEvent(QPaintEvent* event)
{
    // The main window paints the same paper over all of itself at once: only what it leaves
    // uncovered is filled here, not the whole window twice.
    QRegion paper = event->region();
    if (auto* main = qobject_cast<MainWindowView*>(m_content); main && main->isVisible() && !main->graphicsEffect())
        paper -= main->geometry();
    if (!paper.isEmpty()) {
        QPainter painter(this);
        painter.setClipRegion(paper);
        painter.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
    }
    if (!m_firstFrameDrawn) {
        m_firstFrameDrawn = true;
        // After the frame's other paints, once it is on its way to the screen.
        QTimer::singleShot(0, this, [this] {
            for (const std::function<void()>& work : std::exchange(m_afterFirstFrame, {}))
                work();
        });
    }
    bootAfterFirstPaint();
}

} // namespace kavori
