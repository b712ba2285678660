// The main window's overlays hold the keyboard: what is typed while the settings card or a sheet
// is up reaches it and nothing behind it, Tab stays inside, Escape closes and focus returns.
#include "ShellFixture.h"
#include "app/help/HelpSheetView.h"
#include "app/notes/library/NewNotebookSheet.h"
#include "app/notes/library/NotesView.h"
#include "app/planning/tools/ExamEditorSheet.h"
#include "app/planning/tools/TaskImportSheet.h"
#include "app/settings/SettingsPanel.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AccountMenuRow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/NotificationCenter.h"
#include "app/shell/PlaceholderScreen.h"
#include "app/shell/SidebarActionRow.h"
#include "app/shell/SidebarNavRow.h"
#include "app/shell/SidebarView.h"
#include "app/shell/SignedInDevicesSheet.h"
#include "app/tasks/TasksView.h"
#include "app/ui/KavoriButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Types as a user does: each key goes to whatever holds the focus at that moment, and the
// event loop runs between keys (panes redraw between keystrokes).
void typeIntoFocus(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, c.toLatin1());
        QTest::qWait(5);
    }
}

// Whether the keyboard focus is on root or inside it.
bool focusIn(const QWidget* root)
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == root || root->isAncestorOf(focused));
}

void pressInFocus(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
    QTest::qWait(5);
}

struct Window {
    ShellFixture fixture;
    std::unique_ptr<KavoriApp> app;
    std::unique_ptr<MainWindowView> view;

    explicit Window(QSize size = QSize(1120, 760))
    {
        app = fixture.make(WorkspaceSnapshot {}, testUser());
        view = std::make_unique<MainWindowView>(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        view->resize(size);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }

    SettingsPanel* settings() const { return view->findChild<SettingsPanel*>(); }
};

} // namespace

