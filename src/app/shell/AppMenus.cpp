/*
 * Fills the menu bar with the application and Navigate menus and routes their actions to the
 * callbacks. The constructor creates the actions, mostly without titles, and ends with
 * retranslate(), which sets the fixed titles and calls refresh() for those that depend on state.
 * refresh() also runs when either menu is about to open, and a language change seen on the menu
 * bar runs retranslate() again. Handlers ask for the current state when triggered, because a
 * shortcut can fire without a menu having opened.
 */
#include "AppMenus.h"

#include "NotificationCenter.h"
#include "app/ui/PlainText.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace kavori {

AppMenus::AppMenus(QMenuBar* menuBar, Callbacks callbacks, NotificationCenter& center, QObject* parent)
    : QObject(parent)
    , m_callbacks(std::move(callbacks))
    , m_center(center)
    , m_menuBar(menuBar)
{
    m_appMenu = menuBar->addMenu(QString());
    m_update = m_appMenu->addAction(checkUpdatesMenuTitle(UpdateState::idle()));
    connect(m_update, &QAction::triggered, this, [this] {
        // Read again at the click, since the title may show an older state: a ready update
        // restarts with its version, a busy updater is left alone, and otherwise a check starts.
        const UpdateState state = m_callbacks.updaterState ? m_callbacks.updaterState() : UpdateState::idle();
        if (state.isReadyToRestart()) {
            if (m_callbacks.restartToUpdate)
                m_callbacks.restartToUpdate(state.version);
        } else if (!state.isBusy() && m_callbacks.checkForUpdates) {
            m_callbacks.checkForUpdates();
        }
    });
    m_appMenu->addSeparator();
    m_quit = m_appMenu->addAction(QString());
    m_quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quit->setMenuRole(QAction::QuitRole);
    connect(m_quit, &QAction::triggered, this, [this] {
        if (m_callbacks.quit)
            m_callbacks.quit();
    });

    m_navigate = menuBar->addMenu(QString());
    // Refers to the member, not to the constructor's parameter: the handlers below keep this
    // reference for as long as the actions live, and the parameter is gone when the constructor
    // returns.
    const ShellNavigation& nav = m_callbacks.navigation;
    auto select = [&nav](Destination d) { return [&nav, d] { nav.select(d); }; };
    addNavigate(Item::today, QKeySequence(Qt::CTRL | Qt::Key_1), select(Destination::today));
    addNavigate(Item::focus, QKeySequence(Qt::CTRL | Qt::Key_2), select(Destination::focus));
    addNavigate(Item::tasks, QKeySequence(Qt::CTRL | Qt::Key_3), select(Destination::tasks));
    addNavigate(Item::notes, QKeySequence(Qt::CTRL | Qt::Key_4), select(Destination::notes));
    addNavigate(Item::progress, QKeySequence(Qt::CTRL | Qt::Key_5), select(Destination::progress));
    m_navigate->addSeparator();
    addNavigate(Item::newTask, QKeySequence(Qt::CTRL | Qt::Key_N), [&nav] {
        // The destination comes first, so that Tasks is already selected when its field is asked
        // to take the focus.
        nav.select(Destination::tasks);
        nav.focusNewTask();
    });
    addNavigate(Item::search, QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        if (m_callbacks.toggleSearch)
            m_callbacks.toggleSearch();
    });
    addNavigate(Item::deskDisplay, QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        if (m_callbacks.toggleDeskDisplay)
            m_callbacks.toggleDeskDisplay();
    });
    addNavigate(Item::settings, QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] { Q_EMIT m_center.openSettings(); });
    addNavigate(Item::startOrPause, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] {
        if (m_callbacks.startOrPause)
            m_callbacks.startOrPause();
    });
    // No key of its own: Return on the screen's End button, this entry and the palette end a round.
    addNavigate(Item::endRound, QKeySequence(), [this] {
        // Tested again here because the enabled state dates from the last refresh(), and the round
        // may have ended since.
        if (m_callbacks.endRound && m_callbacks.isMidSession && m_callbacks.isMidSession())
            m_callbacks.endRound();
    });
    // A menu about to open shows the state of this moment even if a change was not announced.
    connect(m_navigate, &QMenu::aboutToShow, this, &AppMenus::refresh);
    connect(m_appMenu, &QMenu::aboutToShow, this, &AppMenus::refresh);
    // The bar is told of a new interface language like every widget.
    menuBar->installEventFilter(this);
    // Needs every item to be in m_items already: action() gives null for a missing one, and its
    // callers use the result unchecked.
    retranslate();
}

