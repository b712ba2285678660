// A card's shadow placed from nine cached pieces: it looks as a drop shadow blurred from the whole
// card does, and the blur is made again only for a new radius, blur, colour or device scale.
#include "app/ui/CardShadow.h"
#include "app/ui/Painting.h"
#include "tests/support/PixelDifference.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QTest>

using namespace kavori;

namespace {

// An opaque rounded card, as the overlays' cards are.
class Card final : public QWidget {
public:
    Card(qreal radius, QWidget* parent)
        : QWidget(parent)
        , m_radius(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(painting::roundedRect(QRectF(rect()), m_radius), Qt::white);
    }

private:
    qreal m_radius;
};

QImage canvas(QSize size, qreal dpr)
{
    QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    return image;
}

} // namespace

class TestCardShadow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Outside the card, the pieces give what blurring the whole card gives, for cards of several
    // sizes and shadows cast down or not at all.
    void matchesWholeCardBlur_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("blur");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QColor>("color");
        QTest::newRow("settings card, light")
            << QSize(780, 560) << 16.0 << 28.0 << QPointF(0, 12) << QColor(0, 0, 0, 51);
        QTest::newRow("settings card, dark")
            << QSize(780, 560) << 16.0 << 28.0 << QPointF(0, 12) << QColor(0, 0, 0, 140);
        QTest::newRow("small menu") << QSize(216, 160) << 12.0 << 24.0 << QPointF(0, 8) << QColor(0, 0, 0, 50);
        QTest::newRow("no offset") << QSize(300, 200) << 18.0 << 10.0 << QPointF(0, 0) << QColor(20, 40, 60, 120);
    }
    void matchesWholeCardBlur()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, radius);
        QFETCH(qreal, blur);
        QFETCH(QPointF, offset);
        QFETCH(QColor, color);
        const int margin = int(blur) + 30;
        const QRect cardRect(QPoint(margin, margin), size);
        const QSize whole = size + QSize(2 * margin, 2 * margin);

        // The reference: a widget card under a drop shadow effect, blurred whole.
        QWidget host;
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, Qt::white);
        host.setPalette(palette);
        host.resize(whole);
        auto* card = new Card(radius, &host);
        card->setGeometry(cardRect);
        auto* effect = new QGraphicsDropShadowEffect;
        effect->setBlurRadius(blur);
        effect->setOffset(offset);
        effect->setColor(color);
        card->setGraphicsEffect(effect);
        host.show();
        const QImage expected = host.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

        QImage actual = canvas(whole, 1);
        {
            QPainter p(&actual);
            CardShadow::paint(p, cardRect, { radius, blur, color, offset }, 1);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(painting::roundedRect(QRectF(cardRect), radius), Qt::white);
        }
        QCOMPARE(actual.size(), expected.size());
        const int worst = test::colourDifference(actual, expected);
        // A few levels of rounding where the pieces meet, no more.
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
        // And there is a shadow to compare: below the card it is darker than the page.
        const QRgb below = actual.pixel(cardRect.center().x(), cardRect.bottom() + 1 + int(blur / 3));
        QVERIFY(qRed(below) < 250);
    }

    // The blur is made once per style and scale: a card of another size reuses it; another
    // colour (light and dark), radius or device scale makes one of its own, once.
    void blursOncePerStyleAndScale()
    {
        // Colours no other test draws, so none of these is cached yet.
        const CardShadow::Style light { 16, 28, QColor(0, 0, 0, 53), QPointF(0, 12) };
        CardShadow::Style dark = light;
        dark.color = QColor(0, 0, 0, 141);
        CardShadow::Style rounder = light;
        rounder.radius = 18;
        QImage image = canvas(QSize(1000, 800), 1);
        QImage sharp = canvas(QSize(1000, 800), 2);
        QPainter p(&image);
        QPainter p2(&sharp);

        const int start = CardShadow::blursMade();
        CardShadow::paint(p, QRectF(60, 60, 780, 560), light, 1);
        QCOMPARE(CardShadow::blursMade(), start + 1);
        CardShadow::paint(p, QRectF(60, 60, 520, 380), light, 1);
        CardShadow::paint(p, QRectF(60, 60, 760, 540), light, 1);
        QCOMPARE(CardShadow::blursMade(), start + 1);
        CardShadow::paint(p, QRectF(60, 60, 780, 560), dark, 1);
        QCOMPARE(CardShadow::blursMade(), start + 2);
        CardShadow::paint(p, QRectF(60, 60, 780, 560), rounder, 1);
        QCOMPARE(CardShadow::blursMade(), start + 3);
        CardShadow::paint(p2, QRectF(60, 60, 780, 560), light, 2);
        QCOMPARE(CardShadow::blursMade(), start + 4);
        // Back to each one seen: nothing new.
        CardShadow::paint(p, QRectF(30, 30, 300, 400), light, 1);
        CardShadow::paint(p, QRectF(30, 30, 300, 400), dark, 1);
        CardShadow::paint(p2, QRectF(30, 30, 300, 400), light, 2);
        QCOMPARE(CardShadow::blursMade(), start + 4);
    }

    // At twice the device scale the shadow keeps its softness in points: it reaches as far
    // below the card as at 1×, fading all the way.
    void keepsItsReachAtTwiceTheScale()
    {
        const CardShadow::Style style { 16, 28, QColor(0, 0, 0, 140), QPointF(0, 12) };
        const QRectF card(60, 60, 400, 300);
        auto shadowBelow = [&](qreal dpr) {
            QImage image = canvas(QSize(520, 460), dpr);
            QPainter p(&image);
            CardShadow::paint(p, card, style, dpr);
            p.end();
            QList<int> column;
            for (int y = 361; y < 460; y += 4)
                column.append(qRed(image.pixel(int(260 * dpr), int(y * dpr))));
            return column;
        };
        const QList<int> one = shadowBelow(1);
        const QList<int> two = shadowBelow(2);
        QCOMPARE(one.size(), two.size());
        for (qsizetype i = 0; i < one.size(); ++i)
            QVERIFY2(std::abs(one[i] - two[i]) <= 6,
                qPrintable(QStringLiteral("at %1: %2 vs %3").arg(i).arg(one[i]).arg(two[i])));
        QVERIFY(one.front() < 200);
        QCOMPARE(one.back(), 255);
    }
};

QTEST_MAIN(TestCardShadow)
#include "TestCardShadow.moc"
