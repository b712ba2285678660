// Entrances and exits: the drawn state at start, middle and end of a run, input on the final
// state from the first frame, nothing running once settled, and instant under reduced motion.
#include "FakeDesktopAppearance.h"
#include "PaintRecorder.h"
#include "app/ui/Appearance.h"
#include "app/ui/LeavingPicture.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"

#include <QBackingStore>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>
#include <QWheelEvent>

using namespace kavori;

namespace {

// Holds the transition's animation at a moment of its run, as a frozen clock would.
void freezeAt(MotionTransition& motion, int ms)
{
    auto* animation = motion.findChild<QVariantAnimation*>();
    QVERIFY(animation);
    animation->pause();
    animation->setCurrentTime(ms);
}

void finish(MotionTransition& motion)
{
    auto* animation = motion.findChild<QVariantAnimation*>();
    animation->setCurrentTime(animation->duration());
    animation->stop();
    // A stopped run at its end counts as settled only through finished(); drive it there.
    if (motion.isRunning())
        QTRY_VERIFY(!motion.isRunning());
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// What the window holds to show on screen now.
QImage onScreen(QWidget& window)
{
    QBackingStore* store = window.backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
        return {};
    return static_cast<QImage*>(store->paintDevice())
        ->copy(QRect(QPoint(0, 0), window.size()))
        .convertToFormat(QImage::Format_RGB32);
}

// A solid red square with a button in it, on a white window.
struct Stage {
    QWidget window;
    QWidget* square;
    QPushButton* button;
    Stage()
    {
        window.resize(200, 200);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Qt::white);
        window.setPalette(pal);
        square = new QWidget(&window);
        square->setGeometry(50, 50, 100, 100);
        square->setAutoFillBackground(true);
        QPalette red = square->palette();
        red.setColor(QPalette::Window, Qt::red);
        square->setPalette(red);
        button = new QPushButton(QStringLiteral("Go"), square);
        button->setGeometry(30, 30, 40, 40);
        square->hide();
    }
};

} // namespace

