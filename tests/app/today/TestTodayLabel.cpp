// A label given the colour it lies on copies its text from a picture drawn onto that colour: it
// looks exactly as the text drawn in place, follows its text and its width, and a repaint draws
// no glyph again.
#include "app/today/TodayLabel.h"
#include "app/ui/KavoriFont.h"
#include "tests/app/ui/CountingPaintDevice.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>
#include <QToolTip>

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

    // A line cut with an ellipsis shows itself whole under the pointer (an exam's title beside a
    // long "In 11 days" in Arabic); a whole line or a wrapped paragraph shows no tooltip, and a
    // help text given to the label is left to show as it is.
    void cutLineShowsItselfWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("shown");
        const QString title = QStringLiteral("Organic Chemistry Midterm");
        QTest::newRow("cut") << 120 << false << QString() << title;
        QTest::newRow("whole") << 400 << false << QString() << QString();
        QTest::newRow("wrapped") << 120 << true << QString() << QString();
        QTest::newRow("cut, with a help text") << 120 << false << QStringLiteral("Exam") << QStringLiteral("Exam");
    }
    void cutLineShowsItselfWhole()
    {
        QFETCH(int, width);
        QFETCH(bool, wrap);
        QFETCH(QString, help);
        QFETCH(QString, shown);
        QWidget window;
        TodayLabel label(
            QStringLiteral("Organic Chemistry Midterm"), KavoriFont::ui(14, QFont::DemiBold), kavoriInk, &window);
        label.setWordWrap(wrap);
        label.setToolTip(help);
        label.setGeometry(0, 0, width, label.heightForWidth(width) > 0 ? label.heightForWidth(width) : 20);
        window.resize(500, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolTip::hideText();
        const QPoint at(width / 2, label.height() / 2);
        QHelpEvent event(QEvent::ToolTip, at, label.mapToGlobal(at));
        QApplication::sendEvent(&label, &event);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shown);
        QToolTip::hideText();
    }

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
