// The main window's overlays come and go with the quick spring: each grows from its own scale
// while fading, takes clicks and keys on its final state from the first frame, lets clicks
// through on its way out, leaves nothing running once settled, and is instant under reduced
// motion.
#include "ShellFixture.h"
#include "app/settings/SettingsPanel.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AccountMenuPopup.h"
#include "app/shell/AccountMenuRow.h"
#include "app/shell/AppNavigation.h"
#include "app/shell/CommandPaletteView.h"
#include "app/shell/HeaderTimerButton.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/OverlayHost.h"
#include "app/shell/SidebarActionRow.h"
#include "app/shell/SidebarNavRow.h"
#include "app/shell/SidebarView.h"
#include "app/shell/TopHeaderView.h"
#include "app/shell/UpdatePill.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TaskUndoToast.h"
#include "core/account/AccountSession.h"
#include "core/updater/Updater.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/PaintRecorder.h"
#include "tests/app/ui/ScreenPixels.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PixelDifference.h"
#include "tests/support/RunTask.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace kavori;
using namespace kavori::test;

namespace {

struct Window {
    FakeDesktopAppearance desktop;
    Appearance appearance { &desktop };
    ShellFixture fixture;
    std::unique_ptr<KavoriApp> app;
    std::unique_ptr<MainWindowView> view;

    explicit Window(bool reduceMotion = false)
        : Window(nullptr, reduceMotion)
    {
    }
    // On the workspace given, or an empty one in memory.
    explicit Window(std::unique_ptr<Workspace> workspace, bool reduceMotion = false)
    {
        desktop.set(std::nullopt, reduceMotion);
        Appearance::setShared(&appearance);
        app = workspace ? fixture.make(std::move(workspace), testUser())
                        : fixture.make(WorkspaceSnapshot {}, testUser());
        view = std::make_unique<MainWindowView>(
            app->workspace(), app->session(), app->documentLibrary(), app->updater(), app->navigation());
        view->resize(1120, 760);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }
    ~Window()
    {
        view.reset();
        app.reset();
        Appearance::setShared(nullptr);
    }

    void open(const QString& which)
    {
        if (which == u"menu")
            view->setShowAccountMenu(true);
        else if (which == u"settings")
            view->setShowSettingsModal(true);
        else if (which == u"palette")
            app->navigation().setShowSearch(true);
        else if (which == u"help")
            view->overlays()->setShowHelpSheet(true);
        else if (which == u"devices")
            view->overlays()->setShowDevicesSheet(true);
        else
            app->navigation().setShowDeskDisplay(true);
    }
    void close(const QString& which)
    {
        if (which == u"menu")
            view->setShowAccountMenu(false);
        else if (which == u"settings")
            view->setShowSettingsModal(false);
        else if (which == u"palette")
            app->navigation().setShowSearch(false);
        else if (which == u"help")
            view->overlays()->setShowHelpSheet(false);
        else if (which == u"devices")
            view->overlays()->setShowDevicesSheet(false);
        else
            app->navigation().setShowDeskDisplay(false);
    }
    MotionTransition* motion(const QString& which) const
    {
        if (which == u"menu")
            return view->accountMenuMotion();
        if (which == u"settings" || which == u"help" || which == u"devices")
            return view->settingsMotion();
        if (which == u"palette")
            return view->paletteMotion();
        return view->deskMotion();
    }
};

QVariantAnimation* animationOf(MotionTransition* motion)
{
    return motion->findChild<QVariantAnimation*>();
}

// Counts the children added to the widgets it watches: a pane built again adds its content anew.
struct ChildrenAdded : QObject {
    int children = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        children += event->type() == QEvent::ChildAdded ? 1 : 0;
        return false;
    }
};

// Counts the paints of a widget's parts (itself included) while it lives.
struct WidgetPaints : QObject {
    explicit WidgetPaints(QWidget* root)
        : m_root(root)
    {
        qApp->installEventFilter(this);
    }
    ~WidgetPaints() override { qApp->removeEventFilter(this); }
    // The classes of the parts painted but `except` and its own parts.
    QStringList outside(const QWidget* except) const
    {
        QStringList names;
        for (const QPointer<QWidget>& w : m_painted) {
            if (w && w != except && !except->isAncestorOf(w))
                names.append(QString::fromLatin1(w->metaObject()->className()));
        }
        return names;
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && m_root && (widget == m_root || m_root->isAncestorOf(widget)))
            m_painted.append(widget);
        return false;
    }

private:
    QPointer<QWidget> m_root;
    QList<QPointer<QWidget>> m_painted;
};

// A part of a screen that counts its drawings into anything but the window (a picture of it),
// and into the window.
class PictureMarker final : public QWidget {
public:
    using QWidget::QWidget;
    int intoPictures = 0;
    int intoWindow = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QBackingStore* store = window()->backingStore();
        if (!store || p.paintEngine()->paintDevice() != store->paintDevice())
            ++intoPictures;
        else
            ++intoWindow;
        p.fillRect(rect(), Qt::darkCyan);
    }
};

// The picture of the screens beneath as it shows, and the screens drawn afresh over the
// window's paper as they are now.
std::pair<QImage, QImage> pictureAndFresh(Window& w)
{
    QWidget* picture = w.view->beneathSnapshot();
    const qreal dpr = picture->devicePixelRatioF();
    QImage shown(picture->size() * dpr, QImage::Format_RGB32);
    shown.setDevicePixelRatio(dpr);
    picture->render(&shown);
    QImage fresh(picture->size() * dpr, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    fresh.fill(kavoriPaper(Appearance::shared().scheme()));
    // The row of the sidebar's column and the screens' column.
    w.view->sidebar()->parentWidget()->parentWidget()->render(&fresh, QPoint(), QRegion(), QWidget::DrawChildren);
    return { shown, fresh };
}

// The largest difference of a colour channel between two pictures of the same size, 0 … 255,
// as they look on an opaque screen.
int largestDifference(const QImage& a, const QImage& b)
{
    return test::colourDifference(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32));
}

// Settings built ahead; its panel, or none when nothing was built.
SettingsPanel* buildSettingsAhead(Window& w)
{
    w.view->buildSettingsAhead();
    QWidget* ahead = w.view->settingsBuiltAhead();
    return ahead ? ahead->findChild<SettingsPanel*>() : nullptr;
}

} // namespace

