// The Tasks screen: tabs, the list with quick add and its keys, the selection rules, the delete
// confirmation, the new-task request, and the habits and subjects tabs.
#include "TasksFixture.h"
#include "app/platform/InterfaceLanguage.h"
#include "app/tasks/AddField.h"
#include "app/tasks/HabitRow.h"
#include "app/tasks/HabitsSection.h"
#include "app/tasks/SubjectCard.h"
#include "app/tasks/SubjectsSection.h"
#include "app/tasks/TaskInspectorView.h"
#include "app/tasks/TaskListModel.h"
#include "app/tasks/TaskRowDelegate.h"
#include "app/tasks/TasksView.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PillSegments.h"
#include "app/ui/PillStrip.h"
#include "app/ui/TaskRowAnimations.h"
#include "app/ui/TaskRowPainter.h"
#include "app/ui/TokenLabel.h"
#include "core/kit/CloudHelpers.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/PaintRecorder.h"
#include "tests/app/ui/ScreenPixels.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <algorithm>

using namespace kavori;
using namespace kavori::test;

namespace {

struct Screen {
    TasksFixture f;
    bool pending = false;
    int openedFocus = 0;
    std::unique_ptr<TasksView> view;

    explicit Screen(std::vector<FocusTask> tasks = {}, bool pendingRequest = false)
        : pending(pendingRequest)
    {
        f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks = std::move(tasks); });
        TasksViewHooks hooks;
        hooks.accent = KavoriAccent::ocean;
        hooks.pendingNewTaskFocus = [this] { return pending; };
        hooks.clearPendingNewTaskFocus = [this] { pending = false; };
        hooks.onOpenFocus = [this] { ++openedFocus; };
        hooks.reminders = f.reminders.get();
        view = std::make_unique<TasksView>(*f.workspace, *f.session, std::move(hooks));
        view->resize(1100, 760);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    QStringList rows() const
    {
        QStringList titles;
        for (const TaskListModel::Row& t : view->listModel()->rows())
            titles << t.title;
        return titles;
    }
    QRect rowRect(int row) const { return view->listView()->visualRect(view->listModel()->index(row)); }
};

// The geometry each watched widget had when it was first painted.
class FirstPaintGeometry : public QObject {
public:
    QHash<QObject*, QRect> at;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !at.contains(watched))
            at.insert(watched, static_cast<QWidget*>(watched)->geometry());
        return false;
    }
};

// A turn of a plain mouse wheel over a widget, as the window hands it on (unlike a synthetic
// one, it would climb to the parents until taken).
void turnWheel(QWidget* widget, QPoint at, int angle)
{
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

std::vector<FocusTask> threeTasks()
{
    return { makeTask(QStringLiteral("One")), makeTask(QStringLiteral("Two")), makeTask(QStringLiteral("Three")) };
}

} // namespace

