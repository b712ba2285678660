// A label given the colour it lies on copies its text from a picture drawn onto that colour: it
// looks exactly as the text drawn in place, follows its text and its width, and a repaint draws
// no glyph again.
#include "app/today/TodayLabel.h"
#include "app/ui/KavoriFont.h"
#include "tests/app/ui/CountingPaintDevice.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>

using namespace kavori;

namespace {

// The label drawn over its ground at a device scale, as the window draws it.
QImage drawn(TodayLabel& label, qreal dpr)
{
    QImage image(label.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(kavoriPaper(ColorScheme::light));
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestTodayLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QPixmapCache::clear(); }

    // The same pixels as the text drawn in place over the same colour, at each width the label
    // passes through (cut with an ellipsis once short of room) and after its text changes.
    void groundedTextLooksAsDrawnInPlace_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("narrower");
        const int leading = int(Qt::AlignLeft | Qt::AlignVCenter);
        const int centred = int(Qt::AlignCenter);
        QTest::newRow("line, 1x") << 1.0 << 13.0 << false << leading << 120;
        QTest::newRow("line, 2x") << 2.0 << 13.0 << false << leading << 120;
        QTest::newRow("large line, 2x") << 2.0 << 34.0 << false << leading << 200;
        QTest::newRow("centred, 2x") << 2.0 << 12.0 << false << centred << 90;
        QTest::newRow("paragraph, 1x") << 1.0 << 12.5 << true << leading << 140;
        QTest::newRow("large paragraph, 2x") << 2.0 << 34.0 << true << leading << 260;
    }

    void groundedTextLooksAsDrawnInPlace()
    {
        QFETCH(qreal, dpr);
        QFETCH(qreal, pointSize);
        QFETCH(bool, wrap);
        QFETCH(int, alignment);
        QFETCH(int, narrower);
        const QString text = QStringLiteral("Good afternoon, Ada — three rounds left today");
        const QFont font = KavoriFont::ui(pointSize, QFont::Bold);
        TodayLabel inPlace(text, font, kavoriInk);
        TodayLabel grounded(text, font, kavoriInk);
        grounded.setGround(kavoriPaper);
        for (TodayLabel* label : { &inPlace, &grounded }) {
            label->setWordWrap(wrap);
            label->setAlignment(Qt::Alignment(alignment));
        }
        const auto resize = [&](int width) {
            const int height = wrap ? inPlace.heightForWidth(width) : inPlace.sizeHint().height();
            inPlace.resize(width, height);
            grounded.resize(width, height);
        };
        const int wide = inPlace.sizeHint().width() + 40;
        resize(wide);
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
        resize(narrower);
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
        resize(wide);
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
        inPlace.setText(QStringLiteral("Good evening"));
        grounded.setText(QStringLiteral("Good evening"));
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
        grounded.setStrikeOut(true);
        inPlace.setStrikeOut(true);
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
    }

    // Its text reaches the window as a picture: drawing the label again draws no glyph, however
    // large its font. Without a ground it is drawn in place, glyph by glyph.
    void groundedTextIsCopied()
    {
        const QString text = QStringLiteral("Good morning");
        TodayLabel inPlace(text, KavoriFont::ui(34, QFont::Bold), kavoriInk);
        TodayLabel grounded(text, KavoriFont::ui(34, QFont::Bold), kavoriInk);
        grounded.setGround(kavoriPaper);
        for (TodayLabel* label : { &inPlace, &grounded })
            label->resize(label->sizeHint());
        for (int time = 0; time < 2; ++time) {
            test::CountingPaintDevice plain(inPlace.size());
            inPlace.render(&plain, QPoint(), QRegion(), QWidget::DrawChildren);
            QCOMPARE(plain.engine.drawnTexts.join(QString()), text);
            test::CountingPaintDevice copied(grounded.size());
            grounded.render(&copied, QPoint(), QRegion(), QWidget::DrawChildren);
            QVERIFY2(copied.engine.drawnTexts.isEmpty(), qPrintable(copied.engine.drawnTexts.join(u'|')));
            QCOMPARE(copied.engine.pictures, 1);
        }
    }
};

QTEST_MAIN(TestTodayLabel)
#include "TestTodayLabel.moc"
