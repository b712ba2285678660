#include "DrivenRolls.h"
#include "FakeDesktopAppearance.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/KavoriMotion.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

using namespace kavori;

namespace {

// A time drawn through a digit roll, each paint recorded with the roll's progress it showed.
class RollingTime final : public QWidget {
public:
    struct Frame {
        qint64 ms;
        qreal progress;
        QRegion region;
    };

    explicit RollingTime(const Clock& clock)
        : roll(new DigitRoll(this))
        , clock(clock)
    {
        resize(260, 90);
    }

    DigitRoll* roll;
    QList<Frame> frames;
    // The rolls' clock.
    const Clock& clock;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        frames.append({ clock.monotonicMs(), roll->progress(), event->region() });
        QPainter p(this);
        p.fillRect(event->rect(), Qt::white);
        QFont font = p.font();
        font.setPixelSize(48);
        p.setFont(font);
        p.setPen(Qt::black);
        roll->paint(p, QRectF(rect()), Qt::AlignCenter, event->region());
    }
};

} // namespace

class TestMotion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void springs_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("response");
        QTest::addColumn<double>("damping");
        QTest::newRow("quick") << 0 << 0.30 << 0.86;
        QTest::newRow("press") << 1 << 0.22 << 0.72;
        QTest::newRow("gentle") << 2 << 0.45 << 0.90;
    }

    void springs()
    {
        QFETCH(int, which);
        QFETCH(double, response);
        QFETCH(double, damping);
        const Motion& m = which == 0 ? KavoriMotion::quick()
            : which == 1             ? KavoriMotion::press()
                                     : KavoriMotion::gentle();
        QCOMPARE(m.kind, Motion::Kind::spring);
        QCOMPARE(m.response, response);
        QCOMPARE(m.damping, damping);
        QCOMPARE(m.value(0), 0.0);
        QCOMPARE(m.value(1), 1.0);
        // Settled: the last tenth of the run stays within 1 % of the target and its end within
        // 0.1 %, so the final step onto the target is invisible.
        for (double p = 0.9; p < 1; p += 0.01)
            QVERIFY2(std::abs(m.value(p) - 1) < 0.01, qPrintable(QString::number(m.value(p))));
        QVERIFY(std::abs(m.value(0.9999) - 1) <= 0.001);
        // The easing curve handed to Qt's animations is the same function.
        const QEasingCurve curve = m.curve();
        for (double p : { 0.05, 0.2, 0.5, 0.8 })
            QCOMPARE(curve.valueForProgress(p), m.value(p));
    }

    void springShape()
    {
        // An underdamped spring overshoots once by about exp(−πζ/√(1−ζ²)): 3.8 % for press.
        double peak = 0;
        for (double t = 0; t < 0.5; t += 0.001)
            peak = std::max(peak, springPosition(0.22, 0.72, t));
        QVERIFY(peak > 1.035 && peak < 1.04);
        // Half a response in, the quick spring is most of the way there.
        QVERIFY(springPosition(0.30, 0.86, 0.15) > 0.8);
        QVERIFY(springPosition(0.30, 0.86, 0.02) < 0.1);
        // Critically damped: never past the target.
        for (double t = 0; t < 1; t += 0.01)
            QVERIFY(springPosition(0.3, 1.0, t) <= 1.0);
        // Quick settles in about 0.42 s, gentle (slower, more damped) later than quick.
        QVERIFY(std::abs(springSettlingTime(0.30, 0.86) - 0.42) < 0.01);
        QVERIFY(springSettlingTime(0.45, 0.90) > springSettlingTime(0.30, 0.86));
    }

    void curves()
    {
        QCOMPARE(KavoriMotion::hover().durationMs(), 120);
        QCOMPARE(KavoriMotion::tick().durationMs(), 1000);
        QCOMPARE(KavoriMotion::tick().value(0.25), 0.25);
        // Ease-out: fast start, slow end.
        const Motion& hover = KavoriMotion::hover();
        QVERIFY(hover.value(0.5) > 0.65 && hover.value(0.5) < 0.75);
        QCOMPARE(hover.value(1), 1.0);
        QCOMPARE(hover.value(0), 0.0);
    }

    void reduceMotionJumps()
    {
        AnimatedValue value(0);
        QSignalSpy changed(&value, &AnimatedValue::valueChanged);
        value.animateTo(1, KavoriMotion::gentle(), true);
        QCOMPARE(value.value(), 1.0);
        QVERIFY(!value.isAnimating());
        QCOMPARE(changed.count(), 1);
    }

    void animatesToTarget()
    {
        AnimatedValue value(0);
        value.animateTo(1, KavoriMotion::quick(), false);
        QCOMPARE(value.target(), 1.0);
        QVERIFY(value.isAnimating());
        QVERIFY(value.value() < 1);
        QTRY_VERIFY_WITH_TIMEOUT(!value.isAnimating(), 2000);
        QCOMPARE(value.value(), 1.0);
    }

    void retargetsFromWhereItIs()
    {
        AnimatedValue value(0);
        value.animateTo(1, KavoriMotion::tick(), false);
        QTRY_VERIFY(value.value() > 0.1);
        const qreal midway = value.value();
        value.animateTo(0, KavoriMotion::hover(), false);
        QVERIFY(value.value() >= midway - 0.05); // no jump back to the start
        QTRY_COMPARE(value.value(), 0.0);
    }

    // A roll of a time's last digit is drawn at 30 frames a second at least, so its ease in and out
    // shows: small steps at its start and end, large ones in its middle. Each frame repaints the
    // rolling cell alone, and nothing is repainted between two rolls. The rolls' clock is stepped
    // by the test.
    void digitRollShowsItsEasing()
    {
        MotionSettingScope motion(false);
        test::DrivenRolls driven;
        RollingTime time(driven.clock);
        time.show();
        QVERIFY(QTest::qWaitForWindowExposed(&time));
        time.roll->setText(QStringLiteral("24:59"));
        time.update();
        QTRY_VERIFY(!time.frames.isEmpty());
        QTest::qWait(50);

        for (const QString& next : { QStringLiteral("24:58"), QStringLiteral("24:57") }) {
            time.frames.clear();
            const qint64 start = driven.clock.monotonicMs();
            time.roll->setText(next);
            QVERIFY(time.roll->isRolling());
            const QRect cell = time.roll->rollingArea();
            QVERIFY2(!cell.isEmpty() && cell.width() < time.width() / 3, qPrintable(QString::number(cell.width())));
            // Each frame on the rolls' clock is one paint.
            QCOMPARE(driven.settle(), DigitRollClock::framesPerRoll);
            QVERIFY(!time.roll->isRolling());

            QList<qreal> shown;
            for (const RollingTime::Frame& frame : std::as_const(time.frames)) {
                QVERIFY2(cell.contains(frame.region.boundingRect()),
                    qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                                   .arg(frame.region.boundingRect().x())
                                   .arg(frame.region.boundingRect().y())
                                   .arg(frame.region.boundingRect().width())
                                   .arg(frame.region.boundingRect().height())));
                if (shown.isEmpty() || shown.last() != frame.progress)
                    shown.append(frame.progress);
            }
            // Six frames or more, each further on than the one before, the last one settled.
            QVERIFY2(shown.size() >= 6, qPrintable(QStringLiteral("%1 frames").arg(shown.size())));
            QVERIFY(std::is_sorted(shown.cbegin(), shown.cend()));
            QCOMPARE(shown.last(), 1.0);
            QVERIFY(time.frames.last().ms - start >= 150);
            // Eased in and out: the first and the last steps are well under the largest.
            QList<qreal> steps { shown.first() };
            for (qsizetype i = 1; i < shown.size(); ++i)
                steps.append(shown[i] - shown[i - 1]);
            const qreal largest = *std::max_element(steps.cbegin(), steps.cend());
            QVERIFY2(steps.first() < 0.5 * largest && steps.last() < 0.5 * largest,
                qPrintable(
                    QStringLiteral("first %1, last %2, largest %3").arg(steps.first()).arg(steps.last()).arg(largest)));

            // Until the next second's roll, nothing.
            const qsizetype settled = time.frames.size();
            driven.advance(std::chrono::milliseconds(400));
            QCOMPARE(time.frames.size(), settled);
        }
    }
};

QTEST_MAIN(TestMotion)
#include "TestMotion.moc"
