// The main window as a desktop app: Space on the Focus screen wherever the
// last click went, the account menu inside the window, the idle Focus screen without scrolling,
// the sync time in hours and minutes, and the end of the desktop session quitting as Quit does.
#include "ShellFixture.h"
#include "app/focus/ActiveTaskPill.h"
#include "app/focus/FocusView.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AccountMenuRow.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarView.h"
#include "app/shell/TopHeaderView.h"
#include "app/today/NoteToSelfCard.h"
#include "app/today/NoteToSelfDraft.h"
#include "app/today/TodayView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriButton.h"
#include "core/platform/TerminationSignals.h"
#include "core/workspace/TodayCardKind.h"
#include "tests/app/ui/CountingPaintDevice.h"
#include "tests/support/WorkspaceProbe.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <csignal>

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

// The workspace file's saves as they go to disk, through to the file, with the signal raised in
// this process as the first save's temporary file is about to take its first bytes: a signal
// that comes in the middle of a save.
struct SignalMidSave {
    int signal = SIGTERM;
    std::atomic<bool> raised = false; // set on the saver's thread
    std::atomic<qint64> writtenAfter = 0; // bytes the save went on to write after the signal came
    std::vector<std::unique_ptr<QIODevice>> devices;

    class Device final : public QIODevice {
    public:
        Device(QIODevice& file, SignalMidSave& save)
            : m_file(file)
            , m_save(save)
        {
            open(QIODevice::WriteOnly);
        }
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 len) override
        {
            if (!m_save.raised) {
                m_save.raised = true;
                ::raise(m_save.signal);
            }
            const qint64 n = m_file.write(data, len);
            m_save.writtenAfter += std::max<qint64>(n, 0);
            return n;
        }

