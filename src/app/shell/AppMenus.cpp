#include "AppMenus.h"

#include "NotificationCenter.h"
#include "ui/PlainText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kavori {

AppMenus::AppMenus(QMenuBar* menuBar, Callbacks callbacks, NotificationCenter& center, QObject* parent)
    : QObject(parent)
    , m_callbacks(std::move(callbacks))
    , m_center(center)
{
    m_appMenu = menuBar->addMenu(tr("&Kavori"));
    m_update = m_appMenu->addAction(checkUpdatesMenuTitle(UpdateState::idle()));
    connect(m_update, &QAction::triggered, this, [this] {
        const UpdateState state = m_callbacks.updaterState ? m_callbacks.updaterState() : UpdateState::idle();
        if (state.isReadyToRestart()) {
            if (m_callbacks.restartToUpdate)
                m_callbacks.restartToUpdate(state.version);
        } else if (!state.isBusy() && m_callbacks.checkForUpdates) {
            m_callbacks.checkForUpdates();
        }
    });
    m_appMenu->addSeparator();
    QAction* quit = m_appMenu->addAction(tr("Quit Kavori"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, [this] {
        if (m_callbacks.quit)
            m_callbacks.quit();
    });

    m_navigate = menuBar->addMenu(tr("&Navigate"));
    const ShellNavigation& nav = m_callbacks.navigation;
    auto select = [&nav](Destination d) { return [&nav, d] { nav.select(d); }; };
    addNavigate(Item::today, tr("Today"), QKeySequence(Qt::CTRL | Qt::Key_1), select(Destination::today));
    addNavigate(Item::focus, tr("Focus"), QKeySequence(Qt::CTRL | Qt::Key_2), select(Destination::focus));
    addNavigate(Item::tasks, tr("Tasks"), QKeySequence(Qt::CTRL | Qt::Key_3), select(Destination::tasks));
    addNavigate(Item::notes, tr("Notes"), QKeySequence(Qt::CTRL | Qt::Key_4), select(Destination::notes));
    addNavigate(Item::progress, tr("Progress"), QKeySequence(Qt::CTRL | Qt::Key_5), select(Destination::progress));
    m_navigate->addSeparator();
    addNavigate(Item::newTask, tr("New task"), QKeySequence(Qt::CTRL | Qt::Key_N), [&nav] {
        nav.select(Destination::tasks);
        nav.focusNewTask();
    });
    addNavigate(Item::search, tr("Search everything"), QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        if (m_callbacks.toggleSearch)
            m_callbacks.toggleSearch();
    });
    addNavigate(Item::deskDisplay, tr("Desk display"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
        if (m_callbacks.toggleDeskDisplay)
            m_callbacks.toggleDeskDisplay();
    });
    addNavigate(Item::settings, tr("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma),
        [this] { m_center.post(notificationName::openSettings); });
    addNavigate(Item::startOrPause, tr("Start focus"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] {
        if (m_callbacks.startOrPause)
            m_callbacks.startOrPause();
    });
    // A menu about to open shows the state of this moment even if a change was not announced.
    connect(m_navigate, &QMenu::aboutToShow, this, &AppMenus::refresh);
    connect(m_appMenu, &QMenu::aboutToShow, this, &AppMenus::refresh);
    refresh();
}

QAction* AppMenus::addNavigate(Item item, const QString& title, const QKeySequence& keys, std::function<void()> run)
{
    QAction* a = m_navigate->addAction(title);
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
    default:
        return tr("Check for Updates…");
    }
}

void AppMenus::refresh()
{
    const bool accessible = m_callbacks.navigation.accessible();
    for (QAction* a : std::as_const(m_items))
        a->setEnabled(accessible);
    const bool running = m_callbacks.isRunning && m_callbacks.isRunning();
    action(Item::startOrPause)->setText(running ? tr("Pause focus") : tr("Start focus"));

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
