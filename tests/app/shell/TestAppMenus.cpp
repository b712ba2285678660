/*
 * Drives the application's menus and the update alerts and checks what they show and do.
 * MenuFixture puts an AppMenus on a shown window and gives it callbacks that answer from plain
 * fields or write a word to the shell recorder's log. A menu test typically sets a field, calls
 * refresh(), sends keys or triggers an action, then compares the whole log, so a missing, extra or
 * misordered call fails. The alert tests need no window: they ask UpdateAlerts for a box and read
 * its texts and buttons. The last test lays out and paints a shortcut to check its reading
 * direction.
 */
#include "ShellRecorder.h"
#include "app/shell/AppMenus.h"
#include "app/shell/NotificationCenter.h"
#include "app/shell/UpdateAlerts.h"
#include "app/ui/ApplicationStyle.h"
#include "app/ui/PlatformTexts.h"
#include "tests/app/ui/CountingPaintDevice.h"
#include "tests/app/ui/PseudoTranslator.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

using namespace kavori;
using namespace kavori::test;

// QTest's data tables carry their values in QVariant, so the meta-type system must know this type
// before addColumn and QFETCH use it. The macro has to stand at global scope, outside the
// namespaces.
Q_DECLARE_METATYPE(kavori::UpdateState)

namespace {

// A window with the application's menus on a recorded shell.
struct MenuFixture {
    // The order of the members matters: they are destroyed from last to first, so the window goes
    // while the recorder and the flags that the callbacks reach through this still exist.
    ShellRecorder shell;
    // The two flags are what isRunning and isMidSession answer. Setting one tells the menus
    // nothing by itself, so a test calls refresh() afterwards.
    bool running = false;
    bool midSession = false;
    // Handed out by value on each updaterState call; a test replaces it and then calls refresh().
    UpdateState updater;
    QMainWindow window;
    // The fixture does not delete this itself; the constructor passes the window along as the last
    // argument.
    AppMenus* menus;

    MenuFixture()
    {
        AppMenus::Callbacks c;
        c.navigation = shell.navigation();
        c.toggleSearch = [this] { shell.log << QStringLiteral("toggleSearch"); };
        c.toggleDeskDisplay = [this] { shell.log << QStringLiteral("toggleDesk"); };
        c.isRunning = [this] { return running; };
        c.startOrPause = [this] { shell.log << QStringLiteral("startOrPause"); };
        c.isMidSession = [this] { return midSession; };
        c.endRound = [this] { shell.log << QStringLiteral("endRound"); };
        c.updaterState = [this] { return updater; };
        c.checkForUpdates = [this] { shell.log << QStringLiteral("check"); };
        // The version goes into the log entry, so a test sees which one would be installed:
        // "1.3.0" gives "restart:1.3.0".
        c.restartToUpdate = [this](const QString& v) { shell.log << QStringLiteral("restart:") + v; };
        c.quit = [this] { shell.log << QStringLiteral("quit"); };
        menus = new AppMenus(window.menuBar(), c, shell.center, &window);
        // Gives the tests a widget inside the window to send keys to, so a shortcut must work from
        // the window's content with the menu closed. The window takes ownership of it.
        window.setCentralWidget(new QWidget);
        window.resize(800, 600);
        // Qt fires a window's shortcuts while that window is active, so the constructor waits for
        // it after showing. The result of the wait is dropped: the test goes on and its own
        // comparisons decide.
        window.show();
        (void)QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the table for the one
// named before the suffix. Each menu test builds its own MenuFixture, so no log or flag carries
// over from one test or row to the next.
class TestAppMenus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void navigateMenu()
    {
        MenuFixture f;
        QStringList titles;
        // Each entry becomes its title, a space and its shortcut in Qt's portable text form, which
        // does not vary with the platform. A separator becomes a dash, so its place is checked
        // too.
        for (QAction* a : f.menus->navigateMenu()->actions())
            titles << (a->isSeparator() ? QStringLiteral("—")
                                        : a->text() + QLatin1Char(' ') + a->shortcut().toString());
        // The order is part of the check. "End round " keeps its trailing space because the entry
        // has no shortcut to follow the title.
        QCOMPARE(titles,
            (QStringList { "Today Ctrl+1", "Focus Ctrl+2", "Tasks Ctrl+3", "Notes Ctrl+4", "Progress Ctrl+5", "—",
                "New task Ctrl+N", "Search everything Ctrl+K", "Desk display Ctrl+D", "Settings… Ctrl+,",
                "Start focus Ctrl+Shift+P", "End round " }));
    }

    // Each row pairs one key combination with the full log it must leave. Ctrl+N needs two steps
    // in this order: the Tasks tab first, then the focus on its new-task field.
    void shortcuts_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Ctrl+1") << QKeyCombination(Qt::ControlModifier, Qt::Key_1) << QStringList { "tab:today" };
        QTest::newRow("Ctrl+2") << QKeyCombination(Qt::ControlModifier, Qt::Key_2) << QStringList { "tab:focus" };
        QTest::newRow("Ctrl+3") << QKeyCombination(Qt::ControlModifier, Qt::Key_3) << QStringList { "tab:tasks" };
        QTest::newRow("Ctrl+4") << QKeyCombination(Qt::ControlModifier, Qt::Key_4) << QStringList { "tab:notes" };
        QTest::newRow("Ctrl+5") << QKeyCombination(Qt::ControlModifier, Qt::Key_5) << QStringList { "tab:progress" };
        QTest::newRow("Ctrl+N") << QKeyCombination(Qt::ControlModifier, Qt::Key_N)
                                << QStringList { "tab:tasks", "focusNewTask" };
        QTest::newRow("Ctrl+K") << QKeyCombination(Qt::ControlModifier, Qt::Key_K) << QStringList { "toggleSearch" };
        QTest::newRow("Ctrl+D") << QKeyCombination(Qt::ControlModifier, Qt::Key_D) << QStringList { "toggleDesk" };
        // Settings is logged with "post:", unlike the tabs, so this row also fixes by which route
        // of the shell the request goes out.
        QTest::newRow("Ctrl+,") << QKeyCombination(Qt::ControlModifier, Qt::Key_Comma)
                                << QStringList { "post:openSettings" };
        QTest::newRow("Ctrl+Shift+P") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P)
                                      << QStringList { "startOrPause" };
    }