class TestTasksView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTodayWithNothingSelected()
    {
        Screen s(threeTasks());
        QCOMPARE(s.view->filter(), TasksFilter::today);
        QCOMPARE(s.view->tabs()->options().size(), 8);
        QCOMPARE(s.view->tabs()->selectedIndex(), 0);
        QVERIFY(!s.view->inspectorShown());
        QCOMPARE(s.rows(), (QStringList { "One", "Two", "Three" }));
        QVERIFY(s.view->emptyLabel()->isHidden());
    }

    // A title longer than the field shows its first words, not its last, until the user goes in.
    void longTitleReadsFromItsStart()
    {
        const QString title = QStringLiteral("Write the lab report on enzyme kinetics with all four graphs and the "
                                             "error analysis the tutor asked for");
        Screen s({ makeTask(title), makeTask(QStringLiteral("Two")) });
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        QLineEdit* field = s.view->inspector()->titleField();
        QCOMPARE(field->text(), title);
        QVERIFY(!field->hasFocus());
        QCOMPARE(field->cursorPosition(), 0);
        // Another task and back: still from the start.
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(1).center());
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        QCOMPARE(field->cursorPosition(), 0);
    }

    // The inspector slides in from the trailing edge while fading in, takes input at once, and
    // leaves the reverse way; nothing runs once it has settled.
    void inspectorSlidesFromTheTrailingEdge()
    {
        Screen s(threeTasks());
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        MotionTransition* motion = s.view->inspectorMotion();
        QVERIFY(s.view->inspectorShown());
        QVERIFY(motion->isRunning());
        auto* animation = motion->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(motion->effect()->shift(), QPointF(313, 0));
        QCOMPARE(motion->effect()->opacity(), 0.0);
        animation->setCurrentTime(60);
        QVERIFY(motion->effect()->shift().x() > 0 && motion->effect()->shift().x() < 313);
        QVERIFY(motion->effect()->opacity() > 0.1 && motion->effect()->opacity() < 0.95);
        animation->resume();
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());

        s.view->inspector()->closeButton()->click();
        QVERIFY(!s.view->inspectorShown());
        QVERIFY(motion->isLeaving());
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(!s.view->inspector()->isVisible());
    }

    // The inspector column comes and goes on the gentle spring, a whole panel's motion: each
    // moment of its run is where that spring has it.
    void inspectorMovesOnTheGentleSpring()
    {
        Screen s(threeTasks());
        const Motion& gentle = KavoriMotion::gentle();
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        MotionTransition* motion = s.view->inspectorMotion();
        for (bool leaving : { false, true }) {
            if (leaving) {
                QTRY_VERIFY(!motion->isRunning());
                s.view->inspector()->closeButton()->click();
            }
            QVERIFY(motion->isRunning());
            QCOMPARE(motion->isLeaving(), leaving);
            auto* animation = motion->findChild<QVariantAnimation*>();
            QVERIFY(animation);
            QCOMPARE(animation->duration(), gentle.durationMs());
            animation->pause();
            for (int ms : { 60, 150, 300 }) {
                animation->setCurrentTime(ms);
                const double along = gentle.value(double(ms) / gentle.durationMs());
                const double expected = leaving ? 1 - along : along;
                QVERIFY2(std::abs(motion->progress() - expected) < 0.02,
                    qPrintable(QStringLiteral("%1 ms: %2, not %3").arg(ms).arg(motion->progress()).arg(expected)));
            }
            animation->resume();
        }
        QTRY_VERIFY(!motion->isRunning());
    }

    // What reaches the screen once the inspector has slid in is the inspector, drawn in full: the
    // same pixels as a fresh drawing of the screen, not what the window showed there before.
    void inspectorReachesTheScreenOnceSettled()
    {
        Screen s(threeTasks());
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        QTRY_VERIFY(!s.view->inspectorMotion()->isRunning());
        const ScreenPixels pixels = settledScreenPixels(s.view->inspector());
        QCOMPARE(pixels.shown, pixels.fresh);
    }

    // While the inspector slides in, the strip it takes from the list shows the screen as it is
    // at each frame (the paper, the panel on its way), never the list, its tab row and its
    // minutes column as they were drawn at the full width; and as it slides out, never the
    // panel's earlier frames.
    void inspectorStripShowsNoStaleList_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void inspectorStripShowsNoStaleList()
    {
        QFETCH(bool, dark);
        MotionSettingScope motion(false, dark ? ColorScheme::dark : ColorScheme::light);
        Screen s(threeTasks());
        QTest::qWait(50);
        MotionTransition* inspector = s.view->inspectorMotion();
        QWidget* strip = inspector->target()->parentWidget();
        const QRgb paper = kavoriPaper(Appearance::shared().scheme()).rgb();
        for (bool leaving : { false, true }) {
            if (leaving)
                s.view->inspector()->closeButton()->click();
            else
                QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
            QVERIFY(inspector->isRunning());
            auto* animation = inspector->findChild<QVariantAnimation*>();
            QVERIFY(animation);
            animation->pause();
            for (int ms : { 0, 16, 50, 120, 250 }) {
                animation->setCurrentTime(ms);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::sendPostedEvents(s.view->window(), QEvent::UpdateRequest);
                const ScreenPixels pixels = screenPixels(strip);
                QVERIFY2(pixels.shown == pixels.fresh,
                    qPrintable(QStringLiteral("%1 ms %2").arg(ms).arg(leaving ? "out" : "in")));
                // Its entrance's start shows nothing of the panel yet: the strip is the paper alone.
                for (int y = 0; !leaving && ms == 0 && y < pixels.shown.height(); y += 4) {
                    const auto* row = reinterpret_cast<const QRgb*>(pixels.shown.constScanLine(y));
                    for (int x = 0; x < pixels.shown.width(); ++x)
                        QVERIFY2(row[x] == paper, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
            animation->resume();
            QTRY_VERIFY(!inspector->isRunning());
        }
    }

    // Closing the inspector keeps the keyboard on the Tasks screen: it does not fall to the
    // window's next control (the sidebar), and Tab goes on into the screen.
    void closingTheInspectorKeepsFocusInTasks()
    {
        Screen s(threeTasks());
        QWidget outside;
        auto* layout = new QHBoxLayout(&outside);
        auto* sidebarButton = new QPushButton(QStringLiteral("New task"));
        layout->addWidget(sidebarButton);
        s.view->setParent(&outside);
        const auto detach = qScopeGuard([&s] { s.view->setParent(nullptr); });
        layout->addWidget(s.view.get());
        outside.resize(1300, 760);
        outside.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outside));
        outside.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outside));
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        QTRY_VERIFY(s.view->inspector() && s.view->inspector()->isVisible());
        s.view->inspector()->closeButton()->setFocus(Qt::MouseFocusReason);
        QVERIFY(s.view->inspector()->closeButton()->hasFocus());
        s.view->inspector()->closeButton()->click();
        QTRY_VERIFY(!s.view->inspectorMotion()->isRunning());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY(!sidebarButton->hasFocus());
        QVERIFY(focus == s.view.get() || s.view->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Tab);
        QVERIFY(s.view->isAncestorOf(QApplication::focusWidget()));
    }

    // The list's plain rows copy their titles from pictures drawn onto the screen's paper: the
    // screen with its rows copied is the same, pixel for pixel, as the screen with every title
    // drawn in place, at 1x and 2x, light and dark, with a selected row and right to left.
    void listTitlesCopiedMatchTitlesDrawn_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("1x") << 1.0 << false << false << Qt::LeftToRight;
        QTest::newRow("2x") << 2.0 << false << false << Qt::LeftToRight;
        QTest::newRow("2x dark, one selected") << 2.0 << true << true << Qt::LeftToRight;
        QTest::newRow("2x right to left") << 2.0 << false << false << Qt::RightToLeft;
    }

    void listTitlesCopiedMatchTitlesDrawn()
    {
        QFETCH(qreal, dpr);
        QFETCH(bool, dark);
        QFETCH(bool, selectFirst);
        QFETCH(Qt::LayoutDirection, direction);
        FakeDesktopAppearance desktop;
        Appearance appearance(&desktop);
        appearance.setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
        Appearance::setShared(&appearance);
        QGuiApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([] {
            Appearance::setShared(nullptr);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        std::vector<FocusTask> tasks;
        const QString words = QStringLiteral("Summarise the reading on cell membranes transport proteins and "
                                             "diffusion for the seminar group before the lab");
        for (int i = 0; i < 12; ++i)
            tasks.push_back(makeTask(words.left(10 + (i * 11) % (words.size() - 10))));
        Screen s(std::move(tasks));
        if (selectFirst) {
            s.view->setSelectedTask(s.view->filteredTasks().front().id);
            QTRY_VERIFY(!s.view->inspectorMotion()->isRunning());
        }
        QWidget* list = s.view->listView()->viewport();
        const auto draw = [&] {
            QImage image(list->size() * dpr, QImage::Format_RGB32);
            image.setDevicePixelRatio(dpr);
            QPainter p(&image);
            // The screen's own paper beneath the transparent list, as on screen.
            s.view->render(&p, QPoint(), QRegion(QRect(list->mapTo(s.view.get(), QPoint(0, 0)), list->size())));
            return image;
        };
        const int limit = QPixmapCache::cacheLimit();
        const auto restoreCache = qScopeGuard([limit] { QPixmapCache::setCacheLimit(limit); });
        QPixmapCache::clear();
        draw(); // the pictures are kept from the first drawing on
        const QImage copied = draw();
        QPixmapCache::setCacheLimit(0); // keeps nothing: every title drawn in place
        const QImage drawn = draw();
        const QRgb paper = kavoriPaper(appearance.scheme()).rgb();
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked += drawn.pixel(x, y) != paper;
        QVERIFY(inked > 5000);
        QCOMPARE(copied, drawn);
    }

    // The list keeps its width while the inspector slides (the column's motion is only drawn), and
    // once the column has gone every row is as high as a row laid out in full at the wider list:
    // titles that wrapped beside the inspector are back on one line.
    void listEndsLaidOutAtItsWidthAfterTheInspectorLeaves()
    {
        std::vector<FocusTask> tasks;
        const QString words = QStringLiteral("Summarise the reading on cell membranes transport proteins and "
                                             "diffusion for the seminar group");
        for (int i = 0; i < 30; ++i)
            tasks.push_back(makeTask(words.left(12 + (i * 7) % (words.size() - 12))));
        Screen s(std::move(tasks));
        QListView* list = s.view->listView();
        const int wide = list->viewport()->width();
        const auto heights = [&] {
            QList<int> h;
            for (int row = 0; row < s.view->listModel()->rowCount(); ++row)
                h << s.rowRect(row).height();
            return h;
        };
        const QList<int> before = heights();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        MotionTransition* motion = s.view->inspectorMotion();
        QTRY_VERIFY(!motion->isRunning());
        const int narrow = list->viewport()->width();
        QVERIFY(narrow < wide);
        QTRY_VERIFY(heights() != before);

        s.view->inspector()->closeButton()->click();
        QVERIFY(motion->isRunning());
        auto* animation = motion->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(animation->duration() / 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(list->viewport()->width(), narrow);
        animation->resume();
        QTRY_VERIFY(!motion->isRunning());
        QTRY_COMPARE(list->viewport()->width(), wide);
        QTRY_COMPARE(heights(), before);
        for (int row = 0; row < s.view->listModel()->rowCount(); ++row) {
            const TaskListModel::Row& task = s.view->listModel()->rows().at(size_t(row));
            const TaskRowContent content { task.title, task.project, task.estimatedMinutes, task.completed };
            QCOMPARE(s.rowRect(row).height(), TaskRowPainter::height(content, wide) + 1);
        }
    }

    // Once the inspector has left, the widened list is laid out before the frame that shows it:
    // that frame draws it whole at its new width, and no later frame draws it again.
    void listRedrawsOnceWhenTheInspectorHasLeft()
    {
        std::vector<FocusTask> tasks;
        for (int i = 0; i < 40; ++i)
            tasks.push_back(
                makeTask(QStringLiteral("Revise chapter %1 of the reading list before the seminar").arg(i)));
        Screen s(std::move(tasks));
        QListView* list = s.view->listView();
        const int wide = list->viewport()->width();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        MotionTransition* motion = s.view->inspectorMotion();
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(list->viewport()->width() < wide);
        QTest::qWait(200); // the list's own delayed layout at the narrow width, if any

        struct Paints : QObject {
            bool counting = false;
            QList<QRect> rects;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (counting && event->type() == QEvent::Paint)
                    rects.append(static_cast<QPaintEvent*>(event)->rect());
                return false;
            }
        } paints;
        list->viewport()->installEventFilter(&paints);
        connect(motion, &MotionTransition::settled, &paints, [&paints] { paints.counting = true; });
        s.view->inspector()->closeButton()->click();
        QTRY_VERIFY(!motion->isRunning());
        QTRY_COMPARE(list->viewport()->width(), wide);
        QTest::qWait(300); // past the list's delayed layout
        list->viewport()->removeEventFilter(&paints);
        const QRect whole = list->viewport()->rect();
        const auto drawnWhole = std::count_if(
            paints.rects.cbegin(), paints.rects.cend(), [&whole](const QRect& rect) { return rect.contains(whole); });
        QCOMPARE(drawnWhole, 1);
    }

    // The screen draws all of its ground itself: when the inspector has left and the list
    // widens, the window beneath the screen is not painted first only to be covered.
    void windowBeneathIsNotPaintedUnderTheScreen()
    {
        std::vector<FocusTask> tasks;
        for (int i = 0; i < 40; ++i)
            tasks.push_back(
                makeTask(QStringLiteral("Revise chapter %1 of the reading list before the seminar").arg(i)));
        Screen s(std::move(tasks));
        struct Host : QWidget {
            bool counting = false;
            QRegion painted;
            void paintEvent(QPaintEvent* event) override
            {
                if (counting)
                    painted += event->region();
                QPainter(this).fillRect(rect(), Qt::magenta);
            }
        } host;
        // The screen belongs to the fixture again before the host goes.
        const auto giveBack = qScopeGuard([&s] { s.view->setParent(nullptr); });
        host.resize(1180, 760);
        s.view->setParent(&host);
        s.view->setGeometry(80, 0, 1100, 760);
        s.view->show();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QListView* list = s.view->listView();
        MotionTransition* motion = s.view->inspectorMotion();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        QTRY_VERIFY(!motion->isRunning());
        QTest::qWait(300);
        const int narrow = list->viewport()->width();

        PaintRecorder screen(s.view.get());
        host.counting = true;
        s.view->inspector()->closeButton()->click();
        QTRY_VERIFY(!motion->isRunning());
        QTRY_VERIFY(list->viewport()->width() > narrow);
        QTest::qWait(300);
        host.counting = false;
        s.view->removeEventFilter(&screen);
        // The screen drew its wider list over most of itself; the host drew nothing under it.
        QVERIFY(screen.painted.boundingRect().width() > 600);
        QVERIFY((host.painted & s.view->geometry()).isEmpty());
        // What shows there is the screen's own paper, nowhere the host's colour.
        const QImage shown = host.grab(s.view->geometry()).toImage();
        int host_ = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                host_ += shown.pixelColor(x, y) == QColor(Qt::magenta);
        }
        QCOMPARE(host_, 0);
    }

    // While the inspector slides, only its column is drawn again: the list, the tab bar and the
    // rest of the screen stay as the frame that started the motion drew them. Sliding in, that
    // holds to the last frame; sliding out, the frame after the column has gone draws the wider
    // screen (checked above).
    void slideRedrawsOnlyTheColumn_data()
    {
        QTest::addColumn<bool>("in");
        QTest::newRow("in") << true;
        QTest::newRow("out") << false;
    }

    void slideRedrawsOnlyTheColumn()
    {
        QFETCH(bool, in);
        std::vector<FocusTask> tasks;
        for (int i = 0; i < 40; ++i)
            tasks.push_back(
                makeTask(QStringLiteral("Revise chapter %1 of the reading list before the seminar").arg(i)));
        Screen s(std::move(tasks));
        QListView* list = s.view->listView();
        MotionTransition* motion = s.view->inspectorMotion();
        QTest::qWait(600); // the screen's own entrance has settled
        if (!in) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
            QTRY_VERIFY(!motion->isRunning());
            QTest::qWait(300); // past the list's delayed layout at the narrow width, if any
        }

        // Frames are the window's update requests; what the screen repaints is kept per frame.
        struct Frames : QObject {
            QWidget* view = nullptr;
            int frame = 0;
            int settledIn = -1;
            QMap<int, QRegion> painted;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (watched == view && event->type() == QEvent::UpdateRequest)
                    ++frame;
                if (watched == view && event->type() == QEvent::Paint)
                    painted[frame] += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } frames;
        frames.view = s.view.get();
        s.view->installEventFilter(&frames);
        connect(motion, &MotionTransition::settled, &frames, [&frames] { frames.settledIn = frames.frame; });
        if (in)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        else
            s.view->inspector()->closeButton()->click();
        QVERIFY(motion->isRunning());
        // The column: the screen's child that holds the inspector.
        QWidget* holder = s.view->inspector();
        while (holder->parentWidget() != s.view.get())
            holder = holder->parentWidget();
        const QRect column = holder->geometry();
        QVERIFY(column.width() >= 313 && column.right() == s.view->width() - 1);
        QTRY_VERIFY(!motion->isRunning());
        QTest::qWait(300);
        s.view->removeEventFilter(&frames);

        QVERIFY(frames.settledIn > 3);
        // The frames of the motion after its first, and sliding in the one that settles it.
        const int last = in ? frames.settledIn + 1 : frames.settledIn;
        int drawn = 0;
        for (auto it = frames.painted.cbegin(); it != frames.painted.cend(); ++it) {
            if (it.key() < 2 || it.key() > last)
                continue;
            ++drawn;
            QVERIFY2(column.adjusted(-4, 0, 0, 0).contains(it.value().boundingRect()),
                qPrintable(QStringLiteral("frame %1 drew %2,%3 %4×%5")
                               .arg(it.key())
                               .arg(it.value().boundingRect().x())
                               .arg(it.value().boundingRect().y())
                               .arg(it.value().boundingRect().width())
                               .arg(it.value().boundingRect().height())));
        }
        QVERIFY(drawn > 3);
    }

    // "Thinking…" comes with a spinner, which stops once the answer is in.
    void suggestingShowsASpinner()
    {
        Screen s(threeTasks());
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(0).center());
        s.f.workspace->editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = true; });
        KavoriButton* suggest = s.view->inspector()->suggestButton();
        QVERIFY(!suggest->isBusy());
        suggest->click(); // the request goes to a loopback port nothing listens on
        QVERIFY(s.view->inspector()->isSuggestingSteps());
        QVERIFY(suggest->isBusy());
        auto* spinner = suggest->findChild<KavoriSpinner*>();
        QVERIFY(spinner && spinner->isTurning());
        QTRY_VERIFY(!s.view->inspector()->isSuggestingSteps());
        QVERIFY(!suggest->isBusy());
        QVERIFY(!spinner->isTurning());
    }

    void selectionSurvivesTabsAndLeavingTheList()
    {
        Screen s(threeTasks());
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, s.rowRect(1).center());
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("Two"));
        QVERIFY(s.view->inspectorShown());
        s.view->setFilter(TasksFilter::calendar);
        QVERIFY(!s.view->inspectorShown());
        s.view->setFilter(TasksFilter::later);
        QVERIFY(s.view->inspectorShown()); // not in the Later list, still inspected
        s.view->setFilter(TasksFilter::today);
        // Completing it through its circle removes the row; the inspector stays on it.
        const QPoint circle = TaskRowDelegate::checkRect(s.rowRect(1)).center().toPoint();
        QTest::mouseClick(s.view->listView()->viewport(), Qt::LeftButton, {}, circle);
        QCOMPARE(s.rows(), (QStringList { "One", "Three" }));
        QVERIFY(s.view->inspectorShown());
        QVERIFY(s.f.workspace->lastCompletedTaskForUndo()); // the undo toast's slot is filled
        s.view->setFilter(TasksFilter::completed);
        QCOMPARE(s.rows(), QStringList { "Two" });
        QVERIFY(s.view->listModel()->data(s.view->listModel()->index(0), TaskListModel::selectedRole).toBool());
        // Removed by another path: the inspector closes.
        s.f.workspace->deleteTask(*s.view->selectedTaskID());
        QVERIFY(!s.view->inspectorShown());
        QVERIFY(s.view->emptyLabel()->isVisible());
    }

    void quickAdd()
    {
        Screen s(threeTasks());
        QLineEdit* field = s.view->quickAddField();
        QTest::keyClicks(field, QStringLiteral("   "));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), QStringLiteral("   ")); // nothing added, text kept
        QCOMPARE(s.f.workspace->data().tasks.size(), size_t(3));
        field->clear();
        QTest::keyClicks(field, QStringLiteral("Lab report tomorrow 30m #Chemistry !high"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), QString());
        const std::optional<FocusTask> added = s.view->selectedTask();
        QVERIFY(added);
        QCOMPARE(added->title, QStringLiteral("Lab report"));
        QCOMPARE(added->project, QStringLiteral("Chemistry"));
        QVERIFY(!s.rows().contains(QStringLiteral("Lab report"))); // listed under Later only
        QVERIFY(s.view->inspectorShown());
        QCOMPARE(s.view->inspector()->titleField()->text(), QStringLiteral("Lab report"));
    }

    // A task's first sync gives it its service id and then the id derived from it: the row stays
    // selected and first, and the inspector stays open on it with what is being typed.
    void newTaskKeepsItsSelectionThroughItsFirstSync()
    {
        Screen s(threeTasks());
        QTest::keyClicks(s.view->quickAddField(), QStringLiteral("Lab report"));
        QTest::keyClick(s.view->quickAddField(), Qt::Key_Return);
        QCOMPARE(s.rows().first(), QStringLiteral("Lab report"));
        const QUuid localID = *s.view->selectedTaskID();
        s.view->inspector()->titleField()->setText(QStringLiteral("Lab report, being typed"));

        const QString remote = QStringLiteral("65a1b2c3d4e5f60718293a4b");
        s.f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks.front().remoteID = remote; });
        s.f.workspace->editData([&](WorkspaceSnapshot& d) { d.tasks.front().id = stableCloudUUID(remote); });

        QCOMPARE(s.view->selectedTaskID(), std::optional<QUuid>(stableCloudUUID(remote)));
        QVERIFY(*s.view->selectedTaskID() != localID);
        QVERIFY(s.view->inspectorShown());
        QCOMPARE(s.view->inspector()->titleField()->text(), QStringLiteral("Lab report, being typed"));
        QCOMPARE(s.rows().first(), QStringLiteral("Lab report"));
        QVERIFY(s.view->listModel()->data(s.view->listModel()->index(0), TaskListModel::selectedRole).toBool());
    }

    void keyboardSelection()
    {
        Screen s(threeTasks());
        QListView* list = s.view->listView();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("Three"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("Three"));
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("One"));
        s.view->setSelectedTask(std::nullopt);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("One"));
        QTRY_VERIFY(s.view->inspector()->titleField()->hasFocus());
    }

    // Up, Down and Return belong to the whole list stack, quick add included: an empty field hands
    // Return to the list, a typed one adds its task.
    void listKeysFromQuickAdd()
    {
        Screen s(threeTasks());
        QLineEdit* field = s.view->quickAddField();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("One"));
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("Two"));
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("One"));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(s.view->inspector()->titleField()->hasFocus());
        QCOMPARE(s.view->inspector()->titleField()->text(), QStringLiteral("One"));
        QCOMPARE(s.f.workspace->data().tasks.size(), size_t(3));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Four"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(s.f.workspace->data().tasks.size(), size_t(4));
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("Four"));
        QVERIFY(field->text().isEmpty());
    }

    // The tab bar is one row at every width, with the inspector open or not and in the longest
    // translation (the screen is the window less the 232-wide sidebar): where the row is too
    // narrow it scrolls sideways, and the tab chosen by key or wheel-and-click is brought into
    // view, right to left too.
    void tabStripIsOneScrollingRow_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("inspector");
        QTest::addColumn<int>("language"); // an AppLanguage
        QTest::newRow("1120 window") << 1120 - 233 << false << int(AppLanguage::en);
        QTest::newRow("1120 window, inspector") << 1120 - 233 << true << int(AppLanguage::en);
        QTest::newRow("900 window") << 900 - 233 << false << int(AppLanguage::en);
        QTest::newRow("900 window, inspector") << 900 - 233 << true << int(AppLanguage::en);
        QTest::newRow("860 window, inspector") << 860 - 233 << true << int(AppLanguage::en);
        QTest::newRow("900 window, German") << 900 - 233 << false << int(AppLanguage::de);
        QTest::newRow("900 window, inspector, Arabic") << 900 - 233 << true << int(AppLanguage::ar);
        QTest::newRow("1120 window, Arabic") << 1120 - 233 << false << int(AppLanguage::ar);
        QTest::newRow("1120 window, inspector, Arabic") << 1120 - 233 << true << int(AppLanguage::ar);
        QTest::newRow("1120 window, inspector, Hindi") << 1120 - 233 << true << int(AppLanguage::hi);
    }
    void tabStripIsOneScrollingRow()
    {
        QFETCH(int, screenWidth);
        QFETCH(bool, inspector);
        QFETCH(int, language);
        InterfaceLanguage::apply(AppLanguage(language));
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(AppLanguage::en); });
        Screen s(threeTasks());
        s.view->resize(screenWidth, 700);
        if (inspector)
            s.view->setSelectedTask(s.f.workspace->data().tasks[0].id);
        QCOMPARE(s.view->inspectorShown(), inspector);
        QTest::qWait(100); // the layouts settle at the new width
        PillSegments* tabs = s.view->tabs();
        PillStrip* strip = s.view->tabStrip();
        const PillGeometry g = tabs->geometry();
        QCOMPARE(g.segments.size(), size_t(8));
        QCOMPARE(g.rows, 1);
        QCOMPARE(tabs->height(), tabs->sizeHint().height());
        QCOMPARE(strip->height(), tabs->height());
        // Nothing of the strip lies under the Import button or the inspector.
        const auto inView = [&](const QWidget* w) { return QRect(w->mapTo(s.view.get(), QPoint()), w->size()); };
        const QRect shown = inView(strip);
        QVERIFY(!shown.intersects(inView(s.view->importButton())));
        // The Import button shows whole, inside the screen: its title, or only its symbol.
        KavoriButton* import = s.view->importButton();
        QVERIFY2(import->width() >= import->sizeHint().width(),
            qPrintable(QStringLiteral("%1 < %2").arg(import->width()).arg(import->sizeHint().width())));
        QVERIFY(s.view->rect().contains(inView(import)));
        const QString title = TasksView::tr("Import…");
        QVERIFY(import->text() == title || (import->text().isEmpty() && import->toolTip() == title));
        if (inspector)
            QVERIFY(QGuiApplication::layoutDirection() == Qt::RightToLeft ? shown.left() > 312
                                                                          : shown.right() < s.view->width() - 312);
        const bool narrow = tabs->width() > strip->width();
        if (screenWidth < 700)
            QVERIFY(narrow); // the case this is about
        // A bar that fits shows whole; one that does not only ever shows a part, never a second row.
        QCOMPARE(strip->visibleArea() == tabs->rect(), !narrow);
        const auto segmentShown = [&](int i) {
            return strip->visibleArea().contains(tabs->geometry().segments[size_t(i)].toAlignedRect());
        };
        QVERIFY(segmentShown(0));

        // To the last tab by keyboard: it is chosen and in view, and so is each one on the way back.
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_End);
        QCOMPARE(s.view->filter(), TasksFilter::brainDump);
        QVERIFY(segmentShown(7));
        QCOMPARE(!segmentShown(0), narrow);
        for (int i = 6; i >= 0; --i) {
            QTest::keyClick(tabs, QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::Key_Right : Qt::Key_Left);
            QVERIFY2(segmentShown(i), qPrintable(tabs->options().at(i)));
        }
        QCOMPARE(s.view->filter(), TasksFilter::today);

        // The wheel turns a strip that does not fit sideways, towards its end and back; then the
        // last tab, now in view, is chosen with a click like any other.
        QScrollBar* bar = strip->horizontalScrollBar();
        const int start = bar->value();
        const QPoint over = strip->viewport()->rect().center();
        turnWheel(strip->viewport(), over, -120 * 20);
        QCOMPARE(bar->value() > start, narrow);
        QVERIFY(segmentShown(7));
        const QPoint last = tabs->geometry().segments.back().center().toPoint();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, last);
        QCOMPARE(s.view->filter(), TasksFilter::brainDump);
        turnWheel(strip->viewport(), over, 120 * 20);
        QCOMPARE(bar->value(), start);
        QVERIFY(segmentShown(0));

        // A strip that does not fit says so: an arrow at each end, beside the tabs and not over
        // them; the one towards the end brings the hidden tabs in, one click at a time, to the last.
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        QAbstractButton* towardsEnd = rightToLeft ? strip->leftArrow() : strip->rightArrow();
        QAbstractButton* towardsStart = rightToLeft ? strip->rightArrow() : strip->leftArrow();
        QCOMPARE(towardsEnd->isVisible(), narrow);
        QCOMPARE(towardsStart->isVisible(), narrow);
        if (!narrow)
            return;
        QVERIFY(!strip->viewport()->geometry().intersects(towardsEnd->geometry()));
        QVERIFY(!strip->viewport()->geometry().intersects(towardsStart->geometry()));
        QVERIFY(towardsEnd->isEnabled());
        QVERIFY(!towardsStart->isEnabled());
        int clicks = 0;
        while (towardsEnd->isEnabled() && clicks < 8) {
            QTest::mouseClick(towardsEnd, Qt::LeftButton);
            ++clicks;
        }
        QVERIFY(segmentShown(7));
        QVERIFY(!towardsEnd->isEnabled());
        QVERIFY(towardsStart->isEnabled());
        QCOMPARE(s.view->filter(), TasksFilter::brainDump); // the arrows only scroll
        while (towardsStart->isEnabled() && clicks < 16) {
            QTest::mouseClick(towardsStart, Qt::LeftButton);
            ++clicks;
        }
        QVERIFY(segmentShown(0));
    }

    // The list rows are the shared task row: a long title takes two lines and a taller row, an
    // empty subject still shows its chip, and the painted row is the shared painter's, pixel for
    // pixel; the start button's tooltip says "Start focus".
    void rowsAreTheSharedTaskRow()
    {
        std::vector<FocusTask> tasks = threeTasks();
        tasks[0].title = QStringLiteral(
            "Write the lab report on enzyme kinetics with all four graphs and the error "
            "analysis the tutor asked for last week, then check every citation against the reading list "
            "and send it before Friday");
        tasks[1].project = QString();
        Screen s(std::move(tasks));
        QListView* list = s.view->listView();
        QTest::qWait(50);
        const QRect first = s.rowRect(0);
        const QRect second = s.rowRect(1);
        QVERIFY(first.height() > second.height());
        QCOMPARE(second.height(), TaskRowPainter::singleLineHeight + 1); // one line and its hairline
        const TaskListModel::Row& row = s.view->listModel()->rows()[1];
        const TaskRowContent content { row.title, row.project, row.estimatedMinutes, row.completed };
        QCOMPARE(TaskRowPainter::chipText(content), std::optional(QString()));
        QCOMPARE(TaskRowPainter::layout(content, second.width(), false).titleLines, QStringList { "Two" });

        // The delegate's drawing of the row is the painter's, on the screen's paper the list is
        // drawn on.
        const QColor paper = kavoriPaper(Appearance::shared().scheme());
        QImage byList(second.size(), QImage::Format_ARGB32_Premultiplied);
        byList.fill(paper);
        {
            QPainter p(&byList);
            QStyleOptionViewItem option;
            option.rect = QRect(QPoint(0, 0), second.size());
            option.widget = list;
            list->itemDelegate()->paint(&p, option, s.view->listModel()->index(1));
        }
        QImage byPainter(second.size(), QImage::Format_ARGB32_Premultiplied);
        byPainter.fill(paper);
        {
            QPainter p(&byPainter);
            TaskRowPainter::State state;
            state.divider = true;
            TaskRowPainter::paint(p, QRectF(QPoint(0, 0), second.size()), content,
                accent::color(KavoriAccent::ocean, Appearance::shared().scheme()), state,
                Appearance::shared().scheme());
        }
        QCOMPARE(byList, byPainter);

        // Over the start button of an open row: the tooltip.
        const QPoint start = TaskRowDelegate::startRect(second).center().toPoint();
        QHelpEvent help(QEvent::ToolTip, start, list->viewport()->mapToGlobal(start));
        QStyleOptionViewItem option;
        option.rect = second;
        option.widget = list;
        QVERIFY(list->itemDelegate()->helpEvent(&help, list, option, s.view->listModel()->index(1)));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Start focus"));
    }

    void keysOnAnEmptyListGoOn()
    {
        Screen s;
        QVERIFY(!s.view->moveSelection(1));
        QVERIFY(!s.view->pressReturn());
        QVERIFY(!s.view->emptyLabel()->isHidden());
        QCOMPARE(s.view->emptyLabel()->text(), QStringLiteral("Nothing here right now."));
    }

    void ctrlDeleteAsksOnlyWithASelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete);
        // Keyboards without a forward Delete.
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace);
    }
    void ctrlDeleteAsksOnlyWithASelection()
    {
        QFETCH(int, key);
        Screen s(threeTasks());
        s.view->listView()->setFocus();
        QTest::keyClick(s.view->listView(), Qt::Key(key), Qt::ControlModifier);
        QVERIFY(!s.view->deleteConfirmation());
        s.view->setSelectedTask(s.f.workspace->data().tasks[1].id);
        s.view->listView()->setFocus();
        QTest::keyClick(s.view->listView(), Qt::Key(key), Qt::ControlModifier);
        QMessageBox* box = s.view->deleteConfirmation();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Delete task?"));
        auto* destroy = box->findChild<QPushButton*>(QStringLiteral("confirmDelete"));
        QCOMPARE(destroy->text(), QStringLiteral("Delete \"Two\""));
        // Dismissed: nothing deleted, and the same task can be asked about again.
        box->reject();
        QTRY_VERIFY(!s.view->deleteConfirmation());
        QVERIFY(!s.view->taskPendingDelete());
        QCOMPARE(s.f.workspace->data().tasks.size(), size_t(3));
        s.view->requestDeleteSelected();
        s.view->deleteConfirmation()->findChild<QPushButton*>(QStringLiteral("confirmDelete"))->click();
        QTRY_COMPARE(s.rows(), (QStringList { "One", "Three" }));
        QVERIFY(!s.view->selectedTaskID());
        QVERIFY(!s.view->inspectorShown());
    }

    void deletingAnotherTaskKeepsTheSelection()
    {
        Screen s(threeTasks());
        const QUuid first = s.f.workspace->data().tasks[0].id;
        s.view->setSelectedTask(s.f.workspace->data().tasks[2].id);
        s.f.workspace->deleteTask(first);
        QCOMPARE(s.view->selectedTask()->title, QStringLiteral("Three"));
        QVERIFY(s.view->inspectorShown());
    }

    void newTaskRequestFocusesQuickAdd()
    {
        Screen pendingAtStart({}, true);
        QVERIFY(!pendingAtStart.pending);
        QTRY_VERIFY(pendingAtStart.view->quickAddField()->hasFocus());

        Screen s;
        s.view->setFilter(TasksFilter::habits);
        s.view->serveNewTaskRequest();
        QCOMPARE(s.view->filter(), TasksFilter::today);
        QTRY_VERIFY(s.view->quickAddField()->hasFocus());
    }

    void startFromARowOpensFocus()
    {
        Screen s(threeTasks());
        const QRect row = s.rowRect(0);
        QTest::mouseMove(s.view->listView()->viewport(), row.center());
        QTest::mouseClick(
            s.view->listView()->viewport(), Qt::LeftButton, {}, TaskRowDelegate::startRect(row).center().toPoint());
        QCOMPARE(s.openedFocus, 1);
        QCOMPARE(s.f.workspace->activeTaskID(), std::optional(s.f.workspace->data().tasks[0].id));
        QVERIFY(s.f.workspace->running());
    }

    void sheetsShowTheirTitleAndClose()
    {
        Screen s;
        // Importing brings tasks in: the symbol of an arrow going down into a tray.
        QCOMPARE(s.view->importButton()->symbol(), QStringLiteral("square.and.arrow.down"));
        s.view->importButton()->click();
        QVERIFY(s.view->showsImportSheet());
        s.view->importSheet()->findChild<KavoriButton*>(QStringLiteral("sheetClose"))->click();
        QVERIFY(!s.view->showsImportSheet());
        s.view->setFilter(TasksFilter::subjects);
        s.view->subjectsSection()->addExamButton()->click();
        QVERIFY(s.view->showsExamSheet());
        QCOMPARE(s.view->examInitialSubject(), QString());
    }

    void habits()
    {
        Screen s;
        s.view->setFilter(TasksFilter::habits);
        HabitsSection* habits = s.view->habits();
        QVERIFY(habits->rows().empty());
        auto* add = qobject_cast<AddField*>(habits->addField()->parentWidget());
        s.view->tabs()->setFocus();
        QCOMPARE(add->ruleColor(), kavoriOutline(Appearance::shared().scheme()));
        habits->addField()->setFocus();
        QTest::keyClicks(habits->addField(), QStringLiteral("  Stretch  "));
        QTest::keyClick(habits->addField(), Qt::Key_Return);
        // Adding leaves the focus where it was: the rule keeps its focused colour.
        QVERIFY(habits->addField()->hasFocus());
        QCOMPARE(add->ruleColor(), withOpacity(kavoriInk(Appearance::shared().scheme()), 0.25));
        QTest::keyClicks(habits->addField(), QStringLiteral("Read"));
        QTest::keyClick(habits->addField(), Qt::Key_Return);
        QTest::keyClicks(habits->addField(), QStringLiteral("  "));
        QTest::keyClick(habits->addField(), Qt::Key_Return);
        QCOMPARE(habits->addField()->text(), QString());
        QCOMPARE(habits->rows().size(), size_t(2));
        QCOMPARE(habits->rows()[0]->titleLabel()->text(), QStringLiteral("Stretch"));
        QCOMPARE(habits->rows()[1]->titleLabel()->text(), QStringLiteral("Read"));
        QCOMPARE(habits->dividerCount(), 1);
        QCOMPARE(habits->rows()[0]->countLabel()->text(), QStringLiteral("0 days"));
        habits->rows()[0]->checkCircle()->click();
        QTRY_COMPARE(habits->rows()[0]->countLabel()->text(), QStringLiteral("1 day"));
        QVERIFY(habits->rows()[0]->checkCircle()->isDone());
        habits->rows()[1]->deleteButton()->click();
        QTRY_COMPARE(habits->rows().size(), size_t(1));
        QCOMPARE(habits->dividerCount(), 0);
    }

    // A change that leaves the same habits in the same order shows in the rows already there (the
    // pointer's row keeps its trash, the focus stays on its check); any other builds them again.
    // Either way each row shows its habit as stored.
    void habitRowsFollowTheWorkspace_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("rowsKept");
        QTest::newRow("checked off") << 0 << true;
        QTest::newRow("renamed elsewhere") << 1 << true;
        QTest::newRow("a task added") << 2 << true;
        QTest::newRow("habit added") << 3 << false;
        QTest::newRow("habit deleted") << 4 << false;
        QTest::newRow("habits reordered") << 5 << false;
    }

    void habitRowsFollowTheWorkspace()
    {
        QFETCH(int, change);
        QFETCH(bool, rowsKept);
        Screen s;
        for (const QString& title : { QStringLiteral("Stretch"), QStringLiteral("Read"), QStringLiteral("Walk") })
            s.f.workspace->addHabit(title);
        s.view->setFilter(TasksFilter::habits);
        HabitsSection* habits = s.view->habits();
        QCOMPARE(habits->rows().size(), size_t(3));
        const std::vector<QPointer<HabitRow>> before(habits->rows().begin(), habits->rows().end());
        const QUuid first = s.f.workspace->data().habits.front().id;
        switch (change) {
        case 0:
            s.f.workspace->toggleHabitToday(first);
            break;
        case 1:
            s.f.workspace->editData([](WorkspaceSnapshot& d) { d.habits[1].title = QStringLiteral("Read a chapter"); });
            break;
        case 2:
            s.f.workspace->addTask(QStringLiteral("Essay"));
            break;
        case 3:
            s.f.workspace->addHabit(QStringLiteral("Sleep"));
            break;
        case 4:
            s.f.workspace->deleteHabit(first);
            break;
        case 5:
            s.f.workspace->editData([](WorkspaceSnapshot& d) { std::swap(d.habits[0], d.habits[2]); });
            break;
        }
        const std::vector<Habit>& stored = s.f.workspace->data().habits;
        QCOMPARE(habits->rows().size(), stored.size());
        QCOMPARE(habits->dividerCount(), int(stored.size()) - 1);
        const QString today = s.f.workspace->todayKey();
        for (size_t i = 0; i < stored.size(); ++i) {
            HabitRow* row = habits->rows()[i];
            QCOMPARE(row->habitID(), stored[i].id);
            QCOMPARE(row->titleLabel()->text(), stored[i].title);
            QCOMPARE(row->checkCircle()->isDone(), stored[i].isDone(today));
            QCOMPARE(row->countLabel()->text(),
                stored[i].completedDays.empty() ? QStringLiteral("0 days") : QStringLiteral("1 day"));
            QCOMPARE(row->titleLabel()->palette().color(QPalette::WindowText),
                (stored[i].isDone(today) ? kavoriInkSoft : kavoriInk)(Appearance::shared().scheme()));
        }
        if (rowsKept) {
            for (size_t i = 0; i < before.size(); ++i)
                QCOMPARE(habits->rows()[i], before[i].data());
        } else {
            QVERIFY(std::none_of(habits->rows().begin(), habits->rows().end(),
                [&](HabitRow* row) { return std::find(before.begin(), before.end(), row) != before.end(); }));
        }
    }

    void motionOnAndReduced_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }

    // Under the pointer a row's wash and its start button ease in on the hover ease-out, the ring
    // warms over the circle and the start button lights over itself; off the row everything eases
    // out and nothing runs or stays kept. Only the row under the pointer repaints. At once under
    // reduce motion.
    void rowHoverEases_data() { motionOnAndReduced_data(); }
    void rowHoverEases()
    {
        using Channel = TaskRowAnimations::Channel;
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        {
            Screen s(threeTasks());
            QListView* list = s.view->listView();
            TaskRowAnimations* animations = s.view->rowAnimations();
            const QUuid first = s.f.workspace->data().tasks[0].id;
            const QUuid id = s.f.workspace->data().tasks[1].id;
            const QRect row = s.rowRect(1);
            QTest::qWait(50);
            QTest::mouseMove(list->viewport(), QPoint(row.left() + 120, row.center().y()));
            AnimatedValue* wash = animations->animation(id, Channel::wash);
            AnimatedValue* reveal = animations->animation(id, Channel::startReveal);
            QVERIFY(wash && reveal);
            QVERIFY(!animations->animation(id, Channel::checkHover));
            QVERIFY(!animations->animation(id, Channel::startHover));
            // Only the row under the pointer keeps anything.
            QTRY_VERIFY(!animations->animation(first, Channel::wash));
            if (reduce) {
                QVERIFY(!animations->isAnimating());
                QCOMPARE(wash->value(), 1.0);
                QCOMPARE(reveal->value(), 1.0);
            } else {
                auto* animation = wash->findChild<QVariantAnimation*>();
                QCOMPARE(animation->duration(), KavoriMotion::hover().durationMs());
                animation->pause();
                animation->setCurrentTime(0);
                QCOMPARE(wash->value(), 0.0);
                animation->setCurrentTime(40);
                QVERIFY(wash->value() > 0.2 && wash->value() < 1);
                // On a loaded machine the run may have ended before it was held: then it is
                // put at its end, where it would have stopped.
                if (animation->state() == QAbstractAnimation::Paused)
                    animation->resume();
                else
                    animation->setCurrentTime(animation->duration());
                QTRY_VERIFY(!animations->isAnimating());
                QCOMPARE(animations->pointerRow(), std::optional(id));
                QCOMPARE(animations->animation(id, Channel::wash)->value(), 1.0);
                QCOMPARE(animations->animation(id, Channel::startReveal)->value(), 1.0);
            }

            // Over the circle the ring warms; over the start button it lights. While they move,
            // only their row repaints.
            QTest::qWait(50);
            PaintRecorder painted(list->viewport());
            QTest::mouseMove(list->viewport(), TaskRowDelegate::checkRect(row).center().toPoint());
            QVERIFY(animations->animation(id, Channel::checkHover));
            QTRY_COMPARE(animations->animation(id, Channel::checkHover)->value(), 1.0);
            QTest::mouseMove(list->viewport(), TaskRowDelegate::startRect(row).center().toPoint());
            QTRY_VERIFY(!animations->animation(id, Channel::checkHover));
            QVERIFY(animations->animation(id, Channel::startHover));
            QTRY_COMPARE(animations->animation(id, Channel::startHover)->value(), 1.0);
            QCOMPARE(animations->animation(id, Channel::wash)->value(), 1.0);
            if (!reduce) {
                QTRY_VERIFY(!painted.painted.isEmpty());
                QVERIFY((painted.painted - QRegion(row)).isEmpty());
            }

            // Off the list: everything eases out, then nothing is kept for the row.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(list->viewport(), &leave);
            if (!reduce)
                QVERIFY(animations->animation(id, Channel::wash)->isAnimating());
            QTRY_VERIFY(!animations->animation(id, Channel::wash));
            for (const Channel channel :
                { Channel::startReveal, Channel::startHover, Channel::checkHover, Channel::done })
                QVERIFY(!animations->animation(id, channel));
            QVERIFY(!animations->isAnimating());
        }
    }

    // A completion moves the rows below the completed one up to their places on the undo toast's
    // spring, and its undo brings the row back fading in while the rows below move down. Any
    // other change of the rows (a deletion) puts them in place at once, and so does everything
    // under reduce motion.
    void rowsSlideWithTheUndoToast_data() { motionOnAndReduced_data(); }
    void rowsSlideWithTheUndoToast()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        {
            Screen s(threeTasks());
            QListView* list = s.view->listView();
            TaskRowAnimations* animations = s.view->rowAnimations();
            const QUuid one = s.f.workspace->data().tasks[0].id;
            QTest::qWait(50);
            const QRect firstPlace = s.rowRect(0);
            const QRect secondPlace = s.rowRect(1);
            const QImage before = list->viewport()->grab().toImage();
            // Where a row is drawn now, and its fade.
            const auto drawn = [&](int row, qreal* opacity = nullptr) {
                TaskRowPainter::State state;
                const TaskListModel::Row& r = s.view->listModel()->rows()[size_t(row)];
                return animations->applyTo(state, list, s.rowRect(row), r.id, r.completed, opacity);
            };

            s.f.workspace->toggleTaskWithUndo(one);
            QCOMPARE(s.rows(), (QStringList { "Two", "Three" }));
            list->doItemsLayout();
            AnimatedValue* slide = animations->slide(list);
            if (reduce) {
                QVERIFY(!slide);
                QCOMPARE(drawn(0), firstPlace);
            } else {
                QVERIFY(slide && slide->isAnimating());
                auto* animation = slide->findChild<QVariantAnimation*>();
                QCOMPARE(animation->duration(), KavoriMotion::quick().durationMs());
                animation->pause();
                animation->setCurrentTime(0);
                // "Two" is drawn where it stood, exactly as it was.
                QCOMPARE(drawn(0), secondPlace);
                QCOMPARE(list->viewport()->grab().toImage().copy(secondPlace), before.copy(secondPlace));
                animation->setCurrentTime(100);
                QVERIFY(drawn(0).top() > firstPlace.top() && drawn(0).top() < secondPlace.top());
                animation->resume();
                QTRY_VERIFY(!animations->slide(list));
                QCOMPARE(drawn(0), firstPlace);
            }

            s.f.workspace->undoLastTaskCompletion();
            QCOMPARE(s.rows(), (QStringList { "One", "Two", "Three" }));
            list->doItemsLayout();
            qreal opacity = 0;
            if (reduce) {
                QVERIFY(!animations->slide(list));
                QCOMPARE(drawn(0, &opacity), firstPlace);
                QCOMPARE(opacity, 1.0);
            } else {
                slide = animations->slide(list);
                QVERIFY(slide && slide->isAnimating());
                auto* animation = slide->findChild<QVariantAnimation*>();
                animation->pause();
                animation->setCurrentTime(0);
                drawn(0, &opacity);
                QCOMPARE(opacity, 0.0);
                QCOMPARE(drawn(1), firstPlace);
                animation->setCurrentTime(100);
                drawn(0, &opacity);
                QVERIFY(opacity > 0.3 && opacity < 1);
                animation->resume();
                QTRY_VERIFY(!animations->slide(list));
                QCOMPARE(drawn(1), secondPlace);
                drawn(0, &opacity);
                QCOMPARE(opacity, 1.0);
            }

            QTest::qWait(20);
            s.f.workspace->deleteTask(one);
            QCOMPARE(s.rows(), (QStringList { "Two", "Three" }));
            QVERIFY(!animations->slide(list));
            QVERIFY(!animations->isAnimating());
        }
    }

    // The trash button fades in while the pointer is over the row and out when it leaves, on the
    // hover ease-out; a click while it fades in already deletes. At once under reduce motion.
    void habitTrashFadesWithTheHover_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }
    void habitTrashFadesWithTheHover()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        {
            Habit habit;
            habit.id = QUuid::createUuid();
            habit.title = QStringLiteral("Stretch");
            QWidget window;
            auto* row = new HabitRow(
                habit, false, [] { return QColor(Qt::blue); }, &window);
            row->setGeometry(0, 0, 400, 44);
            window.resize(400, 44);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            MotionTransition* motion = row->deleteMotion();
            QVERIFY(row->deleteButton()->isHidden());
            int deletes = 0;
            connect(row, &HabitRow::deleteRequested, row, [&] { ++deletes; });

            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(row, &enter);
            QVERIFY(row->deleteButton()->isVisible());
            auto* animation = motion->findChild<QVariantAnimation*>();
            if (reduce) {
                QVERIFY(!motion->isRunning());
                QCOMPARE(motion->effect()->opacity(), 1.0);
            } else {
                QVERIFY(motion->isRunning());
                QCOMPARE(animation->duration(), 120);
                animation->pause();
                animation->setCurrentTime(0);
                QCOMPARE(motion->effect()->opacity(), 0.0);
                QCOMPARE(motion->effect()->scale(), 1.0);
                animation->setCurrentTime(40);
                QVERIFY(motion->effect()->opacity() > 0.2 && motion->effect()->opacity() < 1);
                QTest::mouseClick(row->deleteButton(), Qt::LeftButton);
                QCOMPARE(deletes, 1);
                animation->resume();
                QTRY_VERIFY(!motion->isRunning());
                QVERIFY(!motion->effect()->isEnabled());
            }

            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(row, &leave);
            if (reduce) {
                QVERIFY(row->deleteButton()->isHidden());
            } else {
                QVERIFY(row->deleteButton()->isVisible());
                animation->pause();
                animation->setCurrentTime(40);
                QVERIFY(motion->effect()->opacity() > 0 && motion->effect()->opacity() < 0.8);
                animation->resume();
                QTRY_VERIFY(row->deleteButton()->isHidden());
            }
            // The button keeps its place: the day count does not move as it comes and goes.
            QVERIFY(row->countLabel()->geometry().right() < row->deleteButton()->geometry().left());
        }
    }

    // Many habits do not run off the window: the tab scrolls, and the add field stays reachable.
    void habitsScroll()
    {
        Screen s;
        s.f.workspace->editData([](WorkspaceSnapshot& d) {
            for (int i = 0; i < 40; ++i) {
                Habit h;
                h.id = QUuid::createUuid();
                h.title = QStringLiteral("Habit %1").arg(i);
                d.habits.push_back(h);
            }
        });
        s.view->resize(1100, 600);
        s.view->setFilter(TasksFilter::habits);
        HabitsSection* habits = s.view->habits();
        QCOMPARE(habits->rows().size(), size_t(40));
        auto* scroll = qobject_cast<QScrollArea*>(s.view->currentTabPage());
        QVERIFY(scroll);
        QCOMPARE(scroll->widget(), habits);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QVERIFY(scroll->height() < 600);
        // The last row can be brought into view.
        scroll->ensureWidgetVisible(habits->rows().back());
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        const QPoint lastTop = habits->rows().back()->mapTo(scroll->viewport(), QPoint(0, 0));
        QVERIFY(scroll->viewport()->rect().contains(lastTop));
    }

    void subjects()
    {
        std::vector<FocusTask> tasks;
        for (int i = 0; i < 6; ++i)
            tasks.push_back(
                makeTask(QStringLiteral("Chem %1").arg(i), std::nullopt, false, QStringLiteral("chemistry")));
        tasks.push_back(makeTask(QStringLiteral("Done"), std::nullopt, true, QStringLiteral("History")));
        Screen s(tasks);
        s.f.workspace->addExam(QStringLiteral("Final"), QStringLiteral("Chemistry"), s.f.dayFromToday(2));
        s.view->setFilter(TasksFilter::subjects);
        SubjectsSection* section = s.view->subjectsSection();
        QVERIFY(!section->showsEmptyCard());
        QCOMPARE(section->cards().size(), size_t(3));
        SubjectCard* upper = section->cards()[0];
        QCOMPARE(upper->subject(), QStringLiteral("Chemistry"));
        QCOMPARE(upper->openCountLabel()->text(), QStringLiteral("0 open"));
        QVERIFY(upper->showsAllCaughtUp());
        QCOMPARE(upper->countdownLabels()[0]->text(), QStringLiteral("2d"));
        SubjectCard* lower = section->cards()[2];
        QCOMPARE(lower->subject(), QStringLiteral("chemistry"));
        QCOMPARE(lower->openCountLabel()->text(), QStringLiteral("6 open"));
        QCOMPARE(lower->taskTitles().size(), 4);
        QCOMPARE(lower->countdownLabels().size(), size_t(1)); // the same exam, ignoring case
        QCOMPARE(section->cards()[1]->subject(), QStringLiteral("History"));

        QCOMPARE(lower->addExamButton()->symbol(), QStringLiteral("calendar.badge.plus"));
        lower->addExamButton()->click();
        QCOMPARE(s.view->examInitialSubject(), QStringLiteral("chemistry"));
        QVERIFY(s.view->showsExamSheet());
        lower->focusButtons()[0]->click();
        QCOMPARE(s.openedFocus, 1);
        upper->examDeleteButtons()[0]->click();
        QTRY_VERIFY(s.f.workspace->data().exams.empty());
    }

    void subjectCardsChangeOnlyWhereTheirSubjectChanged()
    {
        std::vector<FocusTask> tasks { makeTask(
                                           QStringLiteral("Atoms"), std::nullopt, false, QStringLiteral("Chemistry")),
            makeTask(QStringLiteral("Rome"), std::nullopt, false, QStringLiteral("History")),
            makeTask(QStringLiteral("Cells"), std::nullopt, false, QStringLiteral("Biology")) };
        Screen s(tasks);
        s.view->resize(1100, 760);
        s.view->setFilter(TasksFilter::subjects);
        SubjectsSection* section = s.view->subjectsSection();
        const auto subjectsShown = [section] {
            QStringList out;
            for (SubjectCard* card : section->cards())
                out << card->subject();
            return out;
        };
        QCOMPARE(subjectsShown(), (QStringList { "Biology", "Chemistry", "History" }));
        const std::vector<QPointer<SubjectCard>> first(section->cards().begin(), section->cards().end());
        // The pointer over a card and the keyboard on one of its buttons stay through a change
        // to another subject.
        SubjectCard* history = section->cards()[2];
        KavoriButton* focused = history->focusButtons()[0];
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(s.view->focusWidget(), focused);

        s.f.workspace->editData([](WorkspaceSnapshot& d) {
            d.tasks.push_back(makeTask(QStringLiteral("Acids"), std::nullopt, false, QStringLiteral("Chemistry")));
        });
        QTRY_COMPARE(section->cards()[1]->taskTitles(), (QStringList { "Atoms", "Acids" }));
        QCOMPARE(section->cards()[0], first[0].data());
        QVERIFY(section->cards()[1] != first[1].data());
        QCOMPARE(section->cards()[2], first[2].data());
        QCOMPARE(s.view->focusWidget(), focused);
        QTRY_VERIFY(!first[1]); // the replaced card goes
        // Tab still walks the cards in the order they stand: from the first card's last button
        // into the card made again, and on into the next.
        const auto nextTabStop = [](QWidget* from) {
            QWidget* w = from->nextInFocusChain();
            while (w != from && !(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            return w;
        };
        QCOMPARE(nextTabStop(section->cards()[0]->focusButtons().back()), section->cards()[1]->addExamButton());
        QCOMPARE(nextTabStop(section->cards()[1]->focusButtons().back()), section->cards()[2]->addExamButton());

        // A new subject takes its place in order and the cards after it move along the grid.
        s.f.workspace->editData([](WorkspaceSnapshot& d) {
            d.tasks.push_back(makeTask(QStringLiteral("Poems"), std::nullopt, false, QStringLiteral("English")));
        });
        QTRY_COMPARE(subjectsShown(), (QStringList { "Biology", "Chemistry", "English", "History" }));
        QCOMPARE(section->cards()[3], first[2].data());
        auto* grid = section->findChild<QGridLayout*>();
        QVERIFY(grid);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(section->cards()[3]), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row * section->columns() + column, 3);
        QCOMPARE(grid->count(), 4);

        // A subject left with nothing loses its card; the rest stay.
        const QUuid cells = s.f.workspace->data().tasks[2].id;
        s.f.workspace->deleteTask(cells);
        QTRY_COMPARE(subjectsShown(), (QStringList { "Chemistry", "English", "History" }));
        QCOMPARE(section->cards()[2], first[2].data());
        QCOMPARE(grid->count(), 3);
        QTRY_VERIFY(!first[0]);
    }

    void subjectCardsAreMadeBeforeTheirTabIsChosen()
    {
        std::vector<FocusTask> tasks;
        for (const char* subject : { "Art", "Biology", "Chemistry", "Drama", "English" })
            tasks.push_back(makeTask(QStringLiteral("Read"), std::nullopt, false, QString::fromLatin1(subject)));
        Screen s(tasks);
        SubjectsSection* section = s.view->subjectsSection();
        // The Today tab shows; the cards come after its first frame, with their tab not chosen.
        QTRY_COMPARE(section->cards().size(), size_t(5));
        const std::vector<SubjectCard*> made = section->cards();
        QVERIFY(!section->isVisible());

        // A subject changed meanwhile: choosing the tab makes that card again and keeps the rest,
        // and the first frame already shows every card where it stays.
        s.f.workspace->editData([](WorkspaceSnapshot& d) { d.tasks[1].title = QStringLiteral("Cells"); });
        FirstPaintGeometry firstPaint;
        for (SubjectCard* card : made)
            card->installEventFilter(&firstPaint);
        s.view->setFilter(TasksFilter::subjects);
        QVERIFY(section->isVisible());
        QCOMPARE(section->cards().size(), size_t(5));
        for (size_t i = 0; i < 5; ++i)
            QCOMPARE(section->cards()[i] == made[i], i != 1);
        QCOMPARE(section->cards()[1]->taskTitles(), QStringList { "Cells" });
        QTRY_COMPARE(firstPaint.at.size(), 4);
        QTest::qWait(50);
        QCOMPARE(section->columns(), SubjectsSection::columnsFor(section->width()));
        QVERIFY(section->columns() > 1);
        for (size_t i : { 0, 2, 3, 4 })
            QCOMPARE(firstPaint.at.value(section->cards()[i]), section->cards()[i]->geometry());
        QCOMPARE(section->cards()[section->columns()]->x(), section->cards()[0]->x());
        QVERIFY(section->cards()[section->columns()]->y() > section->cards()[0]->y());
        QVERIFY(section->cards()[1]->x() > section->cards()[0]->x());
    }

    // The Habits rows are made after the screen's first frame, with their tab not chosen;
    // choosing it shows those rows, brought up to date with what changed meanwhile.
    void habitRowsAreMadeBeforeTheirTabIsChosen()
    {
        Screen s(threeTasks());
        for (const char* title : { "Stretch", "Read", "Walk" })
            s.f.workspace->addHabit(QString::fromLatin1(title));
        HabitsSection* section = s.view->habits();
        QTRY_COMPARE(section->rows().size(), size_t(3));
        QVERIFY(!section->isVisible());
        const std::vector<HabitRow*> made = section->rows();
        for (HabitRow* row : made)
            QVERIFY(row->testAttribute(Qt::WA_WState_Polished));

        const QUuid read = s.f.workspace->data().habits[1].id;
        s.f.workspace->toggleHabitToday(read);
        s.view->setFilter(TasksFilter::habits);
        QVERIFY(section->isVisible());
        QVERIFY(section->rows() == made);
        QStringList titles;
        for (HabitRow* row : made)
            titles << row->titleLabel()->text();
        QCOMPARE(titles, QStringList({ "Stretch", "Read", "Walk" }));
        QVERIFY(made[1]->checkCircle()->isDone());
        QVERIFY(!made[0]->checkCircle()->isDone());
        QCOMPARE(section->dividerCount(), 2);
    }

    void subjectTabChosenWhileCardsAreBeingMade()
    {
        QStringList subjects;
        std::vector<FocusTask> tasks;
        for (int i = 0; i < 12; ++i) {
            subjects << QStringLiteral("Subject %1").arg(QChar(u'A' + i));
            tasks.push_back(makeTask(QStringLiteral("Read"), std::nullopt, false, subjects.back()));
        }
        Screen s(tasks);
        SubjectsSection* section = s.view->subjectsSection();
        // Chosen as soon as the first card is made: the rest are made then, once each, in order.
        QTRY_VERIFY(!section->cards().empty());
        s.view->setFilter(TasksFilter::subjects);
        QCOMPARE(section->cards().size(), size_t(12));
        const std::vector<SubjectCard*> shown = section->cards();
        QTest::qWait(50);
        QCOMPARE(section->cards(), shown);
        QStringList order;
        for (SubjectCard* card : section->cards())
            order << card->subject();
        QCOMPARE(order, subjects);
        auto* grid = section->findChild<QGridLayout*>();
        QCOMPARE(grid->count(), 12);
        QCOMPARE(section->findChildren<SubjectCard*>().size(), 12);
    }

    void subjectsGridColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrow") << 535 << 1;
        QTest::newRow("two fit") << 536 << 2;
        QTest::newRow("wide") << 1040 << 3;
    }
    void subjectsGridColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(SubjectsSection::columnsFor(width), columns);
    }

    void emptySubjectsShowTheHint()
    {
        Screen s;
        s.view->setFilter(TasksFilter::subjects);
        QVERIFY(s.view->subjectsSection()->showsEmptyCard());
        QVERIFY(s.view->subjectsSection()->cards().empty());
    }
};

QTEST_MAIN(TestTasksView)
#include "TestTasksView.moc"