class TestMotionTransition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_desktop = std::make_unique<FakeDesktopAppearance>();
        m_appearance = std::make_unique<Appearance>(m_desktop.get());
        Appearance::setShared(m_appearance.get());
    }
    void cleanup()
    {
        Appearance::setShared(nullptr);
        m_appearance.reset();
        m_desktop.reset();
    }

    // A widget's picture already at hand (a leaving screen's copy) is what its motion draws from:
    // the widget is not drawn again for it. Not where the effect draws a shadow around it, nor from
    // a picture of another size.
    void aPictureAtHandIsWhatTheMotionDraws_data()
    {
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<bool>("adopted");
        QTest::newRow("the widget's picture") << false << QSize(100, 100) << true;
        QTest::newRow("a shadow around it") << true << QSize(100, 100) << false;
        QTest::newRow("another size") << false << QSize(100, 90) << false;
    }
    void aPictureAtHandIsWhatTheMotionDraws()
    {
        QFETCH(bool, shadow);
        QFETCH(QSize, pictureSize);
        QFETCH(bool, adopted);
        Stage stage;
        stage.square->show();
        MotionTransition motion(stage.square, { 0.98 });
        if (shadow) {
            motion.effect()->setBlurRadius(12);
            motion.effect()->setOffset(0, 4);
        }
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.jumpTo(true);
        QPixmap picture = stage.square->grab();
        const qreal dpr = picture.devicePixelRatio();
        picture = picture.copy(QRect(QPoint(0, 0), pictureSize * dpr));
        picture.setDevicePixelRatio(dpr);

        PaintCounter painted;
        stage.square->installEventFilter(&painted);
        QCOMPARE(motion.effect()->adopt(picture), adopted);
        QCOMPARE(motion.effect()->isPrepared(), adopted);
        motion.leave();
        QVERIFY(motion.isRunning());
        // A picture not taken is drawn anew as the motion starts (a shadow's, at its first frame).
        if (!shadow)
            QCOMPARE(painted.paints > 0, !adopted);
        finish(motion);
        QVERIFY(!stage.square->isVisible());
    }

    void entranceScalesAndFades_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("origin");
        QTest::newRow("account menu") << 0.96 << QPointF(0, 1);
        QTest::newRow("settings") << 0.97 << QPointF(0.5, 0.5);
        QTest::newRow("palette") << 0.98 << QPointF(0.5, 0.5);
        QTest::newRow("fade only") << 1.0 << QPointF(0.5, 0.5);
    }
    void entranceScalesAndFades()
    {
        QFETCH(qreal, scale);
        QFETCH(QPointF, origin);
        Stage stage;
        MotionTransition motion(stage.square, { scale, origin });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        QVERIFY(stage.square->isVisible());
        QVERIFY(motion.isRunning());

        freezeAt(motion, 0);
        QCOMPARE(motion.effect()->opacity(), 0.0);
        QCOMPARE(motion.effect()->scale(), scale);
        QVERIFY(motion.effect()->isEnabled());

        freezeAt(motion, 60);
        const qreal midOpacity = motion.effect()->opacity();
        QVERIFY2(midOpacity > 0.2 && midOpacity < 0.9, qPrintable(QString::number(midOpacity)));
        if (scale < 1)
            QVERIFY(motion.effect()->scale() > scale && motion.effect()->scale() < 1);

        finish(motion);
        QCOMPARE(motion.effect()->opacity(), 1.0);
        QCOMPARE(motion.effect()->scale(), 1.0);
        QVERIFY(motion.effect()->isAtRest());
        // Without a shadow to draw, a settled widget paints as if it had no effect at all.
        QVERIFY(!motion.effect()->isEnabled());
    }

    void framesShowTheFade()
    {
        Stage stage;
        MotionTransition motion(stage.square, { 0.5 });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        freezeAt(motion, 0);
        // Nothing of it drawn yet.
        QCOMPARE(QColor(stage.window.grab().toImage().pixel(100, 100)), QColor(Qt::white));
        // Part way: inside the half-size square a blend of red over white, the corner (outside
        // it) still white.
        motion.effect()->setState(0.5, 0.5, {});
        QImage frame = stage.window.grab().toImage();
        const QColor centre = frame.pixel(80, 80);
        QCOMPARE(centre.red(), 255);
        QVERIFY2(centre.green() > 100 && centre.green() < 155, qPrintable(QString::number(centre.green())));
        QCOMPARE(QColor(frame.pixel(55, 55)), QColor(Qt::white));
        finish(motion);
        frame = stage.window.grab().toImage();
        QCOMPARE(QColor(frame.pixel(55, 55)), QColor(Qt::red));
    }

    void clickDuringEntranceActsOnFinalState()
    {
        Stage stage;
        MotionTransition motion(stage.square, { 0.96 });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        freezeAt(motion, 20);
        QSignalSpy clicked(stage.button, &QPushButton::clicked);
        QTest::mouseClick(stage.button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        stage.button->setFocus();
        QTest::keyClick(stage.button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 2);
    }

    void exitLetsClicksThroughAndEndsHidden()
    {
        Stage stage;
        stage.square->show();
        MotionTransition motion(stage.square, { 0.97 });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        QCOMPARE(motion.progress(), 0.0); // built before the window showed
        motion.jumpTo(true);
        QCOMPARE(motion.progress(), 1.0);
        int done = 0;
        motion.leave([&] { ++done; });
        QVERIFY(motion.isLeaving());
        QVERIFY(stage.square->isVisible()); // still drawn on its way out
        QVERIFY(stage.square->testAttribute(Qt::WA_TransparentForMouseEvents));
        freezeAt(motion, 60);
        QVERIFY(motion.effect()->opacity() < 0.8 && motion.effect()->opacity() > 0);
        QCOMPARE(done, 0);
        finish(motion);
        QCOMPARE(done, 1);
        QVERIFY(!stage.square->isVisible());
        QVERIFY(!stage.square->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void enterDuringExitTurnsBack()
    {
        Stage stage;
        stage.square->show();
        MotionTransition motion(stage.square, { 0.97 });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.jumpTo(true);
        bool done = false;
        motion.leave([&] { done = true; });
        freezeAt(motion, 60);
        const qreal turnedAt = motion.progress();
        motion.enter();
        QVERIFY(!motion.isLeaving());
        // From where it was, not from nothing.
        QCOMPARE(motion.progress(), turnedAt);
        QTRY_VERIFY(!motion.isRunning());
        QVERIFY(!done);
        QVERIFY(stage.square->isVisible());
        QCOMPARE(motion.progress(), 1.0);
    }

    void slideShiftsAndCoversItsPath()
    {
        Stage stage;
        stage.square->show();
        MotionTransition motion(stage.square, { 1, { 0.5, 0.5 }, QPointF(0, 100) });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.jumpTo(true);
        // The repaint area reaches down to where the slide ends.
        const QRectF bounds = motion.effect()->boundingRectFor(QRectF(0, 0, 100, 100));
        QVERIFY(bounds.bottom() >= 200);
        motion.leave();
        freezeAt(motion, 80);
        const QPointF shift = motion.effect()->shift();
        QVERIFY(shift.y() > 10 && shift.y() < 100);
        QCOMPARE(shift.x(), 0.0);
    }

    void reducedMotionIsInstant()
    {
        m_desktop->set(std::nullopt, true);
        Stage stage;
        MotionTransition motion(stage.square, { 0.96 });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        QVERIFY(!motion.isRunning());
        QCOMPARE(motion.progress(), 1.0);
        QVERIFY(motion.effect()->isAtRest());
        bool done = false;
        motion.leave([&] { done = true; });
        QVERIFY(done);
        QVERIFY(!stage.square->isVisible());
        QVERIFY(!motion.isRunning());
    }

    void shadowIsKeptAndDrawnAtRest()
    {
        Stage stage;
        auto* shadow = new QGraphicsDropShadowEffect;
        shadow->setBlurRadius(12);
        shadow->setOffset(0, 6);
        shadow->setColor(QColor(0, 0, 0, 80));
        stage.square->setGraphicsEffect(shadow);
        stage.square->show();
        MotionTransition motion(stage.square, { 0.97 });
        motion.jumpTo(true);
        QCOMPARE(motion.effect()->blurRadius(), 12.0);
        QCOMPARE(motion.effect()->offset(), QPointF(0, 6));
        QCOMPARE(motion.effect()->color(), QColor(0, 0, 0, 80));
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        // The shadow shows below the square, at rest and mid-way.
        QImage frame = stage.window.grab().toImage();
        QVERIFY(QColor(frame.pixel(100, 153)).lightness() < 250);
        motion.leave();
        freezeAt(motion, 40);
        frame = stage.window.grab().toImage();
        const QColor centre = frame.pixel(60, 60);
        QVERIFY(centre.red() > 200 && centre.green() > 5); // red, faded over white
        QVERIFY(motion.effect()->isEnabled());
    }

    // At rest, a part of a card that changes repaints that part alone, its shadow left as it
    // is; the whole card changing repaints its shadow too.
    void partOfACardAtRestRepaintsOnlyThatPart()
    {
        Stage stage;
        MotionTransition motion(stage.square, { 0.97 });
        motion.effect()->setBlurRadius(12);
        motion.effect()->setOffset(0, 6);
        motion.effect()->setColor(QColor(0, 0, 0, 80));
        motion.effect()->setCardShape(8);
        motion.jumpTo(true);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        QTest::qWait(20);
        const QImage before = stage.window.grab().toImage();
        QVERIFY(QColor(before.pixel(100, 153)).lightness() < 250); // the shadow below

        PaintRecorder painted(&stage.window);
        stage.square->update(QRect(20, 40, 60, 10));
        QTRY_VERIFY(!painted.painted.isEmpty());
        QTest::qWait(20);
        QCOMPARE(painted.painted.boundingRect(), QRect(70, 90, 60, 10));
        // What the window shows is what a fresh drawing shows, the shadow around the part included.
        QCOMPARE(onScreen(stage.window), before.convertToFormat(QImage::Format_RGB32));

        painted.painted = QRegion();
        stage.square->update();
        QTRY_VERIFY(painted.painted.contains(QPoint(100, 153)));
        QCOMPARE(onScreen(stage.window), before.convertToFormat(QImage::Format_RGB32));
    }

    // A moving widget and its shadow are drawn once for the whole run; each frame only places
    // that picture. A change inside it shows once it has settled.
    void movingWidgetIsDrawnOnce_data()
    {
        QTest::addColumn<qreal>("blur");
        QTest::newRow("plain") << 0.0;
        QTest::newRow("with shadow") << 12.0;
    }
    void movingWidgetIsDrawnOnce()
    {
        QFETCH(qreal, blur);
        Stage stage;
        MotionTransition motion(stage.square, { 0.5 });
        motion.effect()->setBlurRadius(blur);
        motion.effect()->setColor(QColor(0, 0, 0, 80));
        PaintCounter counter;
        stage.square->installEventFilter(&counter);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        freezeAt(motion, 0);
        motion.effect()->setState(1, 0.5, {});
        QImage frame = stage.window.grab().toImage();
        const int drawn = counter.paints;
        QVERIFY(drawn >= 1);
        // Half size about its centre: beside the button red, the square's own corner still white.
        QCOMPARE(QColor(frame.pixel(78, 78)), QColor(Qt::red));
        QCOMPARE(QColor(frame.pixel(55, 55)), QColor(Qt::white));

        QPalette blue = stage.square->palette();
        blue.setColor(QPalette::Window, Qt::blue);
        stage.square->setPalette(blue);
        for (const qreal scale : { 0.6, 0.8, 0.95 }) {
            motion.effect()->setState(1, scale, {});
            frame = stage.window.grab().toImage();
            QCOMPARE(QColor(frame.pixel(78, 78)), QColor(Qt::red));
            const int inset = qRound(50 * (1 - scale)) + 2;
            QCOMPARE(QColor(frame.pixel(50 + inset, 50 + inset)), QColor(Qt::red));
        }
        QCOMPARE(counter.paints, drawn);

        finish(motion);
        frame = stage.window.grab().toImage();
        QVERIFY(counter.paints > drawn);
        QCOMPARE(QColor(frame.pixel(55, 55)), QColor(Qt::blue));
    }

    // A widget filled with the colour it lies on: each frame of its motion repaints only where
    // what stands on that ground was and goes, the rest of its rectangle left as it is; a child
    // that changed meanwhile (while it moves, or after its picture was taken and before its
    // first frame) is drawn at rest; at every step the window shows what a fresh drawing of it
    // shows.
    void onItsOwnGroundOnlyWhatMovesRepaints_data()
    {
        QTest::addColumn<int>("changedAt");
        QTest::newRow("child changed while it moves") << 40;
        QTest::newRow("child changed before its first frame") << -1;
    }
    void onItsOwnGroundOnlyWhatMovesRepaints()
    {
        QFETCH(int, changedAt);
        Stage stage;
        QPalette white = stage.square->palette();
        white.setColor(QPalette::Window, Qt::white);
        stage.square->setPalette(white);
        // A child drawn in the ground's colour, then another while the square moves.
        struct Swatch final : QWidget {
            using QWidget::QWidget;
            QColor colour = Qt::white;
            void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
        };
        auto* spot = new Swatch(stage.square);
        spot->setGeometry(5, 80, 10, 10);
        MotionTransition motion(stage.square, { 0.9 });
        motion.effect()->setGround([] { return QColor(Qt::white); });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        // Whatever the window's showing still has to draw (its activation) is drawn first.
        QTest::qWait(50);
        if (changedAt < 0) {
            // Played again from rest, as a page brought to the front is: the child changes once
            // the picture is taken, before the first frame.
            motion.jumpTo(true);
            QTest::qWait(50);
            motion.replay();
            spot->colour = Qt::blue;
            spot->update();
        } else {
            motion.enter();
        }
        freezeAt(motion, 0);
        QTest::qWait(20);
        PaintRecorder painted(&stage.window);
        for (const int ms : { 40, 80, 120 }) {
            freezeAt(motion, ms);
            QTRY_VERIFY(!painted.painted.isEmpty());
            QTest::qWait(10);
            // The button, not the square's empty corner.
            QVERIFY(painted.painted.contains(QPoint(100, 100)));
            QVERIFY(!painted.painted.contains(QPoint(55, 145)));
            QCOMPARE(onScreen(stage.window), stage.window.grab().toImage().convertToFormat(QImage::Format_RGB32));
            painted.painted = QRegion();
            if (ms == changedAt) {
                spot->colour = Qt::blue;
                spot->update();
            }
        }
        finish(motion);
        QTest::qWait(20);
        const QImage settled = onScreen(stage.window);
        QCOMPARE(QColor(settled.pixel(60, 135)), QColor(Qt::blue));
        QCOMPARE(settled, stage.window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Played again on a widget already shown (a page brought to the front), the widget is drawn
    // before the motion's clock starts, as for an entrance: its moving frames only place that
    // drawing, and at rest it is drawn live again.
    void replayIsDrawnBeforeItsClockStarts()
    {
        Stage stage;
        MotionTransition motion(stage.square, { 0.98 });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.jumpTo(true);
        QTest::qWait(20);
        PaintCounter counter;
        stage.square->installEventFilter(&counter);
        motion.replay();
        QVERIFY(motion.isRunning());
        QVERIFY(motion.effect()->isPrepared());
        const int drawn = counter.paints;
        QVERIFY(drawn >= 1);
        for (const int ms : { 0, 60, 120 }) {
            freezeAt(motion, ms);
            stage.window.grab();
        }
        QCOMPARE(counter.paints, drawn);
        finish(motion);
        QVERIFY(motion.effect()->isAtRest());
        const QImage frame = stage.window.grab().toImage();
        QVERIFY(counter.paints > drawn);
        QCOMPARE(QColor(frame.pixel(55, 55)), QColor(Qt::red));
    }

    // A card whose owner gives it back to live drawing itself (quiet rest): reaching rest right
    // after a frame that showed it as at rest draws nothing, and the owner's redraw of a part of it
    // reaches its children there; after a frame still faded or scaled, all of it draws again at
    // once.
    void quietRestLeavesTheLastFrameToItsOwner_data()
    {
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("drawnAtOnce");
        QTest::newRow("last frame as at rest") << 0.999 << 1.0 << false;
        QTest::newRow("last frame faded") << 0.6 << 1.0 << true;
        QTest::newRow("last frame scaled") << 1.0 << 0.9 << true;
    }
    void quietRestLeavesTheLastFrameToItsOwner()
    {
        QFETCH(qreal, opacity);
        QFETCH(qreal, scale);
        QFETCH(bool, drawnAtOnce);
        Stage stage;
        MotionTransition motion(stage.square, { 0.9 });
        motion.effect()->setBlurRadius(12);
        motion.effect()->setColor(QColor(0, 0, 0, 80));
        motion.effect()->setCardShape(0);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        freezeAt(motion, 0);
        motion.effect()->setQuietRest(true);
        QVERIFY(motion.effect()->isPrepared());
        motion.effect()->setState(opacity, scale, {});
        // That frame reaches the screen, and whatever else was due (the window made active).
        QTest::qWait(50);
        PaintCounter square;
        PaintCounter button;
        stage.square->installEventFilter(&square);
        stage.button->installEventFilter(&button);
        finish(motion);
        QVERIFY(motion.effect()->isAtRest());
        QTest::qWait(50);
        QCOMPARE(square.paints > 0, drawnAtOnce);
        QCOMPARE(button.paints > 0, drawnAtOnce);
        if (drawnAtOnce)
            return;

        // The owner's redraw of the square's top half reaches the button, which lies across it.
        PaintRecorder buttonPaints(stage.button);
        MotionEffect::redrawLive(stage.square, QRect(0, 0, 100, 50));
        QTRY_VERIFY(!buttonPaints.painted.isEmpty());
        // Its rows in that half, and (widened only by the reach of the square's shadow) not all
        // of it.
        QCOMPARE(QRegion(0, 0, 40, 20).subtracted(buttonPaints.painted), QRegion());
        QVERIFY(buttonPaints.painted.boundingRect().bottom() < stage.button->height() - 1);
        const QImage frame = stage.window.grab().toImage();
        QCOMPARE(QColor(frame.pixel(55, 55)), QColor(Qt::red));
    }

    // A key, click or wheel aimed inside a widget coming in brings it in at once, so what the
    // input changes shows at once; input elsewhere, or a widget on its way out, leaves the motion
    // running.
    void inputInsideBringsTheWidgetInAtOnce_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("key to a child") << QStringLiteral("key");
        QTest::newRow("click on a child") << QStringLiteral("click");
        QTest::newRow("wheel over it") << QStringLiteral("wheel");
    }
    void inputInsideBringsTheWidgetInAtOnce()
    {
        QFETCH(QString, input);
        Stage stage;
        auto* outside = new QPushButton(QStringLiteral("Out"), &stage.window);
        outside->setGeometry(0, 0, 40, 30);
        MotionTransition motion(stage.square, { 0.9 }, KavoriMotion::gentle());
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        QVERIFY(motion.isRunning());
        // Input elsewhere leaves it running.
        QTest::keyClick(outside, Qt::Key_A);
        QVERIFY(motion.isRunning());
        if (input == QLatin1String("key")) {
            QTest::keyClick(stage.button, Qt::Key_Space);
        } else if (input == QLatin1String("click")) {
            QTest::mouseClick(stage.button, Qt::LeftButton);
        } else {
            QWheelEvent wheel(QPointF(10, 10), stage.button->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(stage.button, &wheel);
        }
        QVERIFY(!motion.isRunning());
        QCOMPARE(motion.progress(), 1.0);
        QVERIFY(stage.square->isVisible());

        // On its way out, input does not bring it back.
        motion.leave();
        QVERIFY(motion.isRunning());
        QTest::keyClick(stage.button, Qt::Key_Space);
        QVERIFY(motion.isRunning());
        QVERIFY(motion.isLeaving());
    }

    // A card's picture is drawn before its motion starts and kept while it moves, but not past a
    // change of its shadow's look (light to dark) or of its size.
    void preparedFrameFollowsLookAndSize()
    {
        Stage stage;
        MotionTransition motion(stage.square, { 1 });
        motion.effect()->setBlurRadius(8);
        motion.effect()->setOffset(0, 6);
        motion.effect()->setColor(QColor(0, 0, 0, 60));
        motion.effect()->setCardShape(0);
        PaintCounter counter;
        stage.square->installEventFilter(&counter);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        // Drawn once already, before the first frame.
        const int prepared = counter.paints;
        QVERIFY(prepared >= 1);
        freezeAt(motion, 0);
        motion.effect()->setState(0.99, 1, {});
        QImage frame = stage.window.grab().toImage();
        QCOMPARE(counter.paints, prepared);
        const int light = QColor(frame.pixel(100, 154)).lightness();
        QVERIFY2(light < 250, qPrintable(QString::number(light)));

        // The theme turns dark: the shadow deepens from the next frame.
        motion.effect()->setColor(QColor(0, 0, 0, 160));
        frame = stage.window.grab().toImage();
        QVERIFY(QColor(frame.pixel(100, 154)).lightness() < light - 10);

        // The card grows meanwhile: the frame shows it at its new size.
        stage.square->resize(120, 100);
        frame = stage.window.grab().toImage();
        const QColor grown = frame.pixel(165, 100);
        QVERIFY2(grown.red() > 240 && grown.green() < 10, qPrintable(grown.name()));
    }

    // An entrance set to end once it looks at rest ends at the first step that shows the widget as
    // at rest would, well before its spring's own end, and the widget draws live from then on;
    // without it the spring's tail draws the same picture frame after frame to its end.
    void entranceEndsWhenItLooksAtRest_data()
    {
        QTest::addColumn<bool>("ends");
        QTest::newRow("ends when it looks at rest") << true;
        QTest::newRow("runs to its end") << false;
    }
    void entranceEndsWhenItLooksAtRest()
    {
        QFETCH(bool, ends);
        Stage stage;
        MotionTransition motion(stage.square, { 0.98 }, KavoriMotion::gentle());
        motion.setEndsWhenItLooksAtRest(ends);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        auto* animation = motion.findChild<QVariantAnimation*>();
        const int duration = animation->duration();
        int endedAt = -1;
        int lookedAtRestAt = -1;
        for (int ms = 0; ms < duration; ms += 16) {
            freezeAt(motion, ms);
            if (animation->state() == QAbstractAnimation::Stopped) {
                endedAt = ms;
                break;
            }
            if (lookedAtRestAt < 0 && motion.effect()->looksAtRest())
                lookedAtRestAt = ms;
        }
        if (!ends) {
            // Its tail: steps that look at rest, a good part of the spring before its end.
            QVERIFY2(lookedAtRestAt > 0 && lookedAtRestAt < duration - 96, qPrintable(QString::number(lookedAtRestAt)));
            QCOMPARE(endedAt, -1);
            return;
        }
        QCOMPARE(lookedAtRestAt, -1);
        QVERIFY2(endedAt > 0 && endedAt < duration - 96, qPrintable(QString::number(endedAt)));
        QVERIFY(!motion.isRunning());
        QVERIFY(motion.effect()->isAtRest());
        QCOMPARE(motion.progress(), 1.0);
        const QImage frame = stage.window.grab().toImage();
        QCOMPARE(QColor(frame.pixel(50, 50)), QColor(Qt::red));
    }

    // One screen comes in over another's picture leaving, both on the paper they fill, the one
    // coming in resting without its effect: once it shows as at rest and the picture shows nothing
    // (faded out above it, or under it once it draws live, as in Notes), their ends repaint nothing
    // (the picture's going repainted the whole screen under it, even hidden), and the window still
    // shows what a fresh drawing of it shows.
    void screensAtRestAndGoneEndWithoutARepaint_data()
    {
        QTest::addColumn<bool>("pictureAbove");
        QTest::newRow("picture faded out above") << true;
        QTest::newRow("picture under the screen drawn live") << false;
    }
    void screensAtRestAndGoneEndWithoutARepaint()
    {
        QFETCH(bool, pictureAbove);
        struct Page final : QWidget {
            QColor block = Qt::red;
            explicit Page(QWidget* parent)
                : QWidget(parent)
            {
                setAttribute(Qt::WA_OpaquePaintEvent);
            }
            void paintEvent(QPaintEvent*) override
            {
                QPainter p(this);
                p.fillRect(rect(), Qt::white);
                p.fillRect(20, 20, 60, 40, block);
            }
        };
        QWidget window;
        window.resize(200, 200);
        window.setAutoFillBackground(true);
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
        auto* leaving = new Page(&window);
        leaving->setGeometry(0, 0, 200, 200);
        leaving->block = Qt::green;
        auto* coming = new Page(&window);
        coming->setGeometry(0, 0, 200, 200);
        coming->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);

        const auto ground = [] { return QColor(Qt::white); };
        QPointer<LeavingPicture> picture = LeavingPicture::leave(leaving, { 0.98 }, KavoriMotion::gentle());
        QVERIFY(picture);
        picture->motion()->effect()->setGround(ground);
        leaving->hide();
        MotionTransition motion(coming, { 0.98 }, KavoriMotion::gentle());
        motion.effect()->setGround(ground);
        motion.setOpaqueAtRest(true);
        motion.effect()->setQuietRest(true);
        motion.setEndsWhenItLooksAtRest(!pictureAbove);
        motion.enter();
        // Notes' stack raises the screen it shows.
        if (pictureAbove)
            picture->raise();
        else
            coming->raise();
        const int last = motion.findChild<QVariantAnimation*>()->duration() - 16;
        freezeAt(motion, last);
        freezeAt(*picture->motion(), pictureAbove ? last : last / 2);
        QTest::qWait(50);
        if (pictureAbove) {
            QCOMPARE(picture->motion()->effect()->opacity(), 0.0);
            QVERIFY(motion.effect()->opacity() * 255 > 254);
            QVERIFY(picture->motion()->effect()->lastFrameShowedNothing());
        } else {
            // The screen ended its entrance, drawn live over the picture still on its way.
            QVERIFY(!coming->graphicsEffect());
            QVERIFY(picture->motion()->isLeaving());
        }
        PaintRecorder painted(&window);
        PaintRecorder screen(coming);
        if (pictureAbove)
            finish(motion);
        finish(*picture->motion());
        QTRY_VERIFY(!picture);
        QTest::qWait(50);
        QVERIFY(!coming->graphicsEffect());
        QCOMPARE(painted.painted, QRegion());
        QCOMPARE(screen.painted, QRegion());
        QCOMPARE(onScreen(window), window.grab().toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(QColor(onScreen(window).pixel(30, 30)), QColor(Qt::red));
    }

    // A theme change while the widget moves draws its picture again at once, in the new look;
    // the motion goes on from where it was.
    void themeChangeRedrawsThePreparedPicture()
    {
        Stage stage;
        // The square follows the theme, as the app's widgets do.
        connect(m_appearance.get(), &Appearance::changed, stage.square, [&stage, this] {
            QPalette pal = stage.square->palette();
            pal.setColor(QPalette::Window, m_appearance->scheme() == ColorScheme::dark ? Qt::blue : Qt::red);
            stage.square->setPalette(pal);
        });
        MotionTransition motion(stage.square, { 1 });
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        motion.enter();
        QVERIFY(motion.effect()->isPrepared());
        freezeAt(motion, 0);
        motion.effect()->setState(0.99, 1, {});
        QCOMPARE(QColor(stage.window.grab().toImage().pixel(55, 55)).red() > 240, true);

        m_appearance->setThemeMode(ThemeMode::dark);
        QVERIFY(motion.effect()->isPrepared());
        QCOMPARE(motion.effect()->opacity(), 0.99);
        const QColor dark = stage.window.grab().toImage().pixel(55, 55);
        QVERIFY2(dark.blue() > 240 && dark.red() < 10, qPrintable(dark.name()));
    }

private:
    std::unique_ptr<FakeDesktopAppearance> m_desktop;
    std::unique_ptr<Appearance> m_appearance;
};

QTEST_MAIN(TestMotionTransition)
#include "TestMotionTransition.moc"