void AppMenus::retranslate()
{
    m_appMenu->setTitle(tr("&Kavori"));
    m_quit->setText(tr("Quit Kavori"));
    m_navigate->setTitle(tr("&Navigate"));
    action(Item::today)->setText(tr("Today"));
    action(Item::focus)->setText(tr("Focus"));
    action(Item::tasks)->setText(tr("Tasks"));
    action(Item::notes)->setText(tr("Notes"));
    action(Item::progress)->setText(tr("Progress"));
    action(Item::newTask)->setText(tr("New task"));
    action(Item::search)->setText(tr("Search everything"));
    action(Item::deskDisplay)->setText(tr("Desk display"));
    action(Item::settings)->setText(tr("Settings…"));
    action(Item::endRound)->setText(tr("End round"));
    // Start or pause has no fixed title above, so without this call it would stay blank after
    // construction.
    refresh(); // the titles that follow the state
}

bool AppMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_menuBar && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

// Wraps the handler in the access check, so a new navigate item gets it without doing anything
// itself, and files the action under its item for action() and refresh().
QAction* AppMenus::addNavigate(Item item, const QKeySequence& keys, std::function<void()> run)
{
    QAction* a = m_navigate->addAction(QString());
    a->setShortcut(keys);
    // The shortcuts work wherever the main window has focus, not only while the menu is open.
    a->setShortcutContext(Qt::ApplicationShortcut);
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
        if (m_callbacks.navigation.accessible())
            run();
    });
    m_items.insert(int(item), a);
    return a;
}

QAction* AppMenus::action(Item item) const
{
    return m_items.value(int(item));
}

QString AppMenus::checkUpdatesMenuTitle(const UpdateState& state)
{
    switch (state.kind) {
    case UpdateState::Kind::checking:
        return tr("Checking for Updates…");
    case UpdateState::Kind::downloading:
        return tr("Downloading Update…");
    // Covers a ready update too, but refresh() handles that state before it asks for a title here.
    default:
        return tr("Check for Updates…");
    }
}

void AppMenus::refresh()
{
    // The navigation callbacks are called without a test and must be set; the others may be left
    // empty, and a missing isRunning or isMidSession counts as false.
    const bool accessible = m_callbacks.navigation.accessible();
    for (QAction* a : std::as_const(m_items))
        a->setEnabled(accessible);
    const bool running = m_callbacks.isRunning && m_callbacks.isRunning();
    action(Item::startOrPause)->setText(running ? tr("Pause focus") : tr("Start focus"));
    const bool midSession = m_callbacks.isMidSession && m_callbacks.isMidSession();
    // Has to follow the loop, which would otherwise enable End round again with no round under
    // way.
    action(Item::endRound)->setEnabled(accessible && midSession);

    const UpdateState state = m_callbacks.updaterState ? m_callbacks.updaterState() : UpdateState::idle();
    if (state.isReadyToRestart()) {
        // The version comes from the release feed: shown as text, never as a mnemonic.
        m_update->setText(tr("Restart to Update (v%1)…").arg(plainText::forMenu(state.version)));
        m_update->setEnabled(true);
    } else {
        m_update->setText(checkUpdatesMenuTitle(state));
        m_update->setEnabled(!state.isBusy());
    }
}

} // namespace kavori
