#include "app/ui/KavoriFont.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>
#include <cmath>
#include <functional>

using namespace kavori;

namespace {

const QSize canvas(560, 60);
const QPointF topLeft(10, 10);

QImage drawn(Qt::LayoutDirection direction, const std::function<void(QPainter&)>& draw)
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setLayoutDirection(direction);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    draw(p);
    return image;
}

QImage withFixedDigits(const QFont& font, const QString& text, Qt::LayoutDirection direction)
{
    return drawn(direction, [&](QPainter& p) {
        p.setFont(font);
        drawFixedDigits(p, QRectF(topLeft, QSizeF(canvas) - QSizeF(20, 20)),
            Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop, text);
    });
}

// The same line as Qt shapes and orders it on its own, its baseline where a top-aligned line of the
// font puts it.
QImage withTextLayout(const QFont& font, const QString& text, Qt::LayoutDirection direction)
{
    return drawn(direction, [&](QPainter& p) {
        QTextLayout layout(text, font);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(direction);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(canvas.width());
        layout.endLayout();
        layout.draw(&p, topLeft + QPointF(0, QFontMetricsF(font).ascent() - line.ascent()));
    });
}

// The digit of the set of ten that is widest in this font: a digit as wide as its cell.
QChar widestDigit(const QFont& font)
{
    const QFontMetricsF metrics(font);
    QChar widest = u'0';
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest))
            widest = QChar(d);
    }
    return widest;
}

QString withEveryDigit(QString text, QChar digit)
{
    for (QChar& c : text) {
        if (c >= u'0' && c <= u'9')
            c = digit;
    }
    return text;
}

int inkPixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y) != QColor(Qt::white);
    }
    return ink;
}

} // namespace

