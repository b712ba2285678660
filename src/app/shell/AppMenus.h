#pragma once

#include "ShellNavigation.h"
#include "core/updater/UpdateState.h"

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace kavori {

class NotificationCenter;

// The application's menus: the "Kavori" menu with the update item and Quit, and the "Navigate"
// menu with the keyboard shortcuts for destinations, the new-task field, search, the desk
// display, settings and the timer (start, pause and end a round). Titles and enabled states follow refresh(); every
// navigate action checks the access again, so a stale menu changes nothing while signed out or locked.
class AppMenus : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        ShellNavigation navigation;
        std::function<void()> toggleSearch;
        std::function<void()> toggleDeskDisplay;
        std::function<bool()> isRunning;
        std::function<void()> startOrPause;
        // Whether a round is under way (running or paused), and ending it as the End button does.
        std::function<bool()> isMidSession;
        std::function<void()> endRound;
        std::function<UpdateState()> updaterState;
        // "Check for Updates…": the application awaits the check, then shows the alert when the
        // main window cannot show the result.
        std::function<void()> checkForUpdates;
        std::function<void(const QString& version)> restartToUpdate;
        std::function<void()> quit;
    };

    enum class Item {
        today,
        focus,
        tasks,
        notes,
        progress,
        newTask,
        search,
        deskDisplay,
        settings,
        startOrPause,
        endRound
    };

    AppMenus(QMenuBar* menuBar, Callbacks callbacks, NotificationCenter& center, QObject* parent = nullptr);

    static QString checkUpdatesMenuTitle(const UpdateState& state);

    QMenu* applicationMenu() const { return m_appMenu; }
    QMenu* navigateMenu() const { return m_navigate; }
    QAction* updateAction() const { return m_update; }
    QAction* action(Item item) const;

    // Recomputes titles and enabled states from the access, the timer and the updater.
    void refresh();
    // Sets every title again in the current interface language.
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addNavigate(Item item, const QKeySequence& keys, std::function<void()> run);

    Callbacks m_callbacks;
    NotificationCenter& m_center;
    QMenuBar* m_menuBar;
    QMenu* m_appMenu = nullptr;
    QAction* m_quit = nullptr;
    QMenu* m_navigate = nullptr;
    QAction* m_update = nullptr;
    QHash<int, QAction*> m_items;
};

} // namespace kavori