    private:
        QIODevice& m_file;
        SignalMidSave& m_save;
    };

    Workspace::WriteDevice device()
    {
        return [this](QIODevice& file) {
            devices.push_back(std::make_unique<Device>(file, *this));
            return devices.back().get();
        };
    }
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

    // The account menu in the interface language: the Settings shortcut in the desktop's words
    // of that language (also after a switch with the menu built), read left to right in
    // Arabic; the menu opens beside its footer (at the right, right to left); the chosen
    // language's check stands clear of its name.
    void accountMenuFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("control");
        QTest::newRow("English") << int(AppLanguage::en) << "Ctrl";
        QTest::newRow("German") << int(AppLanguage::de) << "Strg";
        QTest::newRow("Arabic") << int(AppLanguage::ar) << QString();
        QTest::newRow("Hindi") << int(AppLanguage::hi) << "Ctrl";
    }
    void accountMenuFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, control);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.app->window()));
        AccountMenuPopup* menu = w.main->accountMenu();
        QCOMPARE(menu->settingsRow()->trailingText(), std::optional<QString>(QStringLiteral("Ctrl+,")));
        w.ws().setSelectedLanguage(AppLanguage(language));
        const QString shortcut = QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText);
        if (!control.isEmpty())
            QCOMPARE(shortcut, control + QStringLiteral("+,"));
        QTRY_COMPARE(menu->settingsRow()->trailingText(), std::optional<QString>(shortcut));

        QTest::mouseClick(w.main->sidebar()->footer()->accountButton(), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        const QRect placed(menu->mapTo(w.main, QPoint(0, 0)), menu->size());
        const QRect footer(
            w.main->sidebar()->footer()->mapTo(w.main, QPoint(0, 0)), w.main->sidebar()->footer()->size());
        QVERIFY2(placed.left() <= footer.center().x() && footer.center().x() <= placed.right(),
            qPrintable(QStringLiteral("menu %1…%2, footer %3…%4")
                           .arg(placed.left())
                           .arg(placed.right())
                           .arg(footer.left())
                           .arg(footer.right())));
        QVERIFY(w.main->rect().contains(placed));

        // The shortcut is drawn set to read left to right ("Ctrl+," and not ",+Ctrl") in a
        // right-to-left menu: between left-to-right marks.
        QCoreApplication::sendPostedEvents();
        CountingPaintDevice device(menu->settingsRow()->size().expandedTo(QSize(1, 1)));
        menu->settingsRow()->render(&device);
        const QString runs = device.engine.drawnTexts.join(u'|');
        QVERIFY2(runs.contains(shortcut), qPrintable(runs));
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        if (rightToLeft)
            QVERIFY2(runs.indexOf(QChar(0x200E)) < runs.indexOf(shortcut)
                    && runs.lastIndexOf(QChar(0x200E)) > runs.indexOf(shortcut),
                qPrintable(runs));

        // The chosen language's check does not lie over its name.
        QTest::mouseClick(menu->languageRow(), Qt::LeftButton);
        QVERIFY(menu->showsLanguageList());
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : menu->languageButtons()) {
            if (b->accessibleName() == appLanguage::displayName(AppLanguage(language)))
                chosen = b;
        }
        QVERIFY(chosen);
        const ColorScheme scheme = Appearance::shared().scheme();
        const QColor check = accent::color(accent::resolve(w.ws().data().accentName), scheme);
        const QImage image = chosen->grab().toImage();
        QVector<bool> checkColumns(image.width()), textColumns(image.width());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - check.red()) < 40 && std::abs(c.green() - check.green()) < 40
                    && std::abs(c.blue() - check.blue()) < 40)
                    checkColumns[x] = true;
                else if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                    textColumns[x] = true;
            }
        }
        int checks = 0, texts = 0;
        for (int x = 0; x < image.width(); ++x) {
            checks += checkColumns[x];
            texts += textColumns[x];
            QVERIFY2(!(checkColumns[x] && textColumns[x]), qPrintable(QStringLiteral("column %1").arg(x)));
        }
        QVERIFY2(
            checks >= 3 && texts > 10, qPrintable(QStringLiteral("%1 %2 %3").arg(checks).arg(texts).arg(check.name())));
    }

    // The menu's shadow: black at 0.14 in light mode and 0.48 in dark, blurred over 18 points
    // and 8 points down.
    void accountMenuShadow_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<double>("alpha");
        QTest::newRow("light") << int(ThemeMode::light) << 0.14;
        QTest::newRow("dark") << int(ThemeMode::dark) << 0.48;
    }
    void accountMenuShadow()
    {
        QFETCH(int, theme);
        QFETCH(double, alpha);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.app->window()));
        w.ws().setSelectedThemeMode(ThemeMode(theme));
        const auto light = qScopeGuard([&w] { w.ws().setSelectedThemeMode(ThemeMode::light); });
        QTest::mouseClick(w.main->sidebar()->footer()->accountButton(), Qt::LeftButton);
        AccountMenuPopup* menu = w.main->accountMenu();
        QTRY_VERIFY(menu->isVisible());
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(menu->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 18.0);
        QCOMPARE(shadow->offset(), QPointF(0, 8));
        QCOMPARE(shadow->color().rgb() & 0xffffff, 0u);
        QVERIFY2(
            std::abs(shadow->color().alphaF() - alpha) < 0.01, qPrintable(QString::number(shadow->color().alphaF())));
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

    // The end of a desktop session (SIGTERM at log-out), Ctrl+C (SIGINT) and a closed terminal
    // (SIGHUP) quit the app as its Quit command does, as the application wires them: a note to
    // self typed a moment ago, its save still held, is in the workspace file afterwards; a save
    // under way when the signal comes is finished and put in place whole first.
    void sessionEndQuitsAsQuitDoes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("midSave");
        QTest::newRow("SIGTERM, the note's save held") << SIGTERM << false;
        QTest::newRow("SIGINT, the note's save held") << SIGINT << false;
        QTest::newRow("SIGHUP, the note's save held") << SIGHUP << false;
        QTest::newRow("SIGTERM in the middle of a save") << SIGTERM << true;
    }

    void sessionEndQuitsAsQuitDoes()
    {
        QFETCH(int, signal);
        QFETCH(bool, midSave);
        ShellFixture fixture;
        const QString path = fixture.dir.filePath(QStringLiteral("workspace.json"));
        {
            // Enough tasks that the save is written in several pieces.
            Workspace seed(path);
            seed.editData([](WorkspaceSnapshot& data) {
                for (int n = 0; n < 2000; ++n)
                    data.tasks.push_back(makeTask(QStringLiteral("Task %1").arg(n)));
            });
            seed.persist();
        }
        // Handled by default, as a terminal leaves it, whatever this test was started with (a
        // background job ignores SIGINT, and an ignored signal stays ignored).
        struct sigaction earlier { };
        ::sigaction(signal, nullptr, &earlier);
        ::signal(signal, SIG_DFL);
        const auto restore = qScopeGuard([&] { ::sigaction(signal, &earlier, nullptr); });
        TerminationSignals sessionEnd;
        QVERIFY(sessionEnd.isActive());
        QObject::connect(&sessionEnd, &TerminationSignals::received, qApp, [] { QCoreApplication::quit(); });
        const QString note = QStringLiteral("Bring the calculator");
        SignalMidSave save { signal };
        {
            auto app = fixture.make(std::make_unique<Workspace>(path), testUser());
            AppWindow& window = app->window();
            window.resize(1120, 740);
            window.show();
            auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
            QVERIFY(main);
            auto* today = qobject_cast<TodayView*>(main->detailScreen());
            QVERIFY(today);
            auto* card = qobject_cast<NoteToSelfCard*>(today->card(TodayCardKind::noteToSelf));
            QVERIFY(card);
            QTest::keyClicks(card->editor(), note);
            QVERIFY(today->noteDraft().hasPendingSave());
            if (midSave) {
                // The note's own save, a moment after the typing, meets the signal.
                app->workspace().setWriteDeviceForTesting(save.device());
            } else {
                ::raise(signal);
            }
            QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(3); }); // never reached when it works
            QCOMPARE(QApplication::exec(), 0);
        }
        // The save runs on the saver's thread; the workspace's end waits for it, as a quit does.
        if (midSave) {
            QVERIFY(save.raised);
            QVERIFY(save.writtenAfter > 0);
        }
        Workspace reread(path);
        QCOMPARE(reread.data().noteToSelf, std::optional<QString>(note));
        QCOMPARE(reread.data().tasks.size(), size_t(2000));
        QCOMPARE(QDir(fixture.dir.path()).entryList({ QStringLiteral("workspace.json*") }, QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("workspace.json") });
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