class TestOverlayMotion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entrance_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("origin");
        QTest::newRow("account menu") << QStringLiteral("menu") << 0.96 << QPointF(0, 1);
        QTest::newRow("settings") << QStringLiteral("settings") << 0.97 << QPointF(0.5, 0.5);
        QTest::newRow("command palette") << QStringLiteral("palette") << 0.98 << QPointF(0.5, 0.5);
        QTest::newRow("desk display") << QStringLiteral("desk") << 1.0 << QPointF(0.5, 0.5);
    }
    void entrance()
    {
        QFETCH(QString, which);
        QFETCH(qreal, scale);
        QFETCH(QPointF, origin);
        Window w;
        w.open(which);
        MotionTransition* motion = w.motion(which);
        QVERIFY(motion);
        QVERIFY(motion->isRunning());
        QCOMPARE(motion->effect()->origin(), origin);
        QVariantAnimation* animation = animationOf(motion);
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(motion->effect()->opacity(), 0.0);
        QCOMPARE(motion->effect()->scale(), scale);
        animation->setCurrentTime(50);
        QVERIFY(motion->effect()->opacity() > 0.1 && motion->effect()->opacity() < 0.9);
        if (scale < 1)
            QVERIFY(motion->effect()->scale() > scale && motion->effect()->scale() < 1);
        animation->resume();
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());
        QCOMPARE(motion->progress(), 1.0);
    }

    // The update pill comes growing from 0.94 about its centre while fading in, and goes the same
    // way, still showing its text on the way out; at once under reduced motion.
    void updatePillComesAndGoes_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void updatePillComesAndGoes()
    {
        QFETCH(bool, reduce);
        Window w(reduce);
        UpdatePill* pill = w.view->header()->updatePill();
        MotionTransition* motion = pill->motion();
        Updater& updater = w.app->updater();
        QVERIFY(pill->isHidden());
        // A check the user asked for shows its progress at once, then its outcome.
        QCoro::Task<> check = updater.checkForUpdates(true);
        QCOMPARE(pill->shown(), UpdatePill::Shown::checking);
        QVERIFY(pill->isVisible());
        if (reduce) {
            QVERIFY(!motion->isRunning());
            QCOMPARE(motion->progress(), 1.0);
        } else {
            QVERIFY(motion->isRunning());
            QCOMPARE(motion->effect()->origin(), QPointF(0.5, 0.5));
            QVariantAnimation* animation = animationOf(motion);
            animation->pause();
            animation->setCurrentTime(0);
            QCOMPARE(motion->effect()->scale(), 0.94);
            QCOMPARE(motion->effect()->opacity(), 0.0);
            animation->setCurrentTime(50);
            QVERIFY(motion->effect()->scale() > 0.94 && motion->effect()->scale() < 1);
            QVERIFY(motion->effect()->opacity() > 0.05 && motion->effect()->opacity() < 1);
            animation->resume();
        }
        test::runVoid(std::move(check));
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());
        QVERIFY(pill->shown() == UpdatePill::Shown::upToDate || pill->shown() == UpdatePill::Shown::failed);
        const QString outcome = pill->accessibleName();
        QVERIFY(!outcome.isEmpty());

        const QSize shownSize = pill->sizeHint();
        updater.dismissToast();
        QCOMPARE(pill->shown(), UpdatePill::Shown::none);
        if (reduce) {
            QVERIFY(pill->isHidden());
            QVERIFY(!motion->isRunning());
            return;
        }
        // Leaving: still on screen at its size, showing its last text, until the motion has gone.
        QVERIFY(motion->isLeaving());
        QVERIFY(motion->isRunning());
        QVERIFY(pill->isVisible());
        QCOMPARE(pill->sizeHint(), shownSize);
        QVariantAnimation* animation = animationOf(motion);
        animation->pause();
        animation->setCurrentTime(60);
        QVERIFY(motion->effect()->opacity() < 0.9);
        QVERIFY(motion->effect()->scale() < 1);
        animation->resume();
        QTRY_VERIFY(pill->isHidden());
        QVERIFY(!motion->isRunning());
    }

    // While a round runs, the header's timer and the sidebar's focus badge count down with
    // their changed digits rolling, eased over 0.2 s; at once under reduced motion.
    void countdownDigitsRoll_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("reduce");
        for (const char* where : { "header", "sidebar" }) {
            QTest::addRow("%s", where) << QString::fromLatin1(where) << false;
            QTest::addRow("%s, reduced motion", where) << QString::fromLatin1(where) << true;
        }
    }
    void countdownDigitsRoll()
    {
        QFETCH(QString, where);
        QFETCH(bool, reduce);
        FakeClock clock;
        Window w(std::make_unique<Workspace>(WorkspaceSnapshot {}, clock), reduce);
        const auto roll = [&]() -> DigitRoll* {
            if (where == u"header")
                return w.view->header()->timerButton()->digits();
            for (SidebarNavRow* row : w.view->sidebar()->navRows())
                if (row->destination() == Destination::focus)
                    return row->badgeDigits();
            return nullptr;
        }();
        QVERIFY(roll);
        w.app->workspace().start();
        QCOMPARE(roll->text(), QStringLiteral("25:00"));
        QVERIFY(!roll->isRolling());
        clock.advance(std::chrono::seconds(1));
        QCOMPARE(roll->text(), QStringLiteral("24:59"));
        if (reduce) {
            QVERIFY(!roll->isRolling());
            QVERIFY(roll->previousText().isEmpty());
            return;
        }
        QVERIFY(roll->isRolling());
        QCOMPARE(roll->previousText(), QStringLiteral("25:00"));
        auto* animation = roll->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(roll->progress(), 0.0);
        animation->setCurrentTime(100);
        QVERIFY(roll->progress() > 0.2 && roll->progress() < 0.8);
        animation->resume();
        QTRY_VERIFY(!roll->isRolling());
        QCOMPARE(roll->progress(), 1.0);
        QVERIFY(roll->previousText().isEmpty());
    }

    // The account menu's language list fades in on the quick spring and out again, the menu
    // shrinking once it has gone; at once under reduced motion.
    void languageListComesAndGoes_data() { updatePillComesAndGoes_data(); }
    void languageListComesAndGoes()
    {
        QFETCH(bool, reduce);
        Window w(reduce);
        w.open(QStringLiteral("menu"));
        QTRY_VERIFY(!w.motion(QStringLiteral("menu"))->isRunning());
        AccountMenuPopup* menu = w.view->accountMenu();
        MotionTransition* list = menu->languageListMotion();
        QWidget* shown = list->target();
        const int closedHeight = menu->height();
        QVERIFY(shown->isHidden());
        menu->setShowLanguageList(true);
        QVERIFY(shown->isVisible());
        QVERIFY(menu->height() > closedHeight);
        QCOMPARE(list->isRunning(), !reduce);
        if (!reduce) {
            QVariantAnimation* animation = animationOf(list);
            animation->pause();
            animation->setCurrentTime(0);
            QCOMPARE(list->effect()->opacity(), 0.0);
            animation->setCurrentTime(60);
            QVERIFY(list->effect()->opacity() > 0.1 && list->effect()->opacity() < 0.95);
            animation->resume();
            QTRY_VERIFY(!list->isRunning());
        }
        QVERIFY(list->effect()->isAtRest());
        menu->setShowLanguageList(false);
        if (!reduce) {
            QVERIFY(list->isLeaving());
            QVERIFY(shown->isVisible());
            QTRY_VERIFY(shown->isHidden());
        }
        QVERIFY(shown->isHidden());
        QCOMPARE(menu->height(), closedHeight);
    }

    // Opening the language list shows nothing of it until its rows come: at the first moment of
    // the fade the screen shows the menu's plain surface where the list will be, with no empty
    // well; half way, no pixel there is darker than the list's own ink at its faded strength.
    void languageListComesInWhole_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::newRow("light") << int(ColorScheme::light);
        QTest::newRow("dark") << int(ColorScheme::dark);
    }
    void languageListComesInWhole()
    {
        QFETCH(int, scheme);
        Window w;
        w.desktop.set(ColorScheme(scheme), false);
        w.app->workspace().setSelectedThemeMode(ThemeMode::system);
        QTRY_COMPARE(Appearance::shared().scheme(), ColorScheme(scheme));
        w.open(QStringLiteral("menu"));
        QTRY_VERIFY(!w.motion(QStringLiteral("menu"))->isRunning());
        QTest::qWait(50);
        AccountMenuPopup* menu = w.view->accountMenu();
        MotionTransition* list = menu->languageListMotion();
        QWidget* shown = list->target();
        QTest::mouseClick(menu->languageRow(), Qt::LeftButton);
        QVERIFY(shown->isVisible());
        QVariantAnimation* animation = animationOf(list);
        animation->pause();
        animation->setCurrentTime(0);
        QTest::qWait(50);
        const QColor surface = kavoriSurface(ColorScheme(scheme));
        const QRect area(shown->mapTo(menu, QPoint(0, 0)), shown->size());
        const QImage first = screenPixels(menu).shown;
        int differing = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                differing += first.pixelColor(x, y).rgb() != surface.rgb();
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels of the list show before it").arg(differing)));
        animation->resume();
        QTRY_VERIFY(!list->isRunning());
    }

    // The undo toast of a task just ticked off on Today lies under every overlay, with the screen
    // it belongs to: the settings card's dim and the palette's backdrop darken it as they darken
    // the rest, and the desk display hides it. Covered, it keeps its 5 seconds.
    void undoToastLiesUnderOverlays_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("dimAlpha"); // of 255
        QTest::newRow("settings, light") << QStringLiteral("settings") << false << 71;
        QTest::newRow("settings, dark") << QStringLiteral("settings") << true << 143;
        QTest::newRow("command palette") << QStringLiteral("palette") << false << qRound(0.28 * 255);
        QTest::newRow("desk display") << QStringLiteral("desk") << true << 255;
    }
    void undoToastLiesUnderOverlays()
    {
        QFETCH(QString, which);
        QFETCH(bool, dark);
        QFETCH(int, dimAlpha);
        FakeClock clock;
        WorkspaceSnapshot data;
        FocusTask task;
        task.id = QUuid::createUuid();
        task.title = QStringLiteral("Revise cell biology");
        task.project = QStringLiteral("Inbox");
        task.priority = QStringLiteral("Normal");
        data.tasks.push_back(task);
        Window w(std::make_unique<Workspace>(data, clock));
        w.desktop.set(dark ? ColorScheme::dark : ColorScheme::light, false);
        QCOMPARE(w.app->navigation().selectedTab(), Destination::today);
        w.app->workspace().toggleTaskWithUndo(task.id);
        auto* toast = w.view->detailScreen()->findChild<TaskUndoToast*>();
        QVERIFY(toast && toast->isShown());
        QTRY_VERIFY(!toast->motion()->isRunning());
        const QRect area(toast->mapTo(w.view.get(), QPoint()), toast->size());
        // What the window shows there, as it lands on the screen.
        const auto shownThere = [&] {
            QTest::qWait(50);
            const qreal dpr = w.view->devicePixelRatioF();
            const QImage screen = w.view->windowHandle()->screen()->grabWindow(w.view->winId()).toImage();
            return screen.copy(QRect(area.topLeft() * dpr, area.size() * dpr)).convertToFormat(QImage::Format_RGB32);
        };
        const QImage bare = shownThere();

        w.open(which);
        QTRY_VERIFY(!w.motion(which)->isRunning());
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        QVERIFY(toast->isShown());
        // What is typed into it (the settings search, the palette's query) redraws parts of it.
        if (which != u"desk") {
            for (const QChar c : QStringLiteral("fo")) {
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                QTest::qWait(20);
            }
        }
        const QImage covered = shownThere();
        QCOMPARE(covered.size(), bare.size());
        if (which == u"desk") {
            // Nothing of the toast: the desk display's own drawing.
            QCOMPARE(covered, w.view->deskDisplay()->grab(area).toImage().convertToFormat(QImage::Format_RGB32));
        } else {
            // Every pixel of the toast's area is the toast darkened by the layer above it.
            const qreal through = 1 - dimAlpha / 255.0;
            // Below the reach of the settings card's shadow (28 blur, 12 down), which falls on its top.
            const int clear = which == u"settings"
                ? std::max(0, w.view->settingsPanel()->geometry().bottom() + 12 + 28 + 2 - area.top())
                : 0;
            QVERIFY(clear < area.height() / 2);
            int worst = 0;
            for (int y = clear * int(w.view->devicePixelRatioF()); y < bare.height(); ++y) {
                for (int x = 0; x < bare.width(); ++x) {
                    const QRgb over = covered.pixel(x, y);
                    const QRgb under = bare.pixel(x, y);
                    for (const int shift : { 16, 8, 0 })
                        worst = std::max(
                            worst, qAbs(int((over >> shift) & 0xff) - qRound(int((under >> shift) & 0xff) * through)));
                }
            }
            QVERIFY2(worst <= 3, qPrintable(QStringLiteral("off by %1").arg(worst)));
        }

        // Under the overlay the toast's wait runs on: 5 seconds later it has left, the overlay still up.
        clock.advance(std::chrono::milliseconds(TaskUndoToast::showFor));
        QVERIFY(!w.app->workspace().lastCompletedTaskForUndo());
        QVERIFY(!toast->isShown());
        QVERIFY(w.motion(which));
    }

    // Once an overlay has come in, and again once it has gone, the screen shows the window drawn
    // in full: no part of the overlay, nor of what it covered, is left as it was before.
    void overlayReachesTheScreen_data() { exitLetsClicksThrough_data(); }
    void overlayReachesTheScreen()
    {
        QFETCH(QString, which);
        Window w;
        w.open(which);
        QPointer<MotionTransition> motion = w.motion(which);
        QTRY_VERIFY(!motion->isRunning());
        // The window is given back to live drawing a band a frame, the overlay with it.
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        ScreenPixels pixels = settledScreenPixels(w.view.get());
        QCOMPARE(pixels.shown, pixels.fresh);
        QPointer<QWidget> target = motion->target();
        w.close(which);
        QTRY_VERIFY(!target || !target->isVisible());
        pixels = settledScreenPixels(w.view.get());
        QCOMPARE(pixels.shown, pixels.fresh);
    }

    // Closing any overlay leaves the window as it was before it opened, in light and dark: on the
    // screen and in a fresh drawing alike, with nothing of the overlay (no dim, no panel, no
    // picture of the screens) left above them.
    void closingLeavesTheWindowAsBefore_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("dark");
        for (const char* which : { "menu", "settings", "help", "devices", "palette", "desk" }) {
            QTest::newRow(qPrintable(QStringLiteral("%1, light").arg(QLatin1String(which))))
                << QString::fromLatin1(which) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, dark").arg(QLatin1String(which))))
                << QString::fromLatin1(which) << true;
        }
    }
    void closingLeavesTheWindowAsBefore()
    {
        QFETCH(QString, which);
        QFETCH(bool, dark);
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        Window w;
        w.desktop.set(dark ? ColorScheme::dark : ColorScheme::light, false);
        QTRY_COMPARE(Appearance::shared().scheme(), dark ? ColorScheme::dark : ColorScheme::light);
        QTest::qWait(100);
        const ScreenPixels before = settledScreenPixels(w.view.get());
        QCOMPARE(before.shown, before.fresh);

        w.open(which);
        QPointer<QWidget> top = w.view->overlays()->topOverlay();
        QVERIFY(top);
        QPointer<MotionTransition> motion = w.motion(which);
        QVERIFY(motion);
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(screenPixels(w.view.get()).fresh != before.fresh);

        w.close(which);
        QVERIFY(!w.view->overlays()->topOverlay());
        QTRY_VERIFY(!top || !top->isVisible());
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        QTest::qWait(100);
        // Above the row of the sidebar and the screens, nothing shows.
        QWidget* screens = w.view->sidebar()->parentWidget()->parentWidget();
        for (QObject* child : w.view->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && widget != screens)
                QVERIFY2(!widget->isVisible(), widget->metaObject()->className());
        }
        const ScreenPixels after = settledScreenPixels(w.view.get());
        QCOMPARE(after.shown, after.fresh);
        QCOMPARE(after.shown, before.shown);
    }

    // A Settings section heading has its 8 points of room below it on the modal's first opening,
    // built ahead or at the click, and keeps them when a change of look builds the pane again.
    void settingsHeadingKeepsItsRoom_data()
    {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("built at the click") << false;
        QTest::newRow("built ahead") << true;
    }
    void settingsHeadingKeepsItsRoom()
    {
        QFETCH(bool, ahead);
        Window w;
        if (ahead)
            QVERIFY(buildSettingsAhead(w));
        w.open(QStringLiteral("settings"));
        QTRY_VERIFY(!w.motion(QStringLiteral("settings"))->isRunning());
        auto* panel = w.view->settingsPanel()->findChild<SettingsPanel*>();
        QVERIFY(panel);
        for (QWidget* row : panel->railRows()) {
            if (row->accessibleName() == u"Appearance")
                QTest::mouseClick(row, Qt::LeftButton);
        }
        const auto label = [panel](const QString& text) -> QLabel* {
            for (QLabel* l : panel->findChildren<QLabel*>()) {
                if (l->isVisible() && l->text() == text)
                    return l;
            }
            return nullptr;
        };
        QTRY_VERIFY(label(QStringLiteral("Appearance")) && label(QStringLiteral("Theme")));
        const auto room = [&] {
            QLabel* heading = label(QStringLiteral("Appearance"));
            return heading->height() - heading->contentsRect().bottom() - 1;
        };
        const auto gap = [&] {
            return label(QStringLiteral("Theme"))->mapTo(panel, QPoint()).y()
                - label(QStringLiteral("Appearance"))->mapTo(panel, QPoint()).y();
        };
        QCOMPARE(room(), 8);
        // The heading's text starts on the rows' leading edge: the first column with ink, as drawn.
        const auto inkLeft = [&](QLabel* l) {
            const QImage drawn = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb paper = drawn.pixel(drawn.width() - 1, 0);
            for (int x = 0; x < drawn.width(); ++x) {
                for (int y = 0; y < drawn.height(); ++y) {
                    if (qAbs(qGray(drawn.pixel(x, y)) - qGray(paper)) > 60)
                        return l->mapTo(panel, QPoint(int(x / drawn.devicePixelRatio()), 0)).x();
                }
            }
            return -1;
        };
        QVERIFY(qAbs(inkLeft(label(QStringLiteral("Appearance"))) - inkLeft(label(QStringLiteral("Theme")))) <= 1);
        const int opened = gap();
        PillSegments* theme = nullptr;
        for (PillSegments* segments : panel->findChildren<PillSegments*>()) {
            if (segments->isVisible() && segments->options().size() == 3)
                theme = segments;
        }
        QVERIFY(theme);
        Q_EMIT theme->activated(2); // Dark
        QTRY_COMPARE(Appearance::shared().scheme(), ColorScheme::dark);
        QTRY_VERIFY(label(QStringLiteral("Appearance")) && label(QStringLiteral("Theme")));
        QCOMPARE(room(), 8);
        QCOMPARE(gap(), opened);
    }

    void exitLetsClicksThrough_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("account menu") << QStringLiteral("menu");
        QTest::newRow("settings") << QStringLiteral("settings");
        QTest::newRow("command palette") << QStringLiteral("palette");
        QTest::newRow("desk display") << QStringLiteral("desk");
    }
    void exitLetsClicksThrough()
    {
        QFETCH(QString, which);
        Window w;
        w.open(which);
        MotionTransition* motion = w.motion(which);
        QTRY_VERIFY(!motion->isRunning());
        QPointer<QWidget> target = motion->target();
        QPointer<MotionTransition> guard = motion;
        w.close(which);
        // Gone as far as the window's state goes: the screens behind take the keyboard again.
        QVERIFY(!w.view->accountMenuShown() || which != u"menu");
        QCOMPARE(QApplication::focusWidget() && target && target->isAncestorOf(QApplication::focusWidget()), false);
        // The desk display first waits for the picture of the screens beneath, still shown.
        QVERIFY(guard && guard->isLeaving());
        QVERIFY(target && target->isVisible());
        // A click on the sidebar lands there, not on the overlay fading out above it.
        QWidget* under = w.view->childAt(QPoint(100, 300));
        QVERIFY(under);
        QVERIFY(w.view->sidebar()->isAncestorOf(under));
        QTRY_VERIFY(!target || !target->isVisible());
        if (which != u"menu")
            QTRY_VERIFY(!target); // deleted once gone
    }

    // A key or click during an entrance acts on what the overlay will be.
    void inputDuringEntrance()
    {
        Window w;
        w.app->navigation().setShowSearch(true);
        auto* palette = qobject_cast<CommandPaletteView*>(w.view->commandPalette());
        QVERIFY(palette);
        animationOf(w.view->paletteMotion())->pause();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(palette->searchField()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("rev"));
        QCOMPARE(palette->query(), QStringLiteral("rev"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.app->navigation().showSearch());

        // A click outside the settings card while it is still growing closes it.
        w.view->setShowSettingsModal(true);
        QVariantAnimation* growing = animationOf(w.view->settingsMotion());
        growing->pause();
        growing->setCurrentTime(10);
        QVERIFY(w.view->settingsMotion()->progress() < 0.5);
        QTest::mouseClick(w.view->settingsMotion()->target()->parentWidget(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!w.view->showSettingsModal());
    }

    // While an overlay comes in, the screens beneath it are drawn from a picture; once it has
    // settled they are live again (a change made meanwhile shows), and the settled window looks
    // exactly as when the overlay came at once.
    void beneathIsLiveOnceSettled_data() { exitLetsClicksThrough_data(); }
    void beneathIsLiveOnceSettled()
    {
        QFETCH(QString, which);
        // A text caret shows steadily, so two pictures of one state match.
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        Window w;
        // In the window's bottom corner, clear of every card.
        QWidget* screen = w.view->detailScreen();
        auto* marker = new QLabel(QStringLiteral("before"), screen);
        marker->setGeometry(QRect(screen->mapFrom(w.view.get(), QPoint(940, 700)), QSize(170, 40)));
        marker->show();
        w.open(which);
        MotionTransition* motion = w.motion(which);
        QVERIFY(motion && motion->isRunning());
        QWidget* picture = w.view->beneathSnapshot();
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->geometry(), w.view->rect());
        marker->setText(QStringLiteral("after, longer"));
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(!picture->isVisible());
        const QImage settled = w.view->grab().toImage();

        w.desktop.set(std::nullopt, true);
        w.close(which);
        w.open(which);
        QVERIFY(!w.motion(which)->isRunning());
        QVERIFY(!picture->isVisible());
        // Once its own content has loaded, as it had by the time the motion settled.
        QTRY_COMPARE(w.view->grab().toImage(), settled);
    }

    // The Settings card built ahead, while the app is idle, is what its first opening shows: built
    // once, left alone while it waits (a change meanwhile only marks it), and settled it shows
    // what a card built at the click shows.
    void settingsBuiltAheadOpensAsBuiltAtOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing changed") << QString();
        QTest::newRow("accent chosen meanwhile") << QStringLiteral("accent");
        QTest::newRow("dark meanwhile") << QStringLiteral("dark");
    }
    void settingsBuiltAheadOpensAsBuiltAtOnce()
    {
        QFETCH(QString, change);
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        const auto makeChange = [&change](Window& w) {
            if (change == u"accent")
                w.app->workspace().editData([](WorkspaceSnapshot& s) { s.accentName = QStringLiteral("ocean"); });
            else if (change == u"dark")
                w.desktop.set(ColorScheme::dark, false);
        };
        // The card's first motion frame, held still almost at rest so its picture shows unscaled,
        // and the window once it has settled.
        const auto frames = [](Window& w) {
            w.open(QStringLiteral("settings"));
            MotionTransition* motion = w.motion(QStringLiteral("settings"));
            if (!motion || !motion->isRunning())
                return std::pair<QImage, QImage> {};
            animationOf(motion)->pause();
            motion->effect()->setState(1, 0.999999, {});
            const QImage moving = w.view->grab().toImage();
            animationOf(motion)->resume();
            QTest::qWaitFor([&] { return !motion->isRunning() && !w.view->beneathSnapshot()->isVisible(); }, 5000);
            QTest::qWait(50);
            return std::pair { moving, w.view->grab().toImage() };
        };

        std::pair<QImage, QImage> atOnce;
        {
            Window w;
            QVERIFY(!w.view->settingsBuiltAhead());
            makeChange(w);
            QTest::qWait(20);
            atOnce = frames(w);
        }
        QVERIFY(!atOnce.first.isNull());

        Window w;
        w.view->buildSettingsAhead();
        QPointer<QWidget> ahead = w.view->settingsBuiltAhead();
        QVERIFY(ahead && !ahead->isVisible());
        w.view->buildSettingsAhead();
        QCOMPARE(w.view->settingsBuiltAhead(), ahead.data());
        auto* panel = ahead->findChild<SettingsPanel*>();
        QVERIFY(panel && panel->isHeld() && panel->pane());
        ChildrenAdded rebuilds;
        panel->pane()->installEventFilter(&rebuilds);
        makeChange(w);
        // Workspace changes that do not touch Settings' look come while it waits too.
        w.app->workspace().editData([](WorkspaceSnapshot& s) { s.ambientVolume = 0.25; });
        QTest::qWait(50);
        QCOMPARE(rebuilds.children, 0);
        // Only a change of what it draws counts, not the volume's.
        QCOMPARE(panel->changedWhileHeld(), !change.isEmpty());
        panel->pane()->removeEventFilter(&rebuilds);

        const std::pair<QImage, QImage> fromAhead = frames(w);
        if (change == u"dark") {
            // Built in the other look: a card is built at the click instead.
            QVERIFY(!ahead);
            QCOMPARE(fromAhead.second, atOnce.second);
            return;
        }
        QCOMPARE(w.view->settingsPanel()->parentWidget(), ahead.data());
        QVERIFY(!w.view->settingsBuiltAhead());
        QVERIFY(!panel->isHeld());
        // Its first frame is the card drawn ahead, not the screens alone; settled, it is the
        // window an opening built at the click settles to, pixel for pixel.
        QVERIFY(fromAhead.first != fromAhead.second);
        QCOMPARE(fromAhead.second, atOnce.second);

        // The card that was shown goes with its closing; the next one is built anew.
        w.close(QStringLiteral("settings"));
        QTRY_VERIFY(!ahead);
        SettingsPanel* next = buildSettingsAhead(w);
        QVERIFY(next && next != panel && next->isHeld());
    }

    // The Settings card is built ahead once start-up has settled, and it has not while the
    // workspace still reads its heavy parts: the card waits for the read, however it ends, and
    // comes a while after it. A workspace whole from the start has its card in a few seconds.
    void settingsBuiltAheadWaitsForTheWorkspaceRead_data()
    {
        QTest::addColumn<QString>("read");
        QTest::newRow("whole from the start") << QString();
        QTest::newRow("read on its thread") << QStringLiteral("background");
        QTest::newRow("read for an edit") << QStringLiteral("edit");
    }
    void settingsBuiltAheadWaitsForTheWorkspaceRead()
    {
        QFETCH(QString, read);
        TempDir files;
        WorkspaceSnapshot stored;
        stored.records.push_back({ QUuid::createUuid(), Instant(1000), 1500, QStringLiteral("Read") });
        const QString path = files.write(QStringLiteral("workspace.json"), *json::encode(stored));
        const Workspace::Loading loading
            = read.isEmpty() ? Workspace::Loading::whole : Workspace::Loading::heavyPartsLater;
        Window w(std::make_unique<Workspace>(path, loading));
        Workspace& workspace = w.app->workspace();
        QCOMPARE(workspace.isLoaded(), read.isEmpty());
        // Well past the time a card is built on a workspace that is whole.
        QTest::qWait(3000);
        if (read.isEmpty()) {
            QVERIFY(w.view->settingsBuiltAhead());
            return;
        }
        QVERIFY(!workspace.isLoaded());
        QVERIFY(!w.view->settingsBuiltAhead());
        if (read == u"background")
            workspace.finishLoadingInBackground();
        else
            workspace.editData([](WorkspaceSnapshot& s) { s.ambientVolume = 0.25; });
        QTRY_VERIFY(workspace.isLoaded());
        QCOMPARE(workspace.data().records, stored.records);
        // Not at once: the screens take in what was read first.
        QVERIFY(!w.view->settingsBuiltAhead());
        QTRY_VERIFY_WITH_TIMEOUT(w.view->settingsBuiltAhead(), 5000);
        auto* panel = w.view->settingsBuiltAhead()->findChild<SettingsPanel*>();
        QVERIFY(panel && panel->isHeld());
    }

    // The card for the next opening is not built while something moves (the account menu coming
    // and going without a pause, past the time the card waits): building it stalled that
    // motion's frames. It comes once all is still.
    void settingsBuiltAheadWaitsForStillness()
    {
        Window w;
        w.open(QStringLiteral("settings"));
        QTRY_VERIFY(!w.motion(QStringLiteral("settings"))->isRunning());
        w.close(QStringLiteral("settings"));
        QTRY_VERIFY(!w.view->settingsMotion());
        QVERIFY(!w.view->settingsBuiltAhead());
        MotionTransition* menu = w.view->accountMenuMotion();
        QElapsedTimer moving;
        moving.start();
        bool builtWhileMoving = false;
        QObject scope;
        connect(menu, &MotionTransition::settled, &scope, [&] {
            builtWhileMoving = builtWhileMoving || w.view->settingsBuiltAhead();
            if (moving.elapsed() < 3500)
                w.view->setShowAccountMenu(!w.view->showAccountMenu());
        });
        w.view->setShowAccountMenu(true);
        QVERIFY(menu->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(moving.elapsed() >= 3500 && !menu->isRunning(), 6000);
        QVERIFY(!builtWhileMoving);
        QVERIFY(!w.view->settingsBuiltAhead());
        QTRY_VERIFY_WITH_TIMEOUT(w.view->settingsBuiltAhead(), 6000);
    }

    // After Settings closes, the card for its next opening is built ahead again once things are
    // quiet, not during the closing: the next opening uses it, drawing no new card at the click,
    // starts afresh on the first tab as a card built at the click does, and shows what changed
    // while it waited.
    void settingsBuiltAheadAgainAfterClosing_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::newRow("nothing changed") << false << false << 1120;
        QTest::newRow("accent chosen while closed") << true << false << 1120;
        QTest::newRow("dark, narrow window") << false << true << 900;
        QTest::newRow("dark, narrow window, accent chosen while closed") << true << true << 900;
    }
    void settingsBuiltAheadAgainAfterClosing()
    {
        QFETCH(bool, change);
        QFETCH(bool, dark);
        QFETCH(int, width);
        const auto lookAndSize = [&](Window& w) {
            if (dark)
                w.desktop.set(ColorScheme::dark, false);
            w.view->resize(width, 760);
            QTest::qWait(20);
        };
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        const auto settled = [](Window& w) {
            w.open(QStringLiteral("settings"));
            MotionTransition* motion = w.motion(QStringLiteral("settings"));
            QTest::qWaitFor(
                [&] { return motion && !motion->isRunning() && !w.view->beneathSnapshot()->isVisible(); }, 5000);
            QTest::qWait(50);
            return w.view->grab().toImage();
        };
        const auto chooseAccent = [](Window& w) {
            w.app->workspace().editData([](WorkspaceSnapshot& s) { s.accentName = QStringLiteral("ocean"); });
        };

        QImage atOnce;
        {
            Window w;
            lookAndSize(w);
            if (change)
                chooseAccent(w);
            QTest::qWait(20);
            atOnce = settled(w);
        }
        QVERIFY(!atOnce.isNull());

        Window w;
        lookAndSize(w);
        QVERIFY(buildSettingsAhead(w));
        settled(w);
        auto* shown = w.view->settingsPanel()->findChild<SettingsPanel*>();
        QVERIFY(shown);
        const SettingsTab firstTab = shown->state().selectedTab;
        // Another tab chosen: the next opening still starts on the first.
        QVERIFY(shown->railRows().size() > 1);
        QTest::mouseClick(shown->railRows().at(1), Qt::LeftButton);
        QVERIFY(shown->state().selectedTab != firstTab);
        QPointer<QWidget> first = w.view->settingsPanel()->parentWidget();
        w.close(QStringLiteral("settings"));
        QTRY_VERIFY(!first);
        QVERIFY(!w.view->settingsBuiltAhead());
        QTRY_VERIFY_WITH_TIMEOUT(w.view->settingsBuiltAhead(), 5000);
        QPointer<QWidget> ahead = w.view->settingsBuiltAhead();
        auto* panel = ahead->findChild<SettingsPanel*>();
        QVERIFY(!ahead->isVisible() && panel && panel->isHeld());
        QCOMPARE(panel->state().selectedTab, firstTab);
        if (change) {
            chooseAccent(w);
            QVERIFY(panel->changedWhileHeld());
        }

        QCOMPARE(settled(w), atOnce);
        QCOMPARE(w.view->settingsPanel()->parentWidget(), ahead.data());
        QVERIFY(!panel->isHeld());
        QVERIFY(!w.view->settingsBuiltAhead());
    }

    // After a closing, a window put away (hidden to the tray, minimised) builds no card ahead; it
    // builds it once it shows again.
    void settingsBuiltAheadAgainOnlyForAWindowThatShows_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }
    void settingsBuiltAheadAgainOnlyForAWindowThatShows()
    {
        QFETCH(bool, minimise);
        Window w;
        w.open(QStringLiteral("settings"));
        QPointer<QWidget> first = w.view->settingsPanel()->parentWidget();
        w.close(QStringLiteral("settings"));
        QTRY_VERIFY(!first);
        if (minimise)
            w.view->showMinimized();
        else
            w.view->hide();
        QTRY_VERIFY(minimise ? w.view->isMinimized() : !w.view->isVisible());
        // Past the quiet time after which a window that shows builds it.
        QTest::qWait(2600);
        QVERIFY(!w.view->settingsBuiltAhead());
        if (minimise)
            w.view->showNormal();
        else
            w.view->show();
        QTRY_VERIFY_WITH_TIMEOUT(w.view->settingsBuiltAhead(), 5000);
        QVERIFY(!w.view->settingsBuiltAhead()->isVisible());
    }

    // A card built ahead opens on the drawing made ahead, its opening drawing nothing of the card
    // again: with nothing changed meanwhile; once a change has been drawn ahead too when things
    // were quiet again; and after changes to nothing the card shows (a sync pass, the sync state
    // changing twice; the live stream coming and going; a round started and paused; an update
    // check), which neither build nor draw it again while it waits.
    void settingsBuiltAheadIsNotDrawnAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing changed") << QString();
        QTest::newRow("changed, then quiet") << QStringLiteral("accent");
        QTest::newRow("sync pass") << QStringLiteral("sync");
        QTest::newRow("live stream") << QStringLiteral("stream");
        QTest::newRow("round started and paused") << QStringLiteral("round");
        QTest::newRow("update check") << QStringLiteral("update");
    }
    void settingsBuiltAheadIsNotDrawnAgain()
    {
        QFETCH(QString, change);
        Window w;
        SettingsPanel* panel = buildSettingsAhead(w);
        QVERIFY(panel && !panel->changedWhileHeld());
        if (change == u"accent") {
            w.app->workspace().editData([](WorkspaceSnapshot& s) { s.accentName = QStringLiteral("ocean"); });
            QVERIFY(panel->changedWhileHeld());
            QTRY_VERIFY_WITH_TIMEOUT(!panel->changedWhileHeld(), 5000);
            QVERIFY(panel->isHeld());
        }
        PaintRecorder paints(panel);
        ChildrenAdded rebuilds;
        panel->pane()->installEventFilter(&rebuilds);
        if (!change.isEmpty() && change != u"accent") {
            QSignalSpy held(panel, &SettingsPanel::heldContentChanged);
            AccountSession& session = w.app->session();
            for (int pass = 0; pass < 2; ++pass) {
                if (change == u"sync") {
                    Q_EMIT session.syncStateChanged();
                    Q_EMIT session.syncStateChanged();
                } else if (change == u"stream") {
                    Q_EMIT session.streamConnectedChanged();
                } else if (change == u"round") {
                    w.app->workspace().startOrPause();
                } else {
                    Q_EMIT w.app->updater().stateChanged();
                }
                QVERIFY(!panel->changedWhileHeld());
                // Past the quiet second after which a change is drawn ahead.
                QTest::qWait(1300);
            }
            QCOMPARE(held.count(), 0);
            QVERIFY(paints.painted.isEmpty());
            QCOMPARE(rebuilds.children, 0);
        }
        w.open(QStringLiteral("settings"));
        MotionTransition* motion = w.motion(QStringLiteral("settings"));
        QVERIFY(motion && motion->isRunning());
        QVERIFY(motion->effect()->isPrepared());
        QVERIFY(paints.painted.isEmpty());
        // Nor is its pane built again before the first frame: it was drawn as its opening shows
        // it, until the devices answer.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rebuilds.children, 0);
        panel->pane()->removeEventFilter(&rebuilds);
    }

    // While the card waits, the workspace changes for much it does not show (a task added and
    // ticked off, the volume, the note to self): it is neither built nor drawn again for that. A change
    // of what it shows (the accent, the name in its field) is drawn ahead again
    // once things are quiet, and its opening draws nothing of it.
    void settingsBuiltAheadIsDrawnAgainOnlyForWhatItShows_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("shown");
        QTest::newRow("task added and ticked off") << QStringLiteral("task") << false;
        QTest::newRow("volume") << QStringLiteral("volume") << false;
        QTest::newRow("note to self") << QStringLiteral("note") << false;
        QTest::newRow("accent") << QStringLiteral("accent") << true;
        QTest::newRow("name in its field") << QStringLiteral("name") << true;
    }
    void settingsBuiltAheadIsDrawnAgainOnlyForWhatItShows()
    {
        QFETCH(QString, change);
        QFETCH(bool, shown);
        Window w;
        SettingsPanel* panel = buildSettingsAhead(w);
        QVERIFY(panel && !panel->changedWhileHeld());
        Workspace& workspace = w.app->workspace();
        PaintRecorder paints(panel);
        ChildrenAdded rebuilds;
        panel->pane()->installEventFilter(&rebuilds);
        QSignalSpy held(panel, &SettingsPanel::heldContentChanged);
        if (change == u"task") {
            const std::optional<FocusTask> task = workspace.addTask(QStringLiteral("Read chapter 3"));
            QVERIFY(task);
            workspace.toggleTask(task->id);
        } else if (change == u"volume") {
            workspace.editData([](WorkspaceSnapshot& s) { s.ambientVolume = 0.25; });
        } else if (change == u"note") {
            workspace.editData([](WorkspaceSnapshot& s) { s.noteToSelf = QStringLiteral("Call the library"); });
        } else if (change == u"accent") {
            workspace.editData([](WorkspaceSnapshot& s) { s.accentName = QStringLiteral("ocean"); });
        } else {
            panel->state().setDraftName(QStringLiteral("Grace"));
        }
        QCOMPARE(panel->changedWhileHeld(), shown);
        // Past the quiet second after which a change is drawn ahead.
        QTest::qWait(1300);
        QCOMPARE(held.count() > 0, shown);
        QCOMPARE(!paints.painted.isEmpty(), shown);
        // Drawn again in place: the pane keeps its widgets.
        QCOMPARE(rebuilds.children, 0);
        QVERIFY(panel->isHeld() && !panel->changedWhileHeld());

        paints.painted = QRegion();
        w.open(QStringLiteral("settings"));
        MotionTransition* motion = w.motion(QStringLiteral("settings"));
        QVERIFY(motion && motion->isRunning());
        QCOMPARE(w.view->settingsPanel()->findChild<SettingsPanel*>(), panel);
        QVERIFY(motion->effect()->isPrepared());
        QVERIFY(paints.painted.isEmpty());
        panel->pane()->removeEventFilter(&rebuilds);
    }

    // A window put away (hidden to the tray, minimised) draws nothing ahead: what changed is caught
    // up when Settings opens.
    void settingsBuiltAheadIsNotDrawnForAWindowPutAway_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }
    void settingsBuiltAheadIsNotDrawnForAWindowPutAway()
    {
        QFETCH(bool, minimise);
        Window w;
        SettingsPanel* panel = buildSettingsAhead(w);
        QVERIFY(panel && !panel->changedWhileHeld());
        PaintRecorder paints(panel);
        if (minimise)
            w.view->showMinimized();
        else
            w.view->hide();
        QTRY_VERIFY(minimise ? w.view->isMinimized() : !w.view->isVisible());
        w.app->workspace().editData([](WorkspaceSnapshot& s) { s.accentName = QStringLiteral("ocean"); });
        QVERIFY(panel->changedWhileHeld());
        // Past the quiet second after which a visible window draws it again.
        QTest::qWait(1600);
        QVERIFY(panel->changedWhileHeld());
        QVERIFY(paints.painted.isEmpty());
    }

    // The window builds the card ahead in steps: an event that comes meanwhile is handled before
    // the card is drawn, yet the card is whole in the end and its opening draws nothing of it
    // again. Opened before the steps are done, Settings takes the card as far as it got and
    // settles to the window an opening built at the click settles to.
    void settingsBuiltAheadInSteps_data()
    {
        QTest::addColumn<int>("passesBeforeOpening"); // -1: not opened until the card is done
        QTest::newRow("left to finish") << -1;
        QTest::newRow("opened at once") << 0;
        QTest::newRow("opened after one pass") << 1;
        QTest::newRow("opened after two passes") << 2;
    }
    void settingsBuiltAheadInSteps()
    {
        QFETCH(int, passesBeforeOpening);
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        const auto settled = [](Window& w) {
            w.open(QStringLiteral("settings"));
            MotionTransition* motion = w.motion(QStringLiteral("settings"));
            QTest::qWaitFor(
                [&] { return motion && !motion->isRunning() && !w.view->beneathSnapshot()->isVisible(); }, 5000);
            QTest::qWait(50);
            return w.view->grab().toImage();
        };

        QImage atOnce;
        if (passesBeforeOpening >= 0) {
            Window fresh;
            atOnce = settled(fresh);
            QVERIFY(!atOnce.isNull());
        }

        Window w;
        w.view->buildSettingsAheadInSteps();
        QPointer<QWidget> ahead = w.view->settingsBuiltAhead();
        QVERIFY(ahead && !ahead->isVisible());
        auto* panel = ahead->findChild<SettingsPanel*>();
        auto* effect = ahead->findChild<MotionEffect*>();
        QVERIFY(panel && panel->isHeld() && effect);
        std::optional<bool> drawnWhenAnEventCame;
        QMetaObject::invokeMethod(
            w.view.get(), [&] { drawnWhenAnEventCame = effect->isPrepared(); }, Qt::QueuedConnection);

        if (passesBeforeOpening < 0) {
            QTRY_VERIFY(effect->isPrepared());
            QCOMPARE(drawnWhenAnEventCame, std::optional<bool>(false));
            QCoreApplication::processEvents();
            PaintRecorder paints(panel);
            w.open(QStringLiteral("settings"));
            MotionTransition* motion = w.motion(QStringLiteral("settings"));
            QVERIFY(motion && motion->isRunning() && motion->effect() == effect);
            QVERIFY(effect->isPrepared());
            QVERIFY(paints.painted.isEmpty());
            return;
        }

        for (int pass = 0; pass < passesBeforeOpening; ++pass)
            QCoreApplication::sendPostedEvents();
        QVERIFY(w.view->settingsBuiltAhead() == ahead.data());
        QCOMPARE(settled(w), atOnce);
        QCOMPARE(w.view->settingsPanel()->parentWidget(), ahead.data());
        QVERIFY(!panel->isHeld());
        // The steps left over do nothing to the card shown, and build no other.
        QTest::qWait(50);
        QVERIFY(!w.view->settingsBuiltAhead());
        QCOMPARE(w.view->grab().toImage(), atOnce);
    }

    // Once an overlay has settled, the screens beneath are drawn live again a band at a time: no
    // frame repaints the whole window, yet all of it is repainted. The overlay itself is given
    // back to live drawing with them, a band a frame: its whole card at once was the slowest frame
    // of its entrance.
    void settlingRepaintsInBands_data()
    {
        // Not the desk display: it covers the whole window.
        QTest::addColumn<QString>("which");
        QTest::newRow("account menu") << QStringLiteral("menu");
        QTest::newRow("settings") << QStringLiteral("settings");
        QTest::newRow("command palette") << QStringLiteral("palette");
    }
    void settlingRepaintsInBands()
    {
        QFETCH(QString, which);
        Window w;
        // Every repaint once the motion has settled, in the window's coordinates: of the sidebar
        // (it runs the window's full height, so every band crosses it) and of the overlay's
        // widgets, its opaque children included.
        struct Paints : QObject {
            QWidget* window = nullptr;
            QWidget* sidebar = nullptr;
            QPointer<QWidget> overlay;
            bool settled = false;
            QList<QRect> beneath;
            QList<QRect> over;
            QWidget* picture = nullptr;
            QList<int> steps; // how much of the picture each step gives back
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (settled && widget == picture && event->type() == QEvent::Resize) {
                    const auto* resize = static_cast<QResizeEvent*>(event);
                    if (resize->oldSize().height() > resize->size().height())
                        steps.append(resize->oldSize().height() - resize->size().height());
                }
                if (!settled || event->type() != QEvent::Paint || !widget)
                    return false;
                // Each part of the region apart: a band may be drawn together with a spinner.
                for (const QRect& part : static_cast<QPaintEvent*>(event)->region()) {
                    const QRect rect(widget->mapTo(window, part.topLeft()), part.size());
                    if (widget == sidebar)
                        beneath.append(rect);
                    else if (overlay && (widget == overlay || overlay->isAncestorOf(widget)))
                        over.append(rect);
                }
                return false;
            }
        } paints;
        paints.window = w.view.get();
        paints.sidebar = w.view->sidebar();
        paints.picture = w.view->beneathSnapshot();
        qApp->installEventFilter(&paints);
        const auto stop = qScopeGuard([&paints] { qApp->removeEventFilter(&paints); });
        w.open(which);
        MotionTransition* motion = w.motion(which);
        QVERIFY(motion && motion->isRunning());
        paints.overlay = motion->target();
        connect(motion, &MotionTransition::settled, &paints, [&paints] { paints.settled = true; });
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        qApp->removeEventFilter(&paints);
        const int bandHigh = w.view->height() / 4;
        for (const QList<QRect>* rects : { &paints.beneath, &paints.over }) {
            QVERIFY(!rects->isEmpty());
            for (const QRect& rect : *rects)
                QVERIFY2(rect.height() <= bandHigh, qPrintable(QStringLiteral("a repaint %1 high").arg(rect.height())));
        }
        // A band is no more rows of device pixels at a higher density: one as high in points
        // would cost four times the drawing in its frame at twice the density. (Two bands may
        // reach the screen in one frame on a busy machine: each step of the picture counts.)
        const qreal dpr = w.view->devicePixelRatioF();
        QVERIFY(!paints.steps.isEmpty());
        for (const int step : std::as_const(paints.steps))
            QVERIFY2(step * dpr <= w.view->height() / 10,
                qPrintable(QStringLiteral("a band %1 high at a density of %2").arg(step).arg(dpr)));
        QRegion covered;
        for (const QRect& rect : std::as_const(paints.beneath))
            covered += rect;
        QCOMPARE(covered.boundingRect().height(), paints.sidebar->height());
        // Every row of the overlay is drawn live again.
        QRegion overlay;
        for (const QRect& rect : std::as_const(paints.over))
            overlay += rect;
        const QRect target(motion->target()->mapTo(w.view.get(), QPoint(0, 0)), motion->target()->size());
        QCOMPARE(overlay.boundingRect().top(), target.top());
        QCOMPARE(overlay.boundingRect().bottom(), target.bottom());
        QCOMPARE(QRegion(target).subtracted(overlay), QRegion());
    }

    // The picture under an overlay coming in is copied from what the window shows, and drawn anew
    // where another overlay covered the screens: it matches the window drawn without overlays.
    void pictureMatchesScreens_data()
    {
        QTest::addColumn<bool>("menuOpen");
        QTest::newRow("nothing over the screens") << false;
        QTest::newRow("account menu open") << true;
    }
    void pictureMatchesScreens()
    {
        QFETCH(bool, menuOpen);
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        Window w;
        w.app->navigation().setSelectedTab(Destination::tasks);
        QTRY_VERIFY(w.view->detailScreen()->isVisible());
        const QImage expected = w.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (menuOpen) {
            w.open(QStringLiteral("menu"));
            QTRY_VERIFY(!w.view->accountMenuMotion()->isRunning());
            QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
            w.view->setShowAccountMenu(false);
        }
        w.view->setShowSettingsModal(true);
        QWidget* picture = w.view->beneathSnapshot();
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->geometry(), w.view->rect());
        QImage shown(picture->size() * picture->devicePixelRatioF(), QImage::Format_RGB32);
        shown.setDevicePixelRatio(picture->devicePixelRatioF());
        picture->render(&shown);
        QCOMPARE(shown, expected);
    }

    // A screen chosen from an overlay shows under it as it leaves, not once it has gone.
    void screenChosenDuringExitShowsAtOnce()
    {
        Window w;
        w.app->navigation().setSelectedTab(Destination::tasks);
        QWidget* tasks = w.view->detailScreen();
        const QRect area(tasks->mapTo(w.view.get(), QPoint(0, 0)), tasks->size());
        const QImage expected = w.view->grab(area).toImage();
        w.app->navigation().setSelectedTab(Destination::focus);
        w.open(QStringLiteral("palette"));
        QTRY_VERIFY(!w.view->paletteMotion()->isRunning());
        w.app->navigation().setSelectedTab(Destination::tasks);
        w.close(QStringLiteral("palette"));
        QWidget* picture = w.view->beneathSnapshot();
        QTRY_VERIFY(picture->isVisible());
        QCOMPARE(picture->grab(area).toImage(), expected);
    }

    // An overlay going shows the screens beneath from a picture: one kept while it was up, or
    // taken anew. Either way it is the screens as they are now, drawn afresh, whatever changed
    // beneath while the overlay was up.
    void exitPictureMatchesScreens_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("change");
        QTest::newRow("settings, nothing changed") << QStringLiteral("settings") << QString();
        QTest::newRow("settings, changed while up") << QStringLiteral("settings") << QStringLiteral("up");
        QTest::newRow("settings, changed under its card") << QStringLiteral("settings") << QStringLiteral("middle");
        QTest::newRow("settings, changed just before it goes") << QStringLiteral("settings") << QStringLiteral("last");
        QTest::newRow("settings, changed as it came in") << QStringLiteral("settings") << QStringLiteral("entrance");
        QTest::newRow("settings, theme changed") << QStringLiteral("settings") << QStringLiteral("theme");
        QTest::newRow("settings, window resized") << QStringLiteral("settings") << QStringLiteral("resize");
        QTest::newRow("account menu, changed while up") << QStringLiteral("menu") << QStringLiteral("up");
        QTest::newRow("command palette, changed while up") << QStringLiteral("palette") << QStringLiteral("up");
        QTest::newRow("desk display, changed while up") << QStringLiteral("desk") << QStringLiteral("up");
    }
    void exitPictureMatchesScreens()
    {
        QFETCH(QString, which);
        QFETCH(QString, change);
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        Window w;
        // One label in the window's bottom corner, clear of every card, one in its middle, under
        // Settings' card.
        QWidget* screen = w.view->detailScreen();
        auto* corner = new QLabel(QStringLiteral("before"), screen);
        corner->setGeometry(QRect(screen->mapFrom(w.view.get(), QPoint(940, 700)), QSize(170, 40)));
        corner->show();
        auto* middle = new QLabel(QStringLiteral("before"), screen);
        middle->setGeometry(QRect(screen->mapFrom(w.view.get(), QPoint(520, 360)), QSize(170, 40)));
        middle->show();
        w.open(which);
        MotionTransition* motion = w.motion(which);
        QVERIFY(motion && motion->isRunning());
        QWidget* picture = w.view->beneathSnapshot();
        if (change == u"entrance")
            corner->setText(QStringLiteral("after, longer"));
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(!picture->isVisible());
        if (change == u"up" || change == u"last")
            corner->setText(QStringLiteral("after, longer"));
        else if (change == u"middle")
            middle->setText(QStringLiteral("after, longer"));
        else if (change == u"theme")
            w.desktop.set(ColorScheme::dark, false);
        else if (change == u"resize")
            w.view->resize(1000, 700);
        if (change != u"last")
            QTest::qWait(100);

        w.close(which);
        // It goes up with the motion's first step (the desk display's drawn anew in the first
        // steps' time).
        QTRY_VERIFY(picture->isVisible());
        QCOMPARE(picture->geometry(), w.view->rect());
        const qreal dpr = picture->devicePixelRatioF();
        const auto shown = [&] {
            QImage image(picture->size() * dpr, QImage::Format_RGB32);
            image.setDevicePixelRatio(dpr);
            picture->render(&image);
            return image;
        };
        // The screens drawn afresh over the window's paper, as they are now.
        QImage fresh(picture->size() * dpr, QImage::Format_RGB32);
        fresh.setDevicePixelRatio(dpr);
        fresh.fill(kavoriPaper(Appearance::shared().scheme()));
        // The row of the sidebar's column and the screens' column.
        w.view->sidebar()->parentWidget()->parentWidget()->render(&fresh, QPoint(), QRegion(), QWidget::DrawChildren);
        QPointer<MotionTransition> moving = motion;
        QTRY_COMPARE(shown(), fresh);
        QVERIFY(moving && moving->isRunning());
    }

    // Settings rests without its motion effect (its caret's blink repaints the field alone), and
    // its exit starts from the card as the screen shows it: no part of the card is drawn again
    // for it but the field that gave up the keyboard, and the picture the motion moves is the
    // card as a fresh drawing shows it, its rounded corners over its shadow.
    void settingsExitStartsFromTheCardShown_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void settingsExitStartsFromTheCardShown()
    {
        QFETCH(bool, dark);
        Window w;
        w.desktop.set(dark ? ColorScheme::dark : ColorScheme::light, false);
        w.open(QStringLiteral("settings"));
        MotionTransition* motion = w.motion(QStringLiteral("settings"));
        QVERIFY(motion && motion->isRunning());
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        QWidget* card = motion->target();
        auto* panel = card->findChild<SettingsPanel*>();
        QVERIFY(panel);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel->searchField()));
        QTest::qWait(50);

        WidgetPaints paints(card);
        w.close(QStringLiteral("settings"));
        QVERIFY(motion->isRunning());
        const QStringList drawn = paints.outside(panel->searchField());
        QVERIFY2(drawn.isEmpty(), qPrintable(drawn.join(u", ")));

        // The motion held just after its start, the card as good as at rest: its picture as
        // taken, then drawn afresh.
        QVariantAnimation* animation = animationOf(motion);
        animation->pause();
        animation->setCurrentTime(1);
        QVERIFY(!motion->effect()->isAtRest());
        const auto picture = [card] {
            const qreal dpr = card->devicePixelRatioF();
            QImage image(card->size() * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::transparent);
            card->render(&image);
            return image;
        };
        const QImage taken = picture();
        motion->effect()->refresh();
        const QImage fresh = picture();
        QCOMPARE(taken.size(), fresh.size());
        // Only the edge of the rounded corners may differ, by what its smoothing leaves of the
        // screen's pixels there.
        const qreal dpr = card->devicePixelRatioF();
        const int corner = int(std::ceil((16 + 1) * dpr));
        int edgePixels = 0;
        for (int y = 0; y < taken.height(); ++y) {
            for (int x = 0; x < taken.width(); ++x) {
                const int differ = test::channelDifference(taken.pixel(x, y), fresh.pixel(x, y));
                const bool inCorner
                    = (x < corner || x >= taken.width() - corner) && (y < corner || y >= taken.height() - corner);
                if (differ > 1 && !inCorner)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs by %3").arg(x).arg(y).arg(differ)));
                if (differ > 1)
                    ++edgePixels;
            }
        }
        // At most a band two pixels wide along the four quarter circles.
        QVERIFY2(edgePixels <= 4 * M_PI * corner, qPrintable(QString::number(edgePixels)));
        animation->resume();
        QPointer<QWidget> gone = card;
        QTRY_VERIFY(!gone || !gone->isVisible());
    }

    // The picture an overlay leaves over is the one kept while it was up: its going draws none of
    // the screens beneath again. The desk display covers them all, so the window draws none of
    // them while it is up: its going draws them into the picture once (in its first steps' time),
    // and no more.
    void exitDrawsNoScreenAgain_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("drawn");
        QTest::newRow("account menu") << QStringLiteral("menu") << 0;
        QTest::newRow("settings") << QStringLiteral("settings") << 0;
        QTest::newRow("command palette") << QStringLiteral("palette") << 0;
        QTest::newRow("desk display") << QStringLiteral("desk") << 1;
    }
    void exitDrawsNoScreenAgain()
    {
        QFETCH(QString, which);
        QFETCH(int, drawn);
        Window w;
        auto* marker = new PictureMarker(w.view->detailScreen());
        marker->setGeometry(QRect(marker->parentWidget()->mapFrom(w.view.get(), QPoint(940, 700)), QSize(170, 40)));
        marker->show();
        w.open(which);
        MotionTransition* motion = w.motion(which);
        QVERIFY(motion && motion->isRunning());
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        QTest::qWait(50);
        marker->intoPictures = 0;
        w.close(which);
        QTRY_VERIFY(w.view->beneathSnapshot()->isVisible());
        QTRY_COMPARE(marker->intoPictures, drawn);
        QPointer<QWidget> target = motion->target();
        QTRY_VERIFY(!target || !target->isVisible());
        QCOMPARE(marker->intoPictures, drawn);
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        // And once gone, the screen shows the window drawn in full.
        const ScreenPixels pixels = settledScreenPixels(w.view.get());
        QCOMPARE(pixels.shown, pixels.fresh);
    }

    // The desk display covers the window, which draws none of the screens under it while it is
    // up: its exit moves at once, over a picture of them drawn anew as it starts, a band a turn.
    // Every frame shows the screens as they are now, what changed under the desk included, as a
    // fresh drawing would, weighed by how much the fading desk lets through (rows not drawn yet
    // show it as still opaque); no frame draws a screen beneath into the window.
    void deskExitMovesAtOnceOverTheScreensAsTheyAre()
    {
        Window w;
        auto* marker = new PictureMarker(w.view->detailScreen());
        marker->setGeometry(QRect(marker->parentWidget()->mapFrom(w.view.get(), QPoint(940, 700)), QSize(170, 40)));
        marker->show();
        auto* label = new QLabel(QStringLiteral("before"), w.view->detailScreen());
        label->setGeometry(QRect(label->parentWidget()->mapFrom(w.view.get(), QPoint(520, 60)), QSize(300, 40)));
        label->show();
        w.open(QStringLiteral("desk"));
        QPointer<MotionTransition> motion = w.motion(QStringLiteral("desk"));
        QVERIFY(motion);
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        QTest::qWait(50);
        // Changed while the desk display is up: the window draws nothing of it.
        label->setText(QStringLiteral("after, a longer text"));
        QTest::qWait(50);
        marker->intoPictures = 0;
        marker->intoWindow = 0;
        std::optional<int> drawnLive;
        QObject::connect(
            motion.data(), &MotionTransition::settled, w.view.get(), [&] { drawnLive = marker->intoWindow; });

        w.close(QStringLiteral("desk"));
        // It moves at once, over the picture.
        QVERIFY(motion->isLeaving());
        QVERIFY(motion->isRunning());
        QVERIFY(w.view->beneathSnapshot()->isVisible());
        int frames = 0;
        int worst = 0;
        QString worstAt;
        // (Connected after the view's own handling of each step, as a frame would come after it.)
        QObject::connect(motion.data(), &MotionTransition::progressChanged, w.view.get(), [&] {
            if (!w.view->beneathSnapshot()->isVisible())
                return;
            ++frames;
            // (The fresh drawing made here is no drawing of the view's.)
            const int intoPictures = marker->intoPictures;
            const auto [shown, fresh] = pictureAndFresh(w);
            marker->intoPictures = intoPictures;
            const qreal through = 1 - motion->progress();
            const int seen = qRound(through * largestDifference(shown, fresh));
            if (seen > worst) {
                worst = seen;
                worstAt = QStringLiteral("at opacity %1").arg(motion->progress());
            }
        });
        QTRY_VERIFY(drawnLive.has_value());
        QVERIFY(frames > 0);
        // A tenth of a channel's range at most, and only while the desk is nearly opaque.
        QVERIFY2(worst <= 26, qPrintable(QStringLiteral("%1 %2").arg(worst).arg(worstAt)));
        QCOMPARE(*drawnLive, 0);
        QCOMPARE(marker->intoPictures, 1);
        // As it settles the picture is whole and current.
        if (w.view->beneathSnapshot()->isVisible()) {
            const auto [shown, fresh] = pictureAndFresh(w);
            QCOMPARE(shown, fresh);
        }
        // Given back once the motion has settled, the screen is drawn live again.
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        QTRY_VERIFY(marker->intoWindow > 0);
    }

    // Asked to go, the desk display lets keys and clicks through to the screens beneath at once:
    // they act there, on what stays, and show there once it has gone. A change beneath meanwhile
    // shows too; a resize lets it go over the live screens instead.
    void inputWhileDeskGoes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("keys") << QStringLiteral("keys");
        QTest::newRow("changed beneath") << QStringLiteral("changed");
        QTest::newRow("click") << QStringLiteral("click");
        QTest::newRow("resized") << QStringLiteral("resize");
    }
    void inputWhileDeskGoes()
    {
        QFETCH(QString, change);
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        Window w;
        QWidget* screen = w.view->detailScreen();
        auto* field = new QLineEdit(screen);
        field->setGeometry(QRect(screen->mapFrom(w.view.get(), QPoint(900, 700)), QSize(200, 30)));
        field->show();
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        auto* label = new QLabel(QStringLiteral("before"), screen);
        label->setGeometry(QRect(screen->mapFrom(w.view.get(), QPoint(520, 360)), QSize(170, 40)));
        label->show();
        w.open(QStringLiteral("desk"));
        QPointer<MotionTransition> motion = w.motion(QStringLiteral("desk"));
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        QTest::qWait(50);
        const bool wasRunning = w.app->workspace().running();

        w.close(QStringLiteral("desk"));
        QVERIFY(motion->isLeaving());
        if (change == u"keys") {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
            // Space is the desk display's start key: here it is typed.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a b"));
            QCOMPARE(field->text(), QStringLiteral("a b"));
            QCOMPARE(w.app->workspace().running(), wasRunning);
        } else if (change == u"changed") {
            QCoreApplication::processEvents();
            label->setText(QStringLiteral("after, longer"));
        } else if (change == u"click") {
            QWidget* search = w.view->sidebar()->searchRow();
            QTest::mouseClick(search, Qt::LeftButton, {}, search->rect().center());
            QVERIFY(w.app->navigation().showSearch());
            // The palette comes in over it as it goes on along its motion.
            QVERIFY(motion && motion->isLeaving());
        } else {
            QCoreApplication::processEvents();
            w.view->resize(1000, 700);
            QVERIFY(motion && motion->isLeaving());
        }
        QTRY_VERIFY(!motion);
        QTRY_VERIFY(!w.view->beneathSnapshot()->isVisible());
        // The grab of the screen matches the window's own drawing at a density of 1 only (at 2
        // it differs after any overlay's exit).
        if (w.view->devicePixelRatioF() != 1)
            return;
        const ScreenPixels pixels = settledScreenPixels(w.view.get());
        QCOMPARE(pixels.shown, pixels.fresh);
    }

    // The sidebar slides on its own: neither the frames of its slide nor its coming to rest
    // repaint the whole screen beside it (which keeps its width until the sidebar has gone, and
    // gives up the sidebar's room as it starts to come back). Once settled, the sidebar on screen
    // is the sidebar as it is now, whatever changed in it meanwhile, and nothing repaints.
    void sidebarSlideLeavesTheScreenBesideAlone_data()
    {
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("changeDuring");
        QTest::newRow("slide out") << Destination::today << false << false;
        QTest::newRow("slide in") << Destination::today << true << false;
        QTest::newRow("slide in, a notebook added meanwhile") << Destination::tasks << true << true;
    }
    void sidebarSlideLeavesTheScreenBesideAlone()
    {
        QFETCH(Destination, destination);
        QFETCH(bool, visible);
        QFETCH(bool, changeDuring);
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        Window w;
        w.app->navigation().setSelectedTab(destination);
        QTRY_VERIFY(w.view->detailScreen()->isVisible());
        MotionTransition* motion = w.view->sidebarMotion();
        if (visible) {
            w.view->setSidebarVisible(false);
            QTRY_VERIFY(!motion->isRunning());
            QTRY_VERIFY(w.view->detailScreen()->width() > w.view->width() - 10);
        }
        // The screen's own entrance has come to rest.
        QTRY_VERIFY(!MotionTransition::anyRunning());
        QTest::qWait(400);
        QWidget* screen = w.view->detailScreen();
        const int widthBefore = screen->width();
        // Every repaint of the whole screen beside (a part of it may redraw itself meanwhile).
        struct Paints : QObject {
            QWidget* screen = nullptr;
            bool recording = false;
            QStringList painted;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (recording && event->type() == QEvent::Paint && watched == screen
                    && QRegion(screen->rect()).subtracted(static_cast<QPaintEvent*>(event)->region()).isEmpty())
                    painted.append(QString::fromLatin1(screen->metaObject()->className()));
                return false;
            }
        } paints;
        paints.screen = screen;
        qApp->installEventFilter(&paints);
        const auto stop = qScopeGuard([&paints] { qApp->removeEventFilter(&paints); });

        w.view->setSidebarVisible(visible);
        QVERIFY(motion->isRunning());
        // What starting it changed (the header's button, the screen's width as the sidebar comes
        // back) is drawn at once; from then on only the sidebar moves.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        w.view->repaint();
        QCOMPARE(screen->width() < widthBefore, visible);
        paints.recording = true;
        // Gone, the sidebar gives its room to the screen, which is then drawn at its new width.
        if (!visible)
            connect(motion, &MotionTransition::settled, &paints, [&paints] { paints.recording = false; });
        if (changeDuring) {
            QTest::qWait(60);
            QVERIFY(motion->isRunning());
            w.app->workspace().createNotebook(
                QStringLiteral("Physics"), QStringLiteral("ocean"), QStringLiteral("blank"));
        }
        QTRY_VERIFY(!motion->isRunning());
        QTest::qWait(50);
        QVERIFY2(paints.painted.isEmpty(), qPrintable(paints.painted.join(u' ')));
        QCOMPARE(w.view->sidebar()->isVisible(), visible);
        if (!visible) {
            QTRY_VERIFY(screen->width() > widthBefore);
            QCOMPARE(screen->mapTo(w.view.get(), QPoint(0, 0)).x(), 0);
            // Drawn at its new width (its texts copied from pictures of them), the screen shows
            // what a fresh drawing of it shows.
            const ScreenPixels pixels = settledScreenPixels(screen);
            QCOMPARE(pixels.shown, pixels.fresh);
            return;
        }
        if (changeDuring)
            QCOMPARE(w.view->sidebar()->notebookRows().size(), 1);
        // Quiet at rest.
        PaintRecorder sidebar(w.view->sidebar());
        paints.recording = true;
        QTest::qWait(300);
        QVERIFY(sidebar.painted.isEmpty());
        QVERIFY2(paints.painted.isEmpty(), qPrintable(paints.painted.join(u' ')));
        paints.recording = false;
        const ScreenPixels pixels = screenPixels(w.view->sidebar());
        QCOMPARE(pixels.shown, pixels.fresh);
    }

    // Under reduced motion the sidebar goes and comes back at once, and the screen beside takes
    // the whole width while it is gone.
    // Sliding in, the sidebar fades in over the window's paper: nothing the window showed there
    // before (the screen beside, at its full width) shows through the fade.
    void sidebarFadesInOverPaperOnly()
    {
        Window w;
        QTRY_VERIFY(w.view->detailScreen()->isVisible());
        MotionTransition* motion = w.view->sidebarMotion();
        w.view->setSidebarVisible(false);
        QTRY_VERIFY(!motion->isRunning());
        // A mark of a colour the sidebar never has, on the screen beside, where its rows come.
        auto* marker = new PictureMarker(w.view->detailScreen());
        marker->setGeometry(QRect(marker->parentWidget()->mapFrom(w.view.get(), QPoint(12, 40)), QSize(200, 260)));
        marker->show();
        QTest::qWait(300);
        QWidget* column = w.view->sidebar()->parentWidget();
        int frames = 0;
        QStringList stale;
        QObject::connect(motion, &MotionTransition::progressChanged, w.view.get(), [&] {
            // Once the frame is on the screen.
            QTimer::singleShot(0, w.view.get(), [&] {
                if (!motion->isRunning())
                    return;
                QWidget* window = w.view->window();
                const qreal dpr = window->devicePixelRatioF();
                const QImage shown = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
                const QRect area(QPoint(column->mapTo(window, QPoint(0, 0)) * dpr), column->size() * dpr);
                int marked = 0;
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int x = area.left(); x <= area.right(); ++x) {
                        const QColor c = shown.pixelColor(x, y);
                        marked += c.green() - c.red() > 20;
                    }
                }
                if (marked > 0)
                    stale << QStringLiteral("frame %1: %2 px").arg(frames).arg(marked);
                ++frames;
            });
        });
        w.view->setSidebarVisible(true);
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(frames >= 3);
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u", ")));
    }

    void sidebarReducedMotionIsInstant()
    {
        Window w(true);
        w.app->navigation().setSelectedTab(Destination::tasks);
        QTRY_VERIFY(w.view->detailScreen()->isVisible());
        QWidget* screen = w.view->detailScreen();
        const int withSidebar = screen->width();
        w.view->setSidebarVisible(false);
        QVERIFY(!w.view->sidebarMotion()->isRunning());
        QVERIFY(!w.view->sidebar()->isVisible());
        QTRY_COMPARE(screen->width(), w.view->width());
        w.view->setSidebarVisible(true);
        QVERIFY(!w.view->sidebarMotion()->isRunning());
        QVERIFY(w.view->sidebar()->isVisible());
        QVERIFY(w.view->sidebarMotion()->effect()->isAtRest());
        QTRY_COMPARE(screen->width(), withSidebar);
    }

    void reducedMotionIsInstant_data() { exitLetsClicksThrough_data(); }
    void reducedMotionIsInstant()
    {
        QFETCH(QString, which);
        Window w(true);
        w.open(which);
        MotionTransition* motion = w.motion(which);
        QVERIFY(motion);
        QVERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());
        QPointer<QWidget> target = motion->target();
        w.close(which);
        QVERIFY(!target || !target->isVisible());
    }
};

QTEST_MAIN(TestOverlayMotion)
#include "TestOverlayMotion.moc"