class TestFixedDigits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(KavoriFont::installBundledFonts()); }

    // The one font cache: a size, weight and spacing is made once, as the typeface's one-off
    // size with that spacing, and the same font is handed out after however many others.
    void fontCache_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<qreal>("spacing");
        QTest::newRow("caption size") << 12.0 << int(QFont::Medium) << 0.0;
        QTest::newRow("half point") << 11.5 << int(QFont::DemiBold) << 0.0;
        QTest::newRow("tight headline") << 32.0 << int(QFont::Bold) << -0.8;
    }
    void fontCache()
    {
        QFETCH(qreal, size);
        QFETCH(int, weight);
        QFETCH(qreal, spacing);
        const QFont& first = KavoriFont::cached(size, QFont::Weight(weight), spacing);
        QFont expected = KavoriFont::ui(size, QFont::Weight(weight));
        if (spacing != 0)
            expected.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        QCOMPARE(first, expected);
        QVERIFY(std::abs(first.letterSpacing() - spacing) < 0.02); // kept in 64ths of a point
        for (int i = 1; i <= 50; ++i)
            KavoriFont::cached(size + i, QFont::Weight(weight), spacing);
        const QFont& again = KavoriFont::cached(size, QFont::Weight(weight), spacing);
        QCOMPARE(&again, &first);
        QCOMPARE(again, expected);
        // Another weight or spacing is another font.
        QVERIFY(&KavoriFont::cached(size, QFont::Thin, spacing) != &first);
        QVERIFY(KavoriFont::cached(size, QFont::Weight(weight), spacing + 0.5).letterSpacing() != spacing);
    }

    // A text laid out once is laid out again for another font, spacing or direction, however
    // often the same few are asked for in turn (a countdown's digits in the dial and the sidebar).
    void aTextIsLaidOutForEachFontItIsDrawnIn()
    {
        const QString time = QStringLiteral("24:51");
        const QFont small = KavoriFont::ui(12, QFont::Medium);
        const QFont large = KavoriFont::ui(60, QFont::DemiBold);
        QFont spaced = large;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, -2);
        const qreal smallWidth = fixedDigitsWidth(small, time);
        const qreal largeWidth = fixedDigitsWidth(large, time);
        QVERIFY(largeWidth > smallWidth * 4);
        QVERIFY(fixedDigitsWidth(spaced, time) < largeWidth - 8);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(fixedDigitsWidth(small, time), smallWidth);
            QCOMPARE(fixedDigitsWidth(large, time), largeWidth);
            QCOMPARE(fixedDigitsWidth(small, QString::number(i)), fixedDigitsWidth(small, QString::number(i)));
        }
        QCOMPARE(fixedDigitsWidth(small, time), smallWidth);
    }

    void textIsShapedAsQtShapesIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("arabic") << QStringLiteral("اليوم · منجزة") << Qt::RightToLeft;
        QTest::newRow("arabic with digits") << QStringLiteral("اليوم 1 · منجزة 0/3") << Qt::RightToLeft;
        QTest::newRow("hindi vowel signs") << QStringLiteral("25 मिनट बाकी") << Qt::LeftToRight;
        QTest::newRow("mixed, right to left") << QStringLiteral("Focus 25 دقيقة · मिनट 3") << Qt::RightToLeft;
        QTest::newRow("mixed, left to right") << QStringLiteral("Focus 25 دقيقة · मिनट 3") << Qt::LeftToRight;
        QTest::newRow("countdown") << QStringLiteral("24:51") << Qt::LeftToRight;
    }

    // With every digit as wide as its cell, the line must come out pixel for pixel as QTextLayout
    // draws it: Arabic joined and read right to left, Devanagari vowel signs on their consonants,
    // runs in the paragraph's order, a countdown's colon raised between its digits.
    void textIsShapedAsQtShapesIt()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        const QFont font = KavoriFont::ui(20, QFont::Medium);
        text = withEveryDigit(text, widestDigit(font));

        const QImage expected = withTextLayout(font, text, direction);
        QVERIFY(inkPixels(expected) > 200);
        const QImage actual = withFixedDigits(font, text, direction);
        if (actual != expected) {
            actual.save(QDir::temp().filePath(QStringLiteral("fixed-digits-actual.png")));
            expected.save(QDir::temp().filePath(QStringLiteral("fixed-digits-expected.png")));
        }
        QCOMPARE(actual, expected);
    }

    void digitsKeepTheirCellsAmongShapedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("arabic") << QStringLiteral("اليوم 1 · منجزة 0/3") << Qt::RightToLeft;
        QTest::newRow("hindi") << QStringLiteral("आज 1 · पूरे 0/3 · 25 मिनट") << Qt::LeftToRight;
        QTest::newRow("mixed") << QStringLiteral("11:17 دقيقة मिनट") << Qt::RightToLeft;
    }

    // Other digits change only the pixels of their own cells: the words around them neither move
    // nor change shape, and the line keeps its width.
    void digitsKeepTheirCellsAmongShapedText()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QApplication::setLayoutDirection(direction);
        const QFont font = KavoriFont::ui(20, QFont::Normal);
        const QString wide = withEveryDigit(text, widestDigit(font));
        QVERIFY(wide != text);
        QCOMPARE(fixedDigitsWidth(font, text), fixedDigitsWidth(font, wide));

        const QRectF rect(topLeft, QSizeF(canvas) - QSizeF(20, 20));
        const Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop;
        QImage actual = withFixedDigits(font, text, direction);
        QImage reference = withFixedDigits(font, wide, direction);
        QVERIFY(actual != reference);
        // Blank out every digit cell of both, then nothing else may differ.
        const QList<QRectF> boxes = fixedDigitsBoxes(font, rect, alignment, text);
        const QList<QRectF> wideBoxes = fixedDigitsBoxes(font, rect, alignment, wide);
        QCOMPARE(boxes.size(), text.size());
        for (QImage* image : { &actual, &reference }) {
            QPainter p(image);
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text.at(i).isDigit()) {
                    p.fillRect(boxes.at(i).adjusted(-2, -2, 2, 2), Qt::white);
                    p.fillRect(wideBoxes.at(i).adjusted(-2, -2, 2, 2), Qt::white);
                }
            }
        }
        QVERIFY(inkPixels(actual) > 200);
        QCOMPARE(actual, reference);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void alignmentIsTheCallers_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<bool>("onTheRight");
        QTest::newRow("left, left to right") << Qt::LeftToRight << Qt::Alignment(Qt::AlignLeft) << false;
        QTest::newRow("left, right to left") << Qt::RightToLeft << Qt::Alignment(Qt::AlignLeft) << false;
        QTest::newRow("right, right to left") << Qt::RightToLeft << Qt::Alignment(Qt::AlignRight) << true;
        QTest::newRow("right, left to right") << Qt::LeftToRight << Qt::Alignment(Qt::AlignRight) << true;
    }

    // Callers place their rectangles for the direction themselves: left is left either way, and
    // a right-to-left line keeps its own order inside the place given.
    void alignmentIsTheCallers()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(Qt::Alignment, alignment);
        QFETCH(bool, onTheRight);
        const QImage image = drawn(direction, [&](QPainter& p) {
            p.setFont(KavoriFont::ui(20, QFont::Normal));
            drawFixedDigits(
                p, QRectF(QPointF(0, 0), QSizeF(canvas)), alignment | Qt::AlignVCenter, QStringLiteral("منجزة 0/3"));
        });
        const int half = canvas.width() / 2;
        QCOMPARE(inkPixels(image.copy(half, 0, half, canvas.height())) > 0, onTheRight);
        QCOMPARE(inkPixels(image.copy(0, 0, half, canvas.height())) > 0, !onTheRight);
    }
};

QTEST_MAIN(TestFixedDigits)
#include "TestFixedDigits.moc"