    void shortcuts()
    {
        QFETCH(QKeyCombination, keys);
        QFETCH(QStringList, expected);
        MenuFixture f;
        // No menu is open here, so the key has to be found as a shortcut of the window. Two
        // enabled actions sharing the key would make it ambiguous to Qt and neither would run,
        // which leaves the log short.
        QTest::keyClick(f.window.centralWidget(), keys.key(), keys.keyboardModifiers());
        QCOMPARE(f.shell.log, expected);
        // Twice in a row works twice: Ctrl+N with Tasks shown focuses the field again.
        f.shell.log.clear();
        QTest::keyClick(f.window.centralWidget(), keys.key(), keys.keyboardModifiers());
        QCOMPARE(f.shell.log, expected);
    }

    // Checks two separate guards: refresh() turns the entries off once the shell is not
    // accessible, and an entry that is still enabled must do nothing when it is picked.
    void lockedMenuDoesNothing()
    {
        MenuFixture f;
        f.shell.accessible = false;
        f.menus->refresh();
        for (QAction* a : f.menus->navigateMenu()->actions())
            QVERIFY(a->isSeparator() || !a->isEnabled());
        // A stale menu: enabled from before the lock, still changes nothing.
        f.menus->action(AppMenus::Item::today)->setEnabled(true);
        // Qt ignores trigger() on a disabled action. Enabling it first lets the call through to
        // the code behind the entry, which then has to look at the access itself.
        f.menus->action(AppMenus::Item::today)->trigger();
        f.menus->action(AppMenus::Item::settings)->setEnabled(true);
        f.menus->action(AppMenus::Item::settings)->trigger();
        QVERIFY(f.shell.log.isEmpty());
        // The update item works signed out.
        QVERIFY(f.menus->updateAction()->isEnabled());
        // The lock is still on at this point, so the single "check" comes from the update item
        // alone.
        f.menus->updateAction()->trigger();
        QCOMPARE(f.shell.log, QStringList { "check" });
    }