class TestOverlayModality : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingsCardTakesTheKeyboard()
    {
        Window w;
        // The Tasks screen with its quick-add field focused: a stray Return there adds a task.
        w.view->sidebar()->newTaskRow()->click();
        auto* tasks = qobject_cast<TasksView*>(w.view->detailScreen());
        QVERIFY(tasks);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tasks->quickAddField()));
        const size_t tasksBefore = w.app->workspace().data().tasks.size();

        // A window-wide shortcut of the screen behind, which must stay quiet while the card is up.
        QShortcut behind(QKeySequence(Qt::CTRL | Qt::Key_J), tasks);
        behind.setContext(Qt::WindowShortcut);
        QSignalSpy fired(&behind, &QShortcut::activated);

        w.view->setShowSettingsModal(true);
        SettingsPanel* panel = w.settings();
        QVERIFY(panel);
        QTRY_VERIFY(focusIn(panel));
        // The screens behind keep their look under the dim.
        QVERIFY(w.view->sidebar()->isEnabled() && tasks->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(fired.size(), 0);
        // The card is the panel itself, framed as drawn: no stray title above it.
        QVERIFY(w.view->findChildren<PlaceholderScreen*>().isEmpty());
        QCOMPARE(w.view->settingsPanel()->size(), QSize(780, 560));
        QCOMPARE(panel->geometry(), w.view->settingsPanel()->rect().adjusted(1, 1, -1, -1));

        // Into the display-name field by mouse, then typed key by key, Return included.
        QLineEdit* name = nullptr;
        QTRY_VERIFY((name = [&]() -> QLineEdit* {
            for (QLineEdit* field : panel->findChildren<QLineEdit*>())
                if (field->accessibleName() == QLatin1String("Display name") && field->isVisible())
                    return field;
            return nullptr;
        }()));
        QTest::mouseClick(name, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name));
        name->selectAll();
        typeIntoFocus(QStringLiteral("Grace Hopper"));
        pressInFocus(Qt::Key_Return);
        QCOMPARE(panel->state().draftName, QStringLiteral("Grace Hopper"));
        QCOMPARE(w.app->workspace().data().tasks.size(), tasksBefore);
        QVERIFY(tasks->quickAddField()->text().isEmpty());

        // Tab and Shift+Tab go round inside the card.
        for (int i = 0; i < 30; ++i) {
            pressInFocus(i % 3 == 2 ? Qt::Key_Backtab : Qt::Key_Tab);
            QVERIFY2(focusIn(panel),
                qPrintable(
                    QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus"));
        }

        // Escape from a text field closes the card, and focus goes back where it was.
        QTest::mouseClick(panel->searchField(), Qt::LeftButton);
        pressInFocus(Qt::Key_Escape);
        QTRY_VERIFY(!w.view->showSettingsModal());
        QTRY_VERIFY(!w.settings());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tasks->quickAddField()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(fired.size(), 1);
    }

    void screenSheetsHoldTheWindow_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("import tasks") << QStringLiteral("import");
        QTest::newRow("add exam") << QStringLiteral("exam");
        QTest::newRow("new notebook") << QStringLiteral("notebook");
    }

    // A sheet a screen lays over itself holds the window like Settings: a click on the sidebar
    // and a shortcut's move to another screen are held back, Tab goes round inside it, and what
    // was typed in it stays. Once it closes, both work again.
    void screenSheetsHoldTheWindow()
    {
        QFETCH(QString, sheet);
        Window w;
        const Destination home = sheet == QLatin1String("notebook") ? Destination::notes : Destination::tasks;
        w.app->navigation().setSelectedTab(home);
        QWidget* screen = w.view->detailScreen();
        QVERIFY(screen);
        QWidget* shown = nullptr;
        QWidget* field = nullptr;
        QWidget* cancel = nullptr;
        if (sheet == QLatin1String("notebook")) {
            auto* notes = qobject_cast<NotesView*>(screen);
            QVERIFY(notes);
            notes->state().setShowingNewNotebook(true);
            auto* s = notes->findChild<NewNotebookSheet*>();
            QVERIFY(s);
            shown = s;
            field = s->titleField();
            cancel = s->cancelButton();
        } else {
            auto* tasks = qobject_cast<TasksView*>(screen);
            QVERIFY(tasks);
            if (sheet == QLatin1String("import")) {
                tasks->showImportSheet();
                auto* s = tasks->findChild<TaskImportSheet*>();
                QVERIFY(s);
                shown = s;
                field = s->pasteEditor();
                cancel = s->cancelButton();
            } else {
                tasks->showExamSheet(QString());
                auto* s = tasks->findChild<ExamEditorSheet*>();
                QVERIFY(s);
                shown = s;
                field = s->titleField();
                cancel = s->cancelButton();
            }
        }
        QTRY_VERIFY(focusIn(shown));
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        typeIntoFocus(QStringLiteral("Biology"));
        const auto typed = [&] {
            if (auto* edit = qobject_cast<QLineEdit*>(field))
                return edit->text();
            return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
        };
        QCOMPARE(typed(), QStringLiteral("Biology"));

        SidebarNavRow* progress = w.view->sidebar()->navRows().at(int(Destination::progress));
        QTest::mouseClick(progress, Qt::LeftButton);
        QCOMPARE(w.app->navigation().selectedTab(), home);
        w.app->navigation().setSelectedTab(Destination::focus); // as Ctrl+2 does
        QCOMPARE(w.app->navigation().selectedTab(), home);
        QCOMPARE(w.view->detailScreen(), screen);
        QVERIFY(shown->isVisible());
        QCOMPARE(typed(), QStringLiteral("Biology"));

        cancel->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 24; ++i) {
            pressInFocus(i % 4 == 3 ? Qt::Key_Backtab : Qt::Key_Tab);
            QTRY_VERIFY2(focusIn(shown),
                qPrintable(
                    QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus"));
        }

        const QPointer<QWidget> closing(shown);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!closing || !closing->isVisible());
        QTest::mouseClick(progress, Qt::LeftButton);
        QTRY_COMPARE(w.app->navigation().selectedTab(), Destination::progress);
        QVERIFY(w.view->detailScreen() != screen);
    }

    // Letters typed the moment Settings opens (Ctrl+, from a screen whose field holds the keyboard)
    // search its tabs: its search field, the card's first control, takes them and nothing behind
    // does. Tab from there goes through the card's controls and round to the field again.
    void typingAsSettingsOpensSearches()
    {
        Window w;
        w.view->sidebar()->newTaskRow()->click();
        auto* tasks = qobject_cast<TasksView*>(w.view->detailScreen());
        QVERIFY(tasks);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tasks->quickAddField()));

        Q_EMIT NotificationCenter::defaultCenter().openSettings();
        QVERIFY(w.view->showSettingsModal());
        SettingsPanel* panel = w.settings();
        QVERIFY(panel);
        for (const QChar c : QStringLiteral("2fa"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(panel->searchField()->text(), QStringLiteral("2fa"));
        QCOMPARE(panel->state().selectedTab, SettingsTab::security);
        QVERIFY(tasks->quickAddField()->text().isEmpty());

        QList<QWidget*> stops;
        for (int i = 0; i < 200 && (stops.isEmpty() || QApplication::focusWidget() != panel->searchField()); ++i) {
            pressInFocus(Qt::Key_Tab);
            QVERIFY(focusIn(panel));
            stops << QApplication::focusWidget();
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->searchField()));
        QVERIFY2(stops.size() > 2, "Tab stops at the card's other controls on the way round");
        pressInFocus(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), stops.at(stops.size() - 2));
    }

    void closeButtonSaysHowToClose()
    {
        Window w;
        w.view->setShowSettingsModal(true);
        SettingsPanel* panel = w.settings();
        QVERIFY(panel);
        KavoriButton* close = nullptr;
        for (KavoriButton* b : panel->findChildren<KavoriButton*>())
            if (b->toolTip() == QStringLiteral("Close Settings (Esc)"))
                close = b;
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!w.view->showSettingsModal());
    }

    void accountMenuTakesTheKeyboardAndEscapeClosesIt()
    {
        Window w;
        QWidget* before = QApplication::focusWidget();
        QVERIFY(before);
        w.view->sidebar()->footer()->accountButton()->click();
        QTRY_VERIFY(focusIn(w.view->accountMenu()));
        pressInFocus(Qt::Key_Tab);
        QVERIFY(focusIn(w.view->accountMenu()));
        pressInFocus(Qt::Key_Escape);
        QVERIFY(!w.view->showAccountMenu());
        QTRY_COMPARE(QApplication::focusWidget(), before);
    }

    void sheetsFillTheirFrames_data()
    {
        QTest::addColumn<bool>("help");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("help, wide") << true << QSize(1120, 760);
        QTest::newRow("help, narrow") << true << QSize(900, 600);
        QTest::newRow("devices, wide") << false << QSize(1120, 760);
        QTest::newRow("devices, narrow") << false << QSize(900, 600);
    }
    void sheetsFillTheirFrames()
    {
        QFETCH(bool, help);
        QFETCH(QSize, windowSize);
        Window w(windowSize);
        QWidget* before = QApplication::focusWidget();
        if (help) {
            w.view->sidebar()->footer()->accountButton()->click();
            QTRY_VERIFY(focusIn(w.view->accountMenu()));
            w.view->accountMenu()->helpRow()->click();
        } else {
            w.view->sidebar()->footer()->devicesButton()->click();
        }
        QWidget* sheet = help ? static_cast<QWidget*>(w.view->findChild<HelpSheetView*>())
                              : w.view->findChild<SignedInDevicesSheet*>();
        QVERIFY(sheet);
        QVERIFY(w.view->findChildren<PlaceholderScreen*>().isEmpty());
        QWidget* frame = w.view->settingsPanel();
        // The sheet is the frame's whole content, inside the window.
        QCOMPARE(sheet->geometry(), frame->rect());
        QVERIFY(w.view->rect().contains(frame->geometry()));
        QTRY_VERIFY(focusIn(sheet));
        if (help) {
            // Its list takes the height under the search field and above "Done".
            auto* help = static_cast<HelpSheetView*>(sheet);
            QVERIFY(!help->cards().isEmpty());
            QTRY_VERIFY(help->cards().first()->isVisible());
        }
        // Typing stays in the sheet; Escape closes it and focus returns.
        typeIntoFocus(QStringLiteral("zz"));
        QCOMPARE(w.app->workspace().data().tasks.size(), size_t(0));
        pressInFocus(Qt::Key_Escape);
        QTRY_VERIFY(!w.view->showHelpSheet() && !w.view->showDevicesSheet());
        QTRY_VERIFY(QApplication::focusWidget() && w.view->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(
            w.view->detailScreen()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == before);
    }

    void openHelpFromSettingsShowsTheHelpSheet()
    {
        Window w;
        w.view->setShowSettingsModal(true);
        SettingsPanel* panel = w.settings();
        QVERIFY(panel);
        panel->state().selectTab(SettingsTab::desktopApp);
        KavoriButton* open = nullptr;
        QTRY_VERIFY((open = [&]() -> KavoriButton* {
            for (KavoriButton* b : panel->findChildren<KavoriButton*>())
                if (b->text() == QStringLiteral("Open Help…") && b->isVisible())
                    return b;
            return nullptr;
        }()));
        QTest::mouseClick(open, Qt::LeftButton);
        HelpSheetView* help = nullptr;
        QTRY_VERIFY((help = panel->findChild<HelpSheetView*>()) && help->isVisible());
        QCOMPARE(help->language(), w.app->workspace().selectedLanguage());
        QVERIFY(!help->topics().empty());
        help->doneButton()->click();
        QTRY_VERIFY(!panel->state().showHelp);
        QTRY_VERIFY(!panel->findChild<HelpSheetView*>());
        // The settings card stays open under it.
        QVERIFY(w.view->showSettingsModal());
    }

    void notebookPageRequests_data()
    {
        QTest::addColumn<QString>("notebookID");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("expected"); // -1: nothing is requested
        QTest::newRow("a page") << "nb-1" << 3 << 3;
        QTest::newRow("the first page") << "nb-1" << 0 << 0;
        QTest::newRow("negative") << "nb-1" << -4 << 0;
        QTest::newRow("no notebook") << "" << 2 << -1;
    }
    void notebookPageRequests()
    {
        QFETCH(QString, notebookID);
        QFETCH(int, page);
        QFETCH(int, expected);
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, testUser());
        MainWindowView view(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        // Read as the request is made, before the Notes screen takes (and clears) it.
        std::optional<int> asked;
        connect(&view, &MainWindowView::notebookRequested, this, [&] { asked = view.requestedNotebookPage(); });
        Q_EMIT NotificationCenter::defaultCenter().openNotebookPage(notebookID, page);
        QCOMPARE(asked.value_or(-1), expected);
    }
};

QTEST_MAIN(TestOverlayModality)
#include "TestOverlayModality.moc"
