// The pictures sent for maths to LaTeX: sizes, strokes, colours and the Base64 PNG form.
#include "app/notes/extras/MathPictures.h"

#include <QTest>

using namespace kavori;

namespace {

// Stroke points are fractions of the page, so with the default aspect of 1.0 a fraction times 720
// is a position in points both ways. The aspect is height over width: 2.0 makes a picture twice as
// tall as it is wide.
NotePage pageWith(std::vector<InkStroke> strokes, double aspect = 1.0)
{
    NotePage page = NotePage::defaultPage();
    page.aspect = aspect;
    page.strokes = std::move(strokes);
    return page;
}

InkStroke stroke(const QString& color, double width, InkPoints points)
{
    InkStroke s;
    s.id = QStringLiteral("s");
    s.tool = QStringLiteral("pen");
    s.color = color;
    s.width = width;
    s.points = std::move(points);
    return s;
}

// The pixel at a point of the picture, in points.
QColor at(const QImage& image, double x, double y)
{
    // Cuts down to whole pixels: at two pixels per point, (360, 180) reads pixel (720, 360).
    return image.pixelColor(int(x * mathPictures::scale), int(y * mathPictures::scale));
}

// How many pixels of the colour one column holds around a row, partly covered edge pixels
// counted by their coverage: the drawn line width in pixels.
double coveredPixels(const QImage& image, int xPx, int yPx, QRgb rgb)
{
    // Coverage is measured on the red channel against a white ground, so the colour's red must be
    // below 255 or the sum divides by zero. For red 30, full is 225 and a half-covered pixel adds
    // about 0.5.
    const double full = 255 - qRed(rgb);
    double n = 0;
    // At most 20 rows either side are read, cut at the picture's edges, which keeps other strokes
    // out of the sum: the two lines measured below lie 360 rows apart.
    for (int y = std::max(0, yPx - 20); y < std::min(image.height(), yPx + 20); ++y)
        n += (255 - qRed(image.pixel(xPx, y))) / full;
    return n;
}

} // namespace

class TestMathPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The ratio is width over height, so the height is 720 divided by it, held between 480 and
    // 2880: 1.6 would give 450 and is raised, 0.2 would give 3600 and is lowered. A value that is
    // not a number takes the tallest height.
    void inkHeights_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("height");
        QTest::newRow("A4") << 0.707 << 720 / 0.707;
        QTest::newRow("half") << 0.5 << 1440.0;
        QTest::newRow("square") << 1.0 << 720.0;
        QTest::newRow("landscape floor") << 1.6 << 480.0;
        QTest::newRow("wide") << 2.0 << 480.0;
        QTest::newRow("quarter") << 0.25 << 2880.0;
        QTest::newRow("narrow") << 0.2 << 2880.0;
        QTest::newRow("tiny") << 0.1 << 2880.0;
        QTest::newRow("not a number") << std::nan("") << 2880.0;
    }
    void inkHeights()
    {
        QFETCH(double, ratio);
        QFETCH(double, height);
        QCOMPARE(mathPictures::inkHeight(ratio), height);
    }

    void theSnapshotDrawsOnlyTheInk()
    {
        // A square page: 720 × 720 points, 1440 × 1440 pixels.
        const NotePage page = pageWith({
            stroke(QStringLiteral("#1E90FF"), 0.004, { { 0.1, 0.5, 1 }, { 0.9, 0.5, 1 } }),
            stroke(QStringLiteral("red"), 0.001, { { 0.1, 0.25, 1 }, { 0.9, 0.25, 1 } }),
            stroke(QStringLiteral("#000000"), 0.01, { { 0.5, 0.8, 1 } }),
        });
        const QImage image = mathPictures::inkSnapshot(page);
        QCOMPARE(image.size(), QSize(1440, 1440));
        QCOMPARE(at(image, 10, 10), QColor(Qt::white));
        QCOMPARE(at(image, 360, 360), QColor(30, 144, 255));
        // 0.004 × 720 = 2.88 points, about 5.76 pixels.
        const double blue = coveredPixels(image, 720, 720, qRgb(30, 144, 255));
        QVERIFY2(std::abs(blue - 5.76) < 0.3, qPrintable(QString::number(blue)));
        // A colour name falls back to the page ink; 0.001 is drawn at the 1.5-point floor.
        QCOMPARE(at(image, 360, 180), QColor(44, 42, 40));
        // 0.001 × 720 is only 0.72 points, so the floor applies: 1.5 points are 3 pixels.
        const double ink = coveredPixels(image, 720, 360, qRgb(44, 42, 40));
        QVERIFY2(std::abs(ink - 3.0) < 0.3, qPrintable(QString::number(ink)));
        // A stroke of one point is left out.
        QCOMPARE(at(image, 360, 576), QColor(Qt::white));
    }

    void aTallPageIsStretchedToItsHeight()
    {
        // The colour lacks its leading # and still has to come out black, not as the page ink.
        const NotePage page
            = pageWith({ stroke(QStringLiteral("000000"), 0.004, { { 0.5, 0.1, 1 }, { 0.5, 0.9, 1 } }) }, 2.0);
        const QImage image = mathPictures::inkSnapshot(page);
        QCOMPARE(image.size(), QSize(1440, 2880));
        // The ink runs from 144 to 1296 points down; without the stretch it would end at 648 and
        // leave this point white.
        QCOMPARE(at(image, 360, 1000), QColor(Qt::black));
    }

    void theExpressionPicture()
    {
        const QImage image = mathPictures::expressionPicture(QStringLiteral("x^2 + 1"));
        QCOMPARE(image.size(), QSize(1280, 360));
        QCOMPARE(at(image, 5, 5), QColor(Qt::white));
        int dark = 0;
        // Glyph shapes vary with the fonts present, so one dark pixel on the middle row is enough.
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, image.height() / 2)) < 100 ? 1 : 0;
        QVERIFY(dark > 0);
    }

    void base64Png_data()
    {
        QTest::addColumn<bool>("ink");
        QTest::newRow("ink") << true;
        QTest::newRow("expression") << false;
    }
    void base64Png()
    {
        QFETCH(bool, ink);
        // A page without strokes still gives a picture, a blank one, that can be encoded.
        const QImage picture
            = ink ? mathPictures::inkSnapshot(pageWith({})) : mathPictures::expressionPicture(QStringLiteral("a"));
        const std::optional<QString> text = mathPictures::pngBase64(picture);
        QVERIFY(text);
        QVERIFY(!text->startsWith(QLatin1String("data:")));
        QVERIFY(!text->contains(QLatin1Char('\n')));
        // Strict decoding returns an empty array on a bad character, so the signature check below
        // also catches malformed Base64.
        const QByteArray bytes = QByteArray::fromBase64(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(QImage::fromData(bytes, "PNG").size(), picture.size());
    }

    void anEmptyPictureIsNoPicture() { QCOMPARE(mathPictures::pngBase64(QImage()), std::nullopt); }
};

QTEST_MAIN(TestMathPictures)
#include "TestMathPictures.moc"