    void keyboardThroughTheMenu()
    {
        MenuFixture f;
        // Alt+N opens "Navigate" on its first entry; Down twice reaches "Tasks"; Return picks it.
        QTest::keyClick(f.window.centralWidget(), Qt::Key_N, Qt::AltModifier);
        // A popup opens through the event loop, so the test polls for it instead of checking once.
        QTRY_VERIFY(f.menus->navigateMenu()->isVisible());
        QMenu* menu = f.menus->navigateMenu();
        // The two Down presses below count from this entry: Today, Focus, Tasks. Without a known
        // start they could end elsewhere.
        QCOMPARE(menu->activeAction(), f.menus->action(AppMenus::Item::today));
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), f.menus->action(AppMenus::Item::tasks));
        QTest::keyClick(menu, Qt::Key_Return);
        // Comparing the whole log shows that passing over Today and Focus on the way picked
        // neither of them.
        QTRY_COMPARE(f.shell.log, QStringList { "tab:tasks" });
        QTRY_VERIFY(!menu->isVisible());
    }

    // The title is computed from isRunning on refresh(): the same action reads "Start focus" while
    // the flag is false and "Pause focus" once it is true.
    void startPauseTitleFollowsTheTimer()
    {
        MenuFixture f;
        QCOMPARE(f.menus->action(AppMenus::Item::startOrPause)->text(), QStringLiteral("Start focus"));
        f.running = true;
        f.menus->refresh();
        QCOMPARE(f.menus->action(AppMenus::Item::startOrPause)->text(), QStringLiteral("Pause focus"));
    }

    // "End round" is there only while a round is under way, and the keyboard reaches it through
    // the menu.
    void endRoundFollowsTheRound()
    {
        MenuFixture f;
        // The pointer is kept across the refreshes below, so this test relies on refresh()
        // changing the action in place and not making a new one.
        QAction* end = f.menus->action(AppMenus::Item::endRound);
        QVERIFY(!end->isEnabled());
        end->trigger();
        QVERIFY(f.shell.log.isEmpty());

        f.midSession = true;
        f.menus->refresh();
        QVERIFY(end->isEnabled());
        // Alt+N opens the menu on its first entry; Up wraps round to the last.
        QTest::keyClick(f.window.centralWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(f.menus->navigateMenu()->isVisible());
        QMenu* menu = f.menus->navigateMenu();
        // This reaches "End round" because it is the last entry of the menu, as navigateMenu()
        // fixes. An entry added after it would be selected here instead.
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), end);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_COMPARE(f.shell.log, QStringList { "endRound" });

        // Signed out or locked, the entry is off like the others.
        f.shell.log.clear();
        // midSession stays true, so the lost access is the one reason left for the entry to go
        // off.
        f.shell.accessible = false;
        f.menus->refresh();
        QVERIFY(!end->isEnabled());
        end->setEnabled(true); // a stale menu
        end->trigger();
        QVERIFY(f.shell.log.isEmpty());
    }

    // A language chosen while the app runs renames the menus and their entries, and back.
    void menusFollowTheLanguage()
    {
        MenuFixture f;
        f.running = true;
        f.menus->refresh();
        // Reads the menu bar afresh on each call: each menu's title followed by its entries,
        // without separators, which have no text to translate. Each action on the bar must have a
        // submenu, since menu() is used unchecked.
        const auto titles = [&f] {
            QStringList out;
            for (QAction* menu : f.window.menuBar()->actions()) {
                out << menu->text();
                for (QAction* a : menu->menu()->actions()) {
                    if (!a->isSeparator())
                        out << a->text();
                }
            }
            return out;
        };
        // Taken while running is true, so the list holds "Pause focus" and the translated list is
        // compared in that same state.
        const QStringList english = titles();
        QVERIFY(english.contains(QStringLiteral("Quit Kavori")));
        QVERIFY(english.contains(QStringLiteral("Pause focus")));

        PseudoTranslator pseudo;
        // Qt passes the change of language to the windows as posted events, so the new titles come
        // with a later turn of the event loop. That is why the comparisons after installing and
        // removing the translator are retried.
        QCoreApplication::installTranslator(&pseudo);
        QStringList wrapped;
        // The expected list is made from the English one, title by title in the same order. A
        // title that skips translation stays unwrapped and fails the comparison.
        for (const QString& t : english)
            wrapped << PseudoTranslator::wrap(t);
        QTRY_COMPARE(titles(), wrapped);
        // The state still decides the title in the new language.
        f.running = false;
        f.menus->refresh();
        QCOMPARE(f.menus->action(AppMenus::Item::startOrPause)->text(), PseudoTranslator::wrap("Start focus"));

        QCoreApplication::removeTranslator(&pseudo);
        // "Quit Kavori" appears unwrapped only when the menus are back in English, which makes it
        // the sign to wait for.
        QTRY_VERIFY(titles().contains(QStringLiteral("Quit Kavori")));
        // No refresh() follows the removal: renaming alone has to keep the title for the current
        // state, with running still false.
        QCOMPARE(f.menus->action(AppMenus::Item::startOrPause)->text(), QStringLiteral("Start focus"));
        // The titles are joined so that one check covers them together.
        QVERIFY(!PseudoTranslator::isWrapped(titles().join(QLatin1Char(' '))));
    }

    // The onTrigger column is the log after the action has been enabled by force, so for the two
    // busy states it is empty although a click got through.
    void updateItem_data()
    {
        QTest::addColumn<UpdateState>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("onTrigger");
        QTest::newRow("idle") << UpdateState::idle() << "Check for Updates…" << true << QStringList { "check" };
        QTest::newRow("up to date") << UpdateState::upToDate("1.2.0") << "Check for Updates…" << true
                                    << QStringList { "check" };
        QTest::newRow("failed") << UpdateState::failed("x") << "Check for Updates…" << true << QStringList { "check" };
        QTest::newRow("checking") << UpdateState::checking() << "Checking for Updates…" << false << QStringList {};
        QTest::newRow("downloading") << UpdateState::downloading("1.3.0") << "Downloading Update…" << false
                                     << QStringList {};
        // The title puts a "v" before the version, while the callback gets the bare "1.3.0".
        QTest::newRow("ready") << UpdateState::readyToRestart("1.3.0", {}, {}) << "Restart to Update (v1.3.0)…" << true
                               << QStringList { "restart:1.3.0" };
        // A version from the feed is shown as it is, not read as a mnemonic.
        QTest::newRow("ampersand") << UpdateState::readyToRestart("1&2", {}, {}) << "Restart to Update (v1&&2)…" << true
                                   << QStringList { "restart:1&2" };
    }

    void updateItem()
    {
        QFETCH(UpdateState, state);
        QFETCH(QString, title);
        QFETCH(bool, enabled);
        QFETCH(QStringList, onTrigger);
        MenuFixture f;
        // The state has to be in place before refresh(), which is when the item's title and
        // enabled flag are brought up to date.
        f.updater = state;
        f.menus->refresh();
        QCOMPARE(f.menus->updateAction()->text(), title);
        QCOMPARE(f.menus->updateAction()->isEnabled(), enabled);
        // Stands for a click on an item that is out of date. With "checking" the action was off;
        // enabled here and triggered, it must still leave the log empty, while "ready" must log
        // "restart:1.3.0".
        f.menus->updateAction()->setEnabled(true);
        f.menus->updateAction()->trigger();
        QCOMPARE(f.shell.log, onTrigger);
    }

    // The first entry of the buttons column is also the expected default button. The two "ready"
    // rows show the choice of the smaller text: notes are joined with line breaks, and an empty
    // list gives a general sentence instead.
    void updaterAlerts_data()
    {
        QTest::addColumn<UpdateState>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("failed") << UpdateState::failed("<b>disk full</b>") << "Couldn’t Update Kavori"
                                << "<b>disk full</b>" << QStringList { "OK" };
        QTest::newRow("ready with notes") << UpdateState::readyToRestart("2.0.0", { "Faster sync", "New dial" }, {})
                                          << "Kavori v2.0.0 is ready to install"
                                          << "Faster sync\nNew dial" << QStringList { "Restart to Update", "Later" };
        QTest::newRow("ready without notes")
            << UpdateState::readyToRestart("2.0.0", {}, {}) << "Kavori v2.0.0 is ready to install"
            << "Restart Kavori to finish installing the update." << QStringList { "Restart to Update", "Later" };
        QTest::newRow("up to date") << UpdateState::upToDate("1.4.1") << "Kavori is up to date"
                                    << "You’re running Kavori v1.4.1, the latest available version."
                                    << QStringList { "OK" };
    }

    void updaterAlerts()
    {
        QFETCH(UpdateState, state);
        QFETCH(QString, message);
        QFETCH(QString, informative);
        QFETCH(QStringList, buttons);
        // The box is built but not shown, so nothing waits for a click and its properties can be
        // read directly.
        const auto box = UpdateAlerts::makeUpdaterAlert(state);
        QVERIFY(box);
        QCOMPARE(box->text(), message);
        QCOMPARE(box->informativeText(), informative);
        // An error text or release note may hold markup. As plain text, "<b>disk full</b>" shows
        // its tags as typed.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QStringList shown;
        for (QAbstractButton* b : box->buttons())
            shown << b->text();
        // The order in which a message box lists its buttons is not under test, so both lists are
        // sorted before comparing. The sorting is done on a copy because the unsorted list still
        // names the default button below.
        shown.sort();
        QStringList sortedButtons = buttons;
        sortedButtons.sort();
        QCOMPARE(shown, sortedButtons);
        QCOMPARE(box->defaultButton()->text(), buttons.first());
    }

    // States with nothing to report give an empty result, so a caller has to check for it. Up to
    // date has the same menu title as idle, yet it does get a box.
    void noAlertWhileBusyOrIdle()
    {
        QVERIFY(!UpdateAlerts::makeUpdaterAlert(UpdateState::idle()));
        QVERIFY(!UpdateAlerts::makeUpdaterAlert(UpdateState::checking()));
        QVERIFY(!UpdateAlerts::makeUpdaterAlert(UpdateState::downloading("2.0.0")));
    }

    // The bare version goes in and the text adds the "v". Restarting stays the default button even
    // though a round is running, and the warning icon marks the difference.
    void restartConfirmation()
    {
        const auto box = UpdateAlerts::makeRestartConfirmation(QStringLiteral("2.0.0"));
        QCOMPARE(box->text(), QStringLiteral("A focus round is currently running"));
        QCOMPARE(box->informativeText(), QStringLiteral("Restart Kavori now to install v2.0.0?"));
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Restart to Update"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
    }

    // Right to left, a menu's shortcut column still reads "Ctrl+," left to right, not
    // ",+Ctrl": the style hands it on set to read left to right, and so set a right-to-left
    // line lays "Ctrl" before the comma.
    void shortcutsReadLeftToRightInEitherDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("right to left") << Qt::RightToLeft;
        QTest::newRow("left to right") << Qt::LeftToRight;
    }
    void shortcutsReadLeftToRightInEitherDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        // The native form is the text to look for in the painted menu at the end of this test.
        const QString keys = QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText);
        const QString marked = PlatformTexts::readLeftToRight(keys);
        QTextLayout layout(marked, QFont());
        QTextOption option;
        // Sets the direction of the paragraph outright, so it is not worked out from the letters
        // in the text.
        option.setTextDirection(direction);
        layout.setTextOption(option);
        // Positions can be read from a line only after it has been created and given a width
        // between beginLayout() and endLayout().
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(400);
        layout.endLayout();
        // The marked text may have invisible characters around the keys, so both positions are
        // searched for and not taken from the unmarked string.
        const int control = int(marked.indexOf(keys.at(0)));
        const int comma = int(marked.lastIndexOf(u','));
        // A smaller x is further left, whatever the direction of the paragraph, so this one
        // comparison serves both rows.
        QVERIFY2(line.cursorToX(control) < line.cursorToX(comma),
            qPrintable(QStringLiteral("%1 at %2, comma at %3")
                           .arg(keys)
                           .arg(line.cursorToX(control))
                           .arg(line.cursorToX(comma))));
        if (direction == Qt::RightToLeft) {
            // Unmarked, the same line would put the comma first.
            QTextLayout plain(keys, QFont());
            plain.setTextOption(option);
            plain.beginLayout();
            QTextLine plainLine = plain.createLine();
            plainLine.setLineWidth(400);
            plain.endLayout();
            // The counter-check: the "+" and the comma have no direction of their own and at the
            // end of the line follow the paragraph, which gives ",+Ctrl". It shows that the
            // marking makes the difference above. Here index 0 is the first key, as nothing stands
            // before it.
            QVERIFY(plainLine.cursorToX(0) > plainLine.cursorToX(int(keys.lastIndexOf(u','))));
        }

        // Declared before the menu so that it outlives it: setStyle() does not take ownership.
        ApplicationStyle style;
        QMenu menu;
        menu.setStyle(&style);
        menu.setLayoutDirection(direction);
        QAction* action = menu.addAction(QStringLiteral("الإعدادات"));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
        // The menu is not shown, so it needs its size set here before the paint device is made to
        // match.
        menu.adjustSize();
        CountingPaintDevice device(menu.size());
        menu.render(&device);
        // The device records the strings drawn on it. Right to left, the marked form must be among
        // them; left to right, the keys must be drawn as they are. On failure the message lists
        // what was drawn.
        QVERIFY2(device.engine.drawnTexts.contains(direction == Qt::RightToLeft ? marked : keys),
            qPrintable(device.engine.drawnTexts.join(u'|')));
    }
};

// Makes the application object the widgets need and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAppMenus)
#include "TestAppMenus.moc"
