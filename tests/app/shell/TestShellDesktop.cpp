// The main window as a desktop app: Space on the Focus screen wherever the
// last click went, the account menu inside the window, the idle Focus screen without scrolling,
// and the sync time in hours and minutes.
#include "AccountFooter.h"
#include "AccountMenuPopup.h"
#include "AccountMenuRow.h"
#include "AppWindow.h"
#include "MainWindowView.h"
#include "ShellFixture.h"
#include "SidebarView.h"
#include "TopHeaderView.h"
#include "focus/ActiveTaskPill.h"
#include "focus/FocusView.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

struct Window {
    ShellFixture fixture;
    std::unique_ptr<KavoriApp> app;
    MainWindowView* main = nullptr;

    explicit Window(QSize size = QSize(1120, 740))
    {
        app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
        app->session().enterSamplePreview();
        AppWindow& window = app->window();
        window.resize(size);
        window.show();
        window.activateWindow();
        main = qobject_cast<MainWindowView*>(window.contentWidget());
    }

    FocusView* focusScreen() const { return qobject_cast<FocusView*>(main->detailScreen()); }
    Workspace& ws() const { return app->workspace(); }
};

bool insideFocusScreen(FocusView* screen)
{
    QWidget* focused = QApplication::focusWidget();
    return focused && (focused == screen || screen->isAncestorOf(focused));
}

} // namespace

class TestShellDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spaceStartsAndPausesAfterAnyIconButton_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* button : { "none", "hide sidebar", "show sidebar", "end round", "reset", "destination" })
            QTest::newRow(button) << QString::fromLatin1(button);
    }

    void spaceStartsAndPausesAfterAnyIconButton()
    {
        QFETCH(QString, button);
        Window w;
        QVERIFY(w.main);
        QVERIFY(QTest::qWaitForWindowActive(&w.app->window()));
        w.app->navigation().setSelectedTab(Destination::focus);
        FocusView* screen = w.focusScreen();
        QVERIFY(screen);
        // Activating the window put the keyboard in the screen's content.
        QTRY_VERIFY(insideFocusScreen(screen));

        if (button == u"hide sidebar") {
            QTest::mouseClick(w.main->sidebar()->hideButton(), Qt::LeftButton);
            QVERIFY(!w.main->sidebarVisible());
        } else if (button == u"show sidebar") {
            w.main->setSidebarVisible(false);
            QTest::mouseClick(w.main->header()->showSidebarButton(), Qt::LeftButton);
            QVERIFY(w.main->sidebarVisible());
        } else if (button == u"end round" || button == u"reset") {
            // A round under way shows both; the keyboard reaches them with Tab.
            w.ws().start(std::nullopt);
            w.ws().pause();
            KavoriButton* target = button == u"end round" ? screen->endButton() : screen->resetButton();
            QVERIFY(target->isVisible());
            target->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), target);
        } else if (button == u"destination") {
            w.app->navigation().setSelectedTab(Destination::tasks);
            w.app->navigation().setSelectedTab(Destination::focus);
            screen = w.focusScreen();
            QVERIFY(insideFocusScreen(screen));
        }
        QVERIFY2(insideFocusScreen(screen),
            qPrintable(
                QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing"));

        const bool before = w.ws().running();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w.ws().running(), !before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w.ws().running(), before);
        // Space never pressed the button that had the keyboard.
        QVERIFY(!w.ws().completedDraft());
        QVERIFY(w.ws().midSession());
    }

    void accountMenuStaysInsideTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize(1120, 740);
        QTest::newRow("smallest size") << QSize(860, 580);
    }

    void accountMenuStaysInsideTheWindow()
    {
        QFETCH(QSize, size);
        Window w(size);
        QVERIFY(QTest::qWaitForWindowExposed(&w.app->window()));
        QTest::mouseClick(w.main->sidebar()->footer()->accountButton(), Qt::LeftButton);
        AccountMenuPopup* menu = w.main->accountMenu();
        QTRY_VERIFY(menu->isVisible());
        const QRect closed(menu->mapTo(w.main, QPoint(0, 0)), menu->size());
        QVERIFY(w.main->rect().contains(closed));

        QTest::mouseClick(menu->languageRow(), Qt::LeftButton);
        QVERIFY(menu->showsLanguageList());
        const QRect open(menu->mapTo(w.main, QPoint(0, 0)), menu->size());
        QVERIFY(open.height() > closed.height());
        QVERIFY2(w.main->rect().contains(open),
            qPrintable(QStringLiteral("%1,%2 %3×%4 in %5×%6")
                           .arg(open.x())
                           .arg(open.y())
                           .arg(open.width())
                           .arg(open.height())
                           .arg(w.main->width())
                           .arg(w.main->height())));
        // It grew upward: its bottom edge stays above the account footer.
        QCOMPARE(open.bottom(), closed.bottom());
        // Every language is reachable inside the window.
        for (QAbstractButton* language : menu->languageButtons())
            QVERIFY(language->isVisibleTo(menu));

        QTest::mouseClick(menu->languageRow(), Qt::LeftButton);
        const QRect closedAgain(menu->mapTo(w.main, QPoint(0, 0)), menu->size());
        QCOMPARE(closedAgain, closed);
    }

    void idleFocusScreenFitsTheDefaultWindow()
    {
        Window w;
        // The menu strip the program puts above the content takes its share of the height.
        auto* menuBar = new QMenuBar(&w.app->window());
        menuBar->addMenu(QStringLiteral("Kavori"));
        w.app->window().layout()->setMenuBar(menuBar);
        QVERIFY(QTest::qWaitForWindowExposed(&w.app->window()));
        w.app->navigation().setSelectedTab(Destination::focus);
        FocusView* screen = w.focusScreen();
        QVERIFY(screen);
        QVERIFY(w.ws().activeTask());
        w.ws().setLastReceipt(QStringLiteral("Session saved · 25 min"));
        QVERIFY(screen->receiptLabel()->isVisible());
        QVERIFY(screen->taskPill()->isVisible());
        auto* scroll = screen->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // Laid out for real: the viewport holds the whole column, the receipt included.
        QTest::qWait(100);
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        const QRect receipt(
            screen->receiptLabel()->mapTo(scroll->viewport(), QPoint(0, 0)), screen->receiptLabel()->size());
        QVERIFY(scroll->viewport()->rect().contains(receipt));
    }

    void syncTimeShowsHoursAndMinutes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C locale (its short form has seconds)") << QLocale::c() << "14:05";
        QTest::newRow("English (US)") << QLocale(QLocale::English, QLocale::UnitedStates) << "2:05 PM";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "14:05";
        QTest::newRow("Finnish (dot separator)") << QLocale(QLocale::Finnish, QLocale::Finland) << "14.05";
    }

    void syncTimeShowsHoursAndMinutes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(AccountFooter::hoursAndMinutes(QTime(14, 5, 37), locale), expected);
    }
};

QTEST_MAIN(TestShellDesktop)
#include "TestShellDesktop.moc"
