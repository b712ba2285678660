// The sign-in card's shadow drawn from pieces blurred once: it looks as the whole card blurred
// at once would, falls around the card at twice the density too, and a step that changes the
// card's height blurs nothing again. Run at a device scale of 2.
#include "FakeSignInBackend.h"
#include "ShownSignInScreen.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInCardShadow.h"
#include "app/signin/SignInView.h"
#include "app/ui/MotionTransition.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PixelDifference.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace kavori;
using namespace kavori::test;

namespace {

} // namespace

class TestSignInCardShadow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void piecesLookAsTheWholeCardBlurred_data()
    {
        QTest::addColumn<QSize>("card");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QColor>("color");
        const QColor light(0, 0, 0, 15);
        const QColor dark(0, 0, 0, 71);
        QTest::newRow("light, 1x") << QSize(400, 520) << 1.0 << light;
        QTest::newRow("dark, 1x") << QSize(400, 520) << 1.0 << dark;
        QTest::newRow("odd height, 1x") << QSize(400, 437) << 1.0 << dark;
        QTest::newRow("odd width, 1x") << QSize(401, 300) << 1.0 << dark;
        QTest::newRow("dark, 2x") << QSize(400, 611) << 2.0 << dark;
        QTest::newRow("just the pieces, 2x") << QSize(238, 238) << 2.0 << dark;
        QTest::newRow("smaller than the pieces") << QSize(120, 90) << 1.0 << dark;
        QTest::newRow("fractional scale") << QSize(400, 300) << 1.5 << dark;
    }
    void piecesLookAsTheWholeCardBlurred()
    {
        QFETCH(QSize, card);
        QFETCH(qreal, dpr);
        QFETCH(QColor, color);
        // Placed so the shadow's area starts at the image's corner.
        const QRect placed(QPoint(SignInCardShadow::blur, SignInCardShadow::blur - SignInCardShadow::offsetY), card);
        const QRect area = SignInCardShadow::areaAround(placed);
        QCOMPARE(area.topLeft(), QPoint(0, 0));
        const QImage whole = SignInCardShadow::blurredWhole(card, color, dpr);

        QImage drawn(whole.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(dpr);
        drawn.fill(Qt::transparent);
        SignInCardShadow shadow;
        {
            QPainter p(&drawn);
            shadow.paint(p, placed, color, dpr);
        }
        // Something is drawn at all: the shadow is darkest just under the card's bottom edge.
        const QPoint under(qRound(whole.width() / 2.0), qRound((placed.bottom() + 4) * dpr));
        QVERIFY(qAlpha(whole.pixel(under)) > color.alpha() / 4);
        const int difference = test::channelDifference(drawn, whole);
        QVERIFY2(difference <= 2, qPrintable(QStringLiteral("differs by %1").arg(difference)));
    }

    // Blurred once per colour and scale: cards of other heights (of a parity seen) draw from
    // the same pieces.
    void blurredOncePerColourAndScale()
    {
        SignInCardShadow shadow;
        QImage image(QSize(600, 900), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        const QColor dark(0, 0, 0, 71);
        const int before = SignInCardShadow::blursMade();
        shadow.paint(p, QRect(30, 30, 400, 500), dark, 1);
        QCOMPARE(SignInCardShadow::blursMade(), before + 1);
        for (int height : { 520, 380, 700, 500 })
            shadow.paint(p, QRect(30, 30, 400, height), dark, 1);
        QCOMPARE(SignInCardShadow::blursMade(), before + 1);
        // Another parity of height lines up with other pieces, blurred once too.
        shadow.paint(p, QRect(30, 30, 400, 501), dark, 1);
        shadow.paint(p, QRect(30, 30, 400, 377), dark, 1);
        shadow.paint(p, QRect(30, 30, 400, 500), dark, 1);
        QCOMPARE(SignInCardShadow::blursMade(), before + 2);
        // A new look blurs anew.
        shadow.paint(p, QRect(30, 30, 400, 500), QColor(0, 0, 0, 15), 1);
        QCOMPARE(SignInCardShadow::blursMade(), before + 3);
    }

    // A card of one size is put together from the pieces once and then drawn whole, in the
    // colour last asked for even when a card drawn between asked for another.
    void aCardOfOneSizeIsPutTogetherOnce()
    {
        const auto canvas = [] {
            QImage image(QSize(600, 900), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            return image;
        };
        const QRect card(30, 30, 400, 500);
        const QColor dark(0, 0, 0, 71);
        const QColor light(0, 0, 0, 15);
        SignInCardShadow shadow;
        QImage drawn = canvas();
        {
            QPainter p(&drawn);
            const int before = SignInCardShadow::assembliesMade();
            for (int frame = 0; frame < 5; ++frame)
                shadow.paint(p, card, dark, 1);
            QCOMPARE(SignInCardShadow::assembliesMade(), before + 1);
            shadow.paint(p, QRect(30, 30, 60, 60), light, 1);
        }
        drawn = canvas();
        {
            QPainter p(&drawn);
            shadow.paint(p, card, light, 1);
        }
        QImage fresh = canvas();
        {
            QPainter p(&fresh);
            SignInCardShadow().paint(p, card, light, 1);
        }
        QCOMPARE(drawn, fresh);

        // The card's entrance draws its shadow every frame, of one size.
        ShownSignInScreen shown;
        const int before = SignInCardShadow::assembliesMade();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
        QTRY_VERIFY(!shown.view.cardMotion()->isRunning());
        QVERIFY(SignInCardShadow::assembliesMade() - before <= 1);
    }

    // On screen the shadow lies evenly on both sides of the card and below it, as at 1x.
    void shadowFallsAroundTheCard()
    {
        ShownSignInScreen shown;
        SignInView& view = shown.view;
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(!view.cardMotion()->isRunning());
        QCOMPARE(view.devicePixelRatioF(), 2.0);
        const QImage shot = view.grab().toImage();
        const QRect card = view.card()->geometry();
        const auto at = [&](QPoint logical) { return QColor(shot.pixel(logical * 2)); };
        const QColor paper = at(QPoint(2, 2));
        const int middle = card.center().y() + 10;
        const QColor left = at(QPoint(card.left() - 6, middle));
        const QColor right = at(QPoint(card.right() + 6, middle));
        const QColor below = at(QPoint(card.center().x(), card.bottom() + 8));
        QVERIFY2(left.lightness() < paper.lightness(), "no shadow left of the card");
        QVERIFY2(right.lightness() < paper.lightness(), "no shadow right of the card");
        QVERIFY2(below.lightness() < paper.lightness(), "no shadow below the card");
        QVERIFY(std::abs(left.lightness() - right.lightness()) <= 1);
    }

    // The steps' slides change the card's height; the shadow that follows it is not blurred
    // again for any of them once each parity of height has been seen.
    void stepSlidesBlurNothingAgain()
    {
        ShownSignInScreen shown;
        SignInView& view = shown.view;
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(!view.cardMotion()->isRunning());
        // Whether the step changed the card's height, once its slide has settled and drawn.
        const auto slide = [&](auto change) {
            const int height = view.card()->height();
            change();
            const bool settled = QTest::qWaitFor([&] { return !view.stepMotion()->isRunning(); });
            QTest::qWait(20);
            return settled && view.card()->height() != height;
        };
        SignInController& c = shown.c;
        const auto round = [&] {
            bool changed = slide([&] { c.createAccount(); });
            changed = slide([&] { c.back(); }) || changed;
            changed = slide([&] { c.usePasswordInstead(); }) || changed;
            changed = slide([&] { c.back(); }) || changed;
            return changed;
        };
        const int before = SignInCardShadow::blursMade();
        QVERIFY2(round(), "the steps should change the card's height");
        QVERIFY(SignInCardShadow::blursMade() - before <= 1);
        const int afterFirstRound = SignInCardShadow::blursMade();
        QVERIFY(round());
        QCOMPARE(SignInCardShadow::blursMade(), afterFirstRound);
    }
};

int main(int argc, char** argv)
{
    // Where a picture's pixels and the screen's points part.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSignInCardShadow test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestSignInCardShadow.moc"
