#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/InkLayerCache.h"
#include "app/notes/page/PageAudioBadge.h"
#include "app/notes/page/PagePalette.h"
#include "app/notes/page/PageRules.h"
#include "app/notes/page/PageTableView.h"
#include "app/notes/page/PageTextBoxView.h"
#include "app/notes/page/TableCellView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "tests/support/PixelDifference.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>

using namespace kavori;

namespace {

// A 600 × 848 page: the size the numbers below are worked out for.
NotePage page(const QString& paper = QStringLiteral("cream"), const QString& templateName = QStringLiteral("ruled"))
{
    NotePage p;
    p.id = QStringLiteral("p1");
    p.paper = paper;
    p.templateName = templateName;
    p.aspect = 848.0 / 600.0;
    return p;
}

InkStroke stroke(QString color, double width, InkPoints points, QString tool = QStringLiteral("pen"),
    std::optional<QString> nib = std::nullopt)
{
    InkStroke s;
    s.id = QStringLiteral("s");
    s.tool = tool;
    s.color = color;
    s.width = width;
    s.nib = nib;
    s.points = std::move(points);
    return s;
}

QImage render(InkCanvas& canvas)
{
    canvas.resize(600, 848);
    QImage image(600, 848, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    canvas.render(&image);
    return image;
}

QColor over(const QColor& base, const QColor& top)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(base.redF() * (1 - a) + top.redF() * a),
        float(base.greenF() * (1 - a) + top.greenF() * a), float(base.blueF() * (1 - a) + top.blueF() * a));
}

bool near(const QColor& got, const QColor& want, int tolerance = 3)
{
    return std::abs(got.red() - want.red()) <= tolerance && std::abs(got.green() - want.green()) <= tolerance
        && std::abs(got.blue() - want.blue()) <= tolerance;
}

QString describe(const QColor& got, const QColor& want)
{
    return QStringLiteral("got %1,%2,%3 want %4,%5,%6")
        .arg(got.red())
        .arg(got.green())
        .arg(got.blue())
        .arg(want.red())
        .arg(want.green())
        .arg(want.blue());
}

// Handwriting-like ink: `count` strokes of 30 points in rows down the page, every seventh a
// highlighter and every third with the italic nib; ids "k<first + n>".
std::vector<InkStroke> handwriting(int count, int first = 0)
{
    std::vector<InkStroke> strokes;
    for (int n = first; n < first + count; ++n) {
        InkPoints points;
        const double row = 0.1 + 0.8 * (n % 30) / 30.0;
        for (int i = 0; i < 30; ++i)
            points.push_back({ 0.1 + 0.05 * (n / 30) + 0.6 * i / 30.0, row + 0.01 * std::sin(i * 0.9 + n), 0.5 });
        InkStroke ink = stroke(n % 2 ? QStringLiteral("#2C2A28") : QStringLiteral("#1E6FD9"), 0.003 + 0.001 * (n % 3),
            std::move(points), n % 7 == 0 ? QStringLiteral("highlighter") : QStringLiteral("pen"),
            n % 3 == 0 ? std::optional(QStringLiteral("italic")) : std::nullopt);
        ink.id = QStringLiteral("k%1").arg(n);
        strokes.push_back(std::move(ink));
    }
    return strokes;
}

using test::channelDifference;

// The page drawn by a canvas of its own with nothing kept from before.
QImage drawnAfresh(const NotePage& p)
{
    InkLayerCache::shared().clear();
    InkCanvas canvas(p);
    return render(canvas);
}

} // namespace

class TestInkCanvas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test starts with no layer kept by another.
    void init()
    {
        InkLayerCache::shared().waitForPreparations();
        InkLayerCache::shared().clear();
    }

    void referencePixels()
    {
        // The reference is worked out from the page geometry: paper, a ruled line at y 208
        // (68 + 28 × 5, a 1-pt line centred on the pixel boundary, so half of it falls in row
        // 207), a 6-pt pen stroke across y 424, and the audio badge's fill at its left end.
        NotePage p = page();
        p.strokes.push_back(stroke(QStringLiteral("#1E6FD9"), 0.01, { { 0.2, 0.5, 0 }, { 0.8, 0.5, 0 } }));
        p.recordingFileName = QStringLiteral("lecture.m4a");
        InkCanvas canvas(p);
        const QImage image = render(canvas);

        const QColor paper = pagePalette::paperFill(QStringLiteral("cream"));
        QVERIFY2(near(image.pixelColor(300, 150), paper), qPrintable(describe(image.pixelColor(300, 150), paper)));

        QColor halfLine = pagePalette::lineColor(QStringLiteral("cream"));
        halfLine.setAlphaF(halfLine.alphaF() / 2);
        const QColor ruled = over(paper, halfLine);
        QVERIFY2(near(image.pixelColor(300, 207), ruled), qPrintable(describe(image.pixelColor(300, 207), ruled)));
        QVERIFY2(near(image.pixelColor(300, 208), ruled), qPrintable(describe(image.pixelColor(300, 208), ruled)));

        QColor margin = pagePalette::marginLineColor();
        margin.setAlphaF(margin.alphaF() / 2);
        QVERIFY2(near(image.pixelColor(36, 150), over(paper, margin)),
            qPrintable(describe(image.pixelColor(36, 150), over(paper, margin))));

        QVERIFY2(near(image.pixelColor(300, 424), QColor(0x1E, 0x6F, 0xD9), 1),
            qPrintable(describe(image.pixelColor(300, 424), QColor(0x1E, 0x6F, 0xD9))));
        // The stroke is 6 pt wide: 3 pt either side of its centre, and nothing beyond.
        QVERIFY(near(image.pixelColor(300, 421), QColor(0x1E, 0x6F, 0xD9), 2));
        QVERIFY(near(image.pixelColor(300, 415), paper));

        QVERIFY(canvas.audioBadge());
        const QRect badge = canvas.audioBadge()->geometry();
        QCOMPARE(badge.left(), 48);
        QCOMPARE(badge.bottom() + 1, 848 - 16);
        const QColor badgeFill = over(paper, pagePalette::audioBadgeFill(QStringLiteral("cream")));
        const QPoint inside(badge.left() + 4, badge.center().y());
        QVERIFY2(near(image.pixelColor(inside), badgeFill), qPrintable(describe(image.pixelColor(inside), badgeFill)));
    }

    // A page's shadow put together from a small one's pieces is the whole shadow, pixel for
    // pixel: at 1×, 2× and 3×, light and dark, from the smallest page it is pieced for to a wide one,
    // under a clip of several rectangles as a repaint of part of a window has. At a scale that
    // is not whole it is drawn whole.
    void shadowPiecesMakeTheWholeShadow_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<bool>("pieced");
        QTest::newRow("page 1x light") << QSizeF(600, 848) << 1.0 << 0.08 << false << true;
        QTest::newRow("page 2x light") << QSizeF(600, 848) << 2.0 << 0.08 << false << true;
        QTest::newRow("page 2x dark") << QSizeF(600, 848) << 2.0 << 0.4 << false << true;
        QTest::newRow("odd size 2x dark") << QSizeF(433, 611) << 2.0 << 0.4 << false << true;
        QTest::newRow("wide 1x dark") << QSizeF(1000, 300) << 1.0 << 0.4 << false << true;
        QTest::newRow("page 3x dark") << QSizeF(600, 848) << 3.0 << 0.4 << false << true;
        QTest::newRow("smallest pieced 2x") << QSizeF(32, 40) << 2.0 << 0.4 << false << true;
        QTest::newRow("part of a window 2x") << QSizeF(600, 848) << 2.0 << 0.4 << true << true;
        QTest::newRow("part of a window 1x") << QSizeF(433, 611) << 1.0 << 0.08 << true << true;
        QTest::newRow("too small to piece") << QSizeF(20, 30) << 2.0 << 0.4 << false << false;
        QTest::newRow("1.5x drawn whole") << QSizeF(600, 848) << 1.5 << 0.4 << false << false;
    }

    void shadowPiecesMakeTheWholeShadow()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, dpr);
        QFETCH(qreal, opacity);
        QFETCH(bool, clipped);
        QFETCH(bool, pieced);
        const QRectF pageRect(QPointF(40, 30), size);
        const auto ground = [&] {
            QImage image(
                (QSizeF(size.width() + 100, size.height() + 100) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(QColor(0xF4, 0xEF, 0xE6));
            return image;
        };
        const QRegion clip = QRegion(0, 0, int(size.width()) + 100, 50)
            + QRegion(0, int(size.height()) / 2, 60, int(size.height()))
            + QRegion(int(size.width()) - 10, 70, 90, int(size.height()));
        QImage drawn = ground();
        InkCanvas::Shadow kept;
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            if (clipped)
                p.setClipRegion(clip);
            InkCanvas::drawShadow(p, pageRect, dpr, opacity, kept);
        }
        QCOMPARE(kept.pieces, pieced);
        // Pieced, only a small shadow is drawn, whatever the page's size.
        if (pieced)
            QVERIFY(kept.picture.width() < 100 * dpr && kept.picture.height() < 120 * dpr);
        QImage expected = ground();
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            if (clipped)
                p.setClipRegion(clip);
            p.drawImage(pageRect.topLeft() + QPointF(-18, -10), InkCanvas::shadowImage(size, dpr, opacity));
        }
        QCOMPARE(channelDifference(drawn, expected), 0);
        // Something was drawn: the shadow darkens the ground beside the page.
        const QPointF beside(pageRect.left() - 3, pageRect.center().y() + size.height() / 4);
        QVERIFY(qRed(drawn.pixel((beside * dpr).toPoint())) < 0xF4);
    }

    // The pieces are alike for every page of a scale and opacity: drawn ahead (off the main thread)
    // for a page about to open, the canvases after take them as they are, at either scale.
    void shadowPiecesAreDrawnOnceForEveryPage_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void shadowPiecesAreDrawnOnceForEveryPage()
    {
        QFETCH(qreal, dpr);
        InkCanvas::prepareShadow(dpr);
        QThreadPool::globalInstance()->waitForDone();
        const qreal opacity = Appearance::shared().scheme() == ColorScheme::dark ? 0.4 : 0.08;
        QImage device(QSize(900, 1200) * dpr, QImage::Format_ARGB32_Premultiplied);
        device.setDevicePixelRatio(dpr);
        InkCanvas::Shadow first;
        InkCanvas::Shadow second;
        QPainter p(&device);
        InkCanvas::drawShadow(p, QRectF(40, 30, 600, 848), dpr, opacity, first);
        InkCanvas::drawShadow(p, QRectF(60, 30, 700, 990), dpr, opacity, second);
        QVERIFY(first.pieces && second.pieces);
        QCOMPARE(first.picture.cacheKey(), second.picture.cacheKey());
        QCOMPARE(first.picture.devicePixelRatio(), dpr);
    }

    void papersAndTemplates_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<bool>("marked");
        // Slate gives the grey page with white lines; letter case makes "Slate" cream.
        QTest::newRow("slate ruled line") << "slate"
                                          << "ruled" << QPoint(300, 208) << true;
        QTest::newRow("Slate is cream") << "Slate"
                                        << "ruled" << QPoint(300, 150) << false;
        QTest::newRow("grid line") << "white"
                                   << "grid" << QPoint(48, 300) << true;
        QTest::newRow("dotted dot") << "cream"
                                    << "dotted" << QPoint(48, 48) << true;
        QTest::newRow("between dots") << "cream"
                                      << "dotted" << QPoint(60, 60) << false;
        QTest::newRow("Ruled draws nothing") << "cream"
                                             << "Ruled" << QPoint(300, 208) << false;
        QTest::newRow("blank") << "cream"
                               << "blank" << QPoint(36, 300) << false;
    }
    void papersAndTemplates()
    {
        QFETCH(QString, paper);
        QFETCH(QString, templateName);
        QFETCH(QPoint, probe);
        QFETCH(bool, marked);
        InkCanvas canvas(page(paper, templateName));
        const QImage image = render(canvas);
        const QColor fill = pagePalette::paperFill(paper);
        QVERIFY(near(image.pixelColor(300, 40), fill));
        QCOMPARE(!near(image.pixelColor(probe), fill, 1), marked);
    }

    void backgroundPresentKeepsTemplateAway()
    {
        // An undecodable picture shows no picture and no template, but the ink.
        NotePage p = page();
        p.backgroundImageBase64 = QStringLiteral("not base64!");
        p.strokes.push_back(stroke(QStringLiteral("#000000"), 0.01, { { 0.1, 0.5, 0 }, { 0.9, 0.5, 0 } }));
        InkCanvas canvas(p);
        const QImage image = render(canvas);
        const QColor paper = pagePalette::paperFill(QStringLiteral("cream"));
        QVERIFY(near(image.pixelColor(300, 208), paper, 1));
        QVERIFY(near(image.pixelColor(36, 300), paper, 1));
        QVERIFY(near(image.pixelColor(300, 424), Qt::black, 1));

        // A PNG picture is drawn, fitted and centred.
        QImage red(60, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        p.backgroundImageBase64 = QString::fromLatin1(png.toBase64());
        canvas.setPage(p);
        const QImage withPicture = render(canvas);
        QVERIFY(near(withPicture.pixelColor(300, 300), Qt::red, 1));
        // Square picture on a tall page: paper above it.
        QVERIFY(near(withPicture.pixelColor(300, 40), paper, 1));
    }

    void highlighterAndSinglePoint()
    {
        NotePage p = page(QStringLiteral("white"), QStringLiteral("blank"));
        p.strokes.push_back(stroke(
            QStringLiteral("#000000"), 0.02, { { 0.1, 0.3, 0 }, { 0.9, 0.3, 0 } }, QStringLiteral("highlighter")));
        p.strokes.push_back(stroke(QStringLiteral("#000000"), 0.05, { { 0.5, 0.6, 0 } }));
        InkCanvas canvas(p);
        const QImage image = render(canvas);
        // 32 % black over white.
        QVERIFY2(near(image.pixelColor(300, int(848 * 0.3)), QColor::fromRgbF(0.68f, 0.68f, 0.68f)),
            qPrintable(describe(image.pixelColor(300, int(848 * 0.3)), QColor::fromRgbF(0.68f, 0.68f, 0.68f))));
        QVERIFY(near(image.pixelColor(300, int(848 * 0.6)), Qt::white, 0));
    }

    // Thin opaque ink is drawn as square-capped segments for speed; it must look like the
    // round-joined polyline it stands for, whatever the nib, at one and two device pixels a point.
    void thinInkLooksLikeRoundPolyline_data()
    {
        QTest::addColumn<std::optional<QString>>("nib");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("pen 1x") << std::optional<QString>() << qreal(1);
        QTest::newRow("italic 1x") << std::optional<QString>(QStringLiteral("italic")) << qreal(1);
        QTest::newRow("pen 2x, past the limit") << std::optional<QString>() << qreal(2);
    }

    void thinInkLooksLikeRoundPolyline()
    {
        QFETCH(std::optional<QString>, nib);
        QFETCH(qreal, scale);
        InkPoints points;
        for (int i = 0; i < 40; ++i)
            points.push_back({ 0.1 + 0.02 * i, 0.3 + 0.03 * std::sin(i * 0.7) + (i % 5 == 0 ? 0.02 : 0), 0.5 });
        const InkStroke ink = stroke(QStringLiteral("#2C2A28"), 0.003, points, QStringLiteral("pen"), nib);
        const QSize pixels(int(600 * scale), int(848 * scale));
        auto paint = [&](bool reference) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (!reference) {
                InkCanvas::drawStroke(p, ink, QSizeF(600, 848));
                return image;
            }
            QPen pen(QColor(0x2C, 0x2A, 0x28));
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            for (qsizetype i = 1; i < points.size(); ++i) {
                const QPointF a(600 * points[i - 1].x, 848 * points[i - 1].y);
                const QPointF b(600 * points[i].x, 848 * points[i].y);
                pen.setWidthF(nib ? pageRules::italicSegmentWidth(600 * 0.003, a, b) : pageRules::polylineWidth(1.8));
                p.setPen(pen);
                p.drawLine(a, b);
            }
            return image;
        };
        const QImage got = paint(false);
        const QImage want = paint(true);
        // Inked pixels differ by no more than antialiasing does, and hardly any differ at all.
        int inked = 0, apart = 0, worst = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const int a = qGray(got.pixel(x, y)), b = qGray(want.pixel(x, y));
                if (a < 250 || b < 250)
                    ++inked;
                const int d = std::abs(a - b);
                worst = std::max(worst, d);
                if (d > 40)
                    ++apart;
            }
        }
        QVERIFY(inked > 300);
        QVERIFY2(apart * 50 <= inked,
            qPrintable(QStringLiteral("%1 of %2 inked pixels apart, worst %3").arg(apart).arg(inked).arg(worst)));
    }

    // Translucent ink stays one stroke: its corners are no darker than its straight runs.
    void highlighterCornersDoNotDarken()
    {
        NotePage p = page(QStringLiteral("white"), QStringLiteral("blank"));
        p.strokes.push_back(stroke(QStringLiteral("#000000"), 0.004,
            { { 0.1, 0.3, 0 }, { 0.3, 0.3, 0 }, { 0.3, 0.5, 0 }, { 0.5, 0.5, 0 } }, QStringLiteral("highlighter")));
        InkCanvas canvas(p);
        const QImage image = render(canvas);
        const QColor run = image.pixelColor(120, int(848 * 0.3));
        const QColor corner = image.pixelColor(180, int(848 * 0.3));
        QVERIFY2(near(corner, run, 2), qPrintable(describe(corner, run)));
        QVERIFY(run.red() < 230);
    }

    // A page with much ink is drawn in bands on several threads: it looks as the same page drawn
    // in one pass, strokes that cross from band to band and translucent ink included.
    void muchInkLooksAsDrawnInOnePass()
    {
        NotePage p = page();
        p.title = QStringLiteral("Membranes");
        for (int s = 0; s < 200; ++s) {
            InkPoints points;
            // Top to bottom and back, so each stroke crosses every band.
            for (int i = 0; i <= 30; ++i)
                points.push_back(
                    { 0.05 + 0.0045 * s + 0.01 * std::sin(i * 0.4), 0.02 + 0.96 * std::abs(1 - i / 15.0), 0.5 });
            const QString tool = s % 9 == 0 ? QStringLiteral("highlighter") : QStringLiteral("pen");
            const std::optional<QString> nib = s % 4 == 0 ? std::optional(QStringLiteral("italic")) : std::nullopt;
            p.strokes.push_back(stroke(s % 3 ? QStringLiteral("#2C2A28") : QStringLiteral("#1E6FD9"),
                0.002 + 0.0005 * (s % 5), std::move(points), tool, nib));
        }
        InkCanvas canvas(p);
        const QImage got = render(canvas);
        const QRect area = canvas.pageRect().toRect();

        QImage want(area.size(), QImage::Format_ARGB32_Premultiplied);
        want.fill(Qt::transparent);
        {
            QPainter painter(&want);
            painter.setRenderHint(QPainter::Antialiasing);
            InkCanvas::drawInkLayer(painter, p, QSizeF(area.size()), std::nullopt);
        }
        // Inside the page's rounded outline, pixel for pixel within what antialiasing under a clip
        // varies by (a few levels); a missing stroke or a seam between bands is far more.
        int inked = 0, worst = 0;
        QPoint worstAt;
        for (int y = 16; y < area.height() - 16; ++y) {
            for (int x = 16; x < area.width() - 16; ++x) {
                const QRgb a = got.pixel(area.left() + x, area.top() + y), b = want.pixel(x, y);
                if (qGray(b) < 200)
                    ++inked;
                const int d = test::colourDifference(a, b);
                if (d > worst) {
                    worst = d;
                    worstAt = QPoint(x, y);
                }
            }
        }
        QVERIFY(inked > 20000);
        QVERIFY2(worst <= 8,
            qPrintable(QStringLiteral("%1 levels apart at %2, %3").arg(worst).arg(worstAt.x()).arg(worstAt.y())));
        QCOMPARE(canvas.rasterCount(), 1);
    }

    void cacheRasterisesOncePerSizeAndContent()
    {
        NotePage p = page();
        p.strokes.push_back(stroke(QStringLiteral("#000000"), 0.004, { { 0.1, 0.1, 0 }, { 0.5, 0.5, 0 } }));
        NoteTable table { QStringLiteral("t1"), 0.1, 0.6, 0.8, 0.2,
            { { QStringLiteral("A") }, { QStringLiteral("1") } } };
        p.tables = std::vector { table };
        InkCanvas canvas(p);
        render(canvas);
        render(canvas);
        QCOMPARE(canvas.rasterCount(), 1);
        // A cell edit or a new text box does not redraw the ink.
        p.tables->front().cells[1][0] = QStringLiteral("2");
        p.textBoxes.push_back(TextBox { QStringLiteral("b"), 0.1, 0.2, 0.5, QStringLiteral("hi") });
        canvas.setPage(p);
        render(canvas);
        QCOMPARE(canvas.rasterCount(), 1);
        // New ink does, and so does another size.
        p.strokes.push_back(stroke(QStringLiteral("#000000"), 0.004, { { 0.2, 0.1, 0 }, { 0.6, 0.5, 0 } }));
        canvas.setPage(p);
        render(canvas);
        QCOMPARE(canvas.rasterCount(), 2);
        canvas.resize(300, 424);
        QImage small(300, 424, QImage::Format_ARGB32_Premultiplied);
        canvas.render(&small);
        QCOMPARE(canvas.rasterCount(), 3);
    }

    // An edit of the ink on the page shown (an undo too) draws the layer again where the changed
    // strokes reach, or in full when more than strokes changed, and the page looks exactly as
    // a page drawn afresh.
    void inkEditsRedrawWhatChanged_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("rasters");
        QTest::newRow("stroke added") << 0 << 1;
        QTest::newRow("stroke erased") << 1 << 1;
        QTest::newRow("stroke undone") << 2 << 1;
        QTest::newRow("pulled version: one moved, one added") << 3 << 1;
        QTest::newRow("strokes reordered") << 4 << 1;
        QTest::newRow("title changed") << 5 << 1;
        QTest::newRow("paper changed") << 6 << 1;
    }
    void inkEditsRedrawWhatChanged()
    {
        QFETCH(int, edit);
        QFETCH(int, rasters);
        NotePage before = page();
        before.title = QStringLiteral("Osmosis");
        before.strokes = handwriting(60);
        NotePage after = before;
        switch (edit) {
        case 0:
            after.strokes.push_back(handwriting(1, 100).front());
            break;
        case 1:
            after.strokes.erase(after.strokes.begin() + 20);
            break;
        case 2:
            // The stroke just added is undone: the page is the one shown before it.
            before.strokes.push_back(handwriting(1, 100).front());
            break;
        case 3:
            for (InkPoint& point : after.strokes[10].points)
                point.y += 0.02;
            after.strokes.insert(after.strokes.begin() + 30, handwriting(1, 200).front());
            break;
        case 4:
            std::swap(after.strokes[3], after.strokes[40]);
            break;
        case 5:
            after.title = QStringLiteral("Diffusion");
            break;
        case 6:
            after.paper = QStringLiteral("white");
            break;
        }
        InkCanvas canvas(edit == 2 ? after : before);
        render(canvas);
        if (edit == 2)
            canvas.setPage(before);
        render(canvas);
        const int shown = canvas.rasterCount();

        canvas.setPage(after);
        const QImage got = render(canvas);
        QCOMPARE(canvas.rasterCount() - shown, rasters);
        QCOMPARE(channelDifference(got, drawnAfresh(after)), 0);
    }

    // The area redrawn for changed strokes covers all they reach and no more than they reach.
    void changedAreaCoversTheChangedStrokes()
    {
        NotePage before = page();
        before.strokes = handwriting(40);
        NotePage after = before;
        after.strokes.push_back(handwriting(1, 100).front());
        const QSizeF size(600, 848);
        const std::optional<QRectF> added = InkLayerCache::changedArea(before, after, size);
        QVERIFY(added);
        QCOMPARE(*added, InkCanvas::strokeBounds(after.strokes.back(), size));
        // Erasing it again changes the same area; the same ink changes none.
        QCOMPARE(InkLayerCache::changedArea(after, before, size), added);
        QVERIFY(InkLayerCache::changedArea(before, before, size)->isEmpty());
        // Beyond the strokes, the whole layer is drawn again.
        after.templateName = QStringLiteral("grid");
        QVERIFY(!InkLayerCache::changedArea(before, after, size));
    }

    // A layer is kept per size and scale: another size or scale is drawn for itself, the one
    // drawn before is found again, and either looks as drawn afresh.
    void sizeAndScaleKeepLayersOfTheirOwn()
    {
        NotePage p = page();
        p.strokes = handwriting(30);
        InkLayerCache cache;
        const QSizeF size(300, 424);
        const InkLayerCache::Layer one = cache.layer(p, size, 1, std::nullopt);
        const InkLayerCache::Layer two = cache.layer(p, size, 2, std::nullopt);
        QCOMPARE(int(one.source), int(InkLayerCache::Source::drawn));
        QCOMPARE(int(two.source), int(InkLayerCache::Source::drawn));
        QCOMPARE(one.image.size(), QSize(300, 424));
        QCOMPARE(two.image.size(), QSize(600, 848));
        QCOMPARE(two.image.devicePixelRatio(), 2.0);
        QCOMPARE(int(cache.layer(p, size, 1, std::nullopt).source), int(InkLayerCache::Source::cache));
        QCOMPARE(int(cache.layer(p, QSizeF(301, 425), 1, std::nullopt).source), int(InkLayerCache::Source::drawn));
        QCOMPARE(channelDifference(
                     cache.layer(p, size, 2, std::nullopt).image, InkLayerCache::render(p, size, 2, std::nullopt, 1)),
            0);
        // The canvas draws its page again at another size.
        InkCanvas canvas(p);
        render(canvas);
        canvas.resize(300, 424);
        QImage small(300, 424, QImage::Format_ARGB32_Premultiplied);
        canvas.render(&small);
        QCOMPARE(canvas.rasterCount(), 2);
    }

    // Drawn on several threads, ahead, or by another canvas: the same pixels as one pass on
    // the main thread.
    void layersMatchWhereverDrawn()
    {
        NotePage p = page();
        p.title = QStringLiteral("Membranes");
        p.strokes = handwriting(150);
        const QSizeF size(600, 848);
        const QImage onePass = InkLayerCache::render(p, size, 2, std::nullopt, 1);
        QCOMPARE(channelDifference(InkLayerCache::render(p, size, 2, std::nullopt, 8), onePass), 0);
        InkLayerCache cache;
        cache.prepare(p, size, 2);
        cache.waitForPreparations();
        const InkLayerCache::Layer prepared = cache.layer(p, size, 2, std::nullopt);
        QCOMPARE(int(prepared.source), int(InkLayerCache::Source::prepared));
        QCOMPARE(channelDifference(prepared.image, onePass), 0);
    }

    // The page next to the one shown is drawn off the main thread once the shown one is on
    // screen; turning to it draws nothing more, and a second canvas (the presentation of the
    // same page) reuses the layer.
    void neighbourPageIsDrawnAhead()
    {
        NotePage first = page();
        first.strokes = handwriting(40);
        NotePage second = page();
        second.id = QStringLiteral("p2");
        second.strokes = handwriting(40, 40);
        InkCanvas canvas(first);
        canvas.setNeighbourPages({ second });
        render(canvas);
        QCOMPARE(canvas.rasterCount(), 1);
        QVERIFY(QTest::qWaitFor([&] { return InkLayerCache::shared().contains(second, QSizeF(600, 848), 1); }));

        canvas.setPage(second);
        const QImage turned = render(canvas);
        QCOMPARE(canvas.rasterCount(), 1);
        InkCanvas presentation(second);
        const QImage presented = render(presentation);
        QCOMPARE(presentation.rasterCount(), 0);
        QCOMPARE(channelDifference(turned, presented), 0);
        QCOMPARE(channelDifference(turned, drawnAfresh(second)), 0);
    }

    // Quitting while a page is drawn ahead waits for that drawing (it uses the fonts the
    // application takes down next) and keeps nothing of it.
    void quittingWaitsForLayersBeingDrawn()
    {
        InkLayerCache cache;
        NotePage busy = page();
        busy.strokes = handwriting(400);
        cache.prepare(busy, QSizeF(600, 848), 2);
        auto* pool = cache.findChild<QThreadPool*>();
        QVERIFY(pool);
        QCOMPARE(pool->activeThreadCount(), 1);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();
        QCOMPARE(pool->activeThreadCount(), 0);
        QVERIFY(!cache.contains(busy, QSizeF(600, 848), 2));
    }

    // Past the budget the least recently used layers go; the one in use stays.
    void budgetDropsTheLeastRecentlyUsed()
    {
        InkLayerCache cache;
        const QSizeF size(200, 283);
        const qint64 one = qint64(200) * 283 * 4;
        cache.setByteBudget(2 * one);
        std::vector<NotePage> pages;
        for (int i = 0; i < 3; ++i) {
            NotePage p = page();
            p.strokes = handwriting(3, 10 * i);
            pages.push_back(p);
        }
        cache.layer(pages[0], size, 1, std::nullopt);
        cache.layer(pages[1], size, 1, std::nullopt);
        cache.layer(pages[0], size, 1, std::nullopt); // used again: the second is the oldest now
        cache.layer(pages[2], size, 1, std::nullopt);
        QVERIFY(cache.contains(pages[0], size, 1));
        QVERIFY(!cache.contains(pages[1], size, 1));
        QVERIFY(cache.contains(pages[2], size, 1));
        QVERIFY(cache.bytes() <= 2 * one);
        // A layer larger than the whole budget is still kept while it is the newest.
        cache.setByteBudget(one / 2);
        cache.layer(pages[1], size, 1, std::nullopt);
        QVERIFY(cache.contains(pages[1], size, 1));
        QVERIFY(!cache.contains(pages[2], size, 1));
    }

    void pageObjectsPlacedAndBound()
    {
        NotePage p = page();
        p.title = QStringLiteral("Cells");
        p.typedText = QStringLiteral("typed words");
        p.textBoxes = { TextBox { QStringLiteral("b1"), 0.5, 0.25, 0.1, QStringLiteral("box") } };
        p.tables = std::vector { NoteTable { QStringLiteral("t1"), 0.1, 0.5, 0.2, 0.2,
            { { QStringLiteral("H1"), QStringLiteral("H2") }, { QString(), QString() } } } };

        QStringList calls;
        InkCanvas::Callbacks callbacks;
        callbacks.onEditTextBox = [&](const TextBox& b) { calls << QStringLiteral("edit ") + b.id; };
        callbacks.onDeleteTextBox = [&](const TextBox& b) { calls << QStringLiteral("delete ") + b.id; };
        callbacks.onMoveTextBox = [&](const TextBox& b, double x, double y) {
            calls << QStringLiteral("move %1 %2 %3").arg(b.id).arg(x).arg(y);
        };
        callbacks.onUpdateTableCell = [&](const QString& id, qint64 r, qint64 c, const QString& t) {
            calls << QStringLiteral("cell %1 %2 %3 %4").arg(id).arg(r).arg(c).arg(t);
        };
        callbacks.onDeleteTable = [&](const QString& id) { calls << QStringLiteral("delete table ") + id; };
        InkCanvas canvas(p, callbacks);
        canvas.resize(600, 848);
        canvas.setAttribute(Qt::WA_DontShowOnScreen);
        canvas.show();

        QCOMPARE(canvas.textBoxViews().size(), size_t(1));
        PageTextBoxView* box = canvas.textBoxViews().front();
        QCOMPARE(box->pos(), QPoint(300, 212));
        QCOMPARE(box->width(), 180);
        PageTableView* table = canvas.tableViews().front();
        QCOMPARE(table->tableRect().width(), 220);
        QCOMPARE(table->pos() + table->tableRect().topLeft(), QPoint(60, 424));
        QVERIFY(canvas.typedTextView());
        QCOMPARE(canvas.typedTextView()->y(), 68);
        QCOMPARE(canvas.typedTextView()->toPlainText(), QStringLiteral("typed words"));
        QVERIFY(canvas.typedTextView()->isReadOnly());

        box->editButton()->click();
        box->deleteButton()->click();
        table->deleteButton()->click();
        QCOMPARE(calls,
            QStringList({ QStringLiteral("edit b1"), QStringLiteral("delete b1"), QStringLiteral("delete table t1") }));

        // A cell keeps its view (and focus) across the page update its own edit causes.
        TableCellView* cell = table->cell(1, 0);
        QVERIFY(cell);
        p.tables->front().cells[1][0] = QStringLiteral("x");
        canvas.setPage(p);
        QCOMPARE(canvas.tableViews().front(), table);
        QCOMPARE(table->cell(1, 0), cell);
    }

    // A page update arriving mid-drag (a pull of another device's edit) leaves the dragged box
    // under the pointer; the drop is reported from where it was picked up.
    void draggedBoxStaysUnderThePointerThroughAPageUpdate()
    {
        NotePage p = page();
        p.textBoxes = { TextBox { QStringLiteral("b1"), 0.5, 0.25, 0.1, QStringLiteral("box") } };
        std::vector<QPointF> moves;
        InkCanvas::Callbacks callbacks;
        callbacks.onMoveTextBox = [&](const TextBox&, double x, double y) { moves.push_back({ x, y }); };
        InkCanvas canvas(p, callbacks);
        canvas.resize(600, 848);
        canvas.setAttribute(Qt::WA_DontShowOnScreen);
        canvas.show();
        PageTextBoxView* box = canvas.textBoxViews().front();
        QCOMPARE(box->pos(), QPoint(300, 212));
        const auto mouse = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(local), QPointF(box->mapToGlobal(local)),
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(box, &e);
        };
        mouse(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
        mouse(QEvent::MouseMove, QPoint(70, 10), Qt::LeftButton);
        QCOMPARE(box->pos(), QPoint(360, 212));

        p.textBoxes.push_back(TextBox { QStringLiteral("b2"), 0.1, 0.6, 0.1, QStringLiteral("pulled") });
        canvas.setPage(p);
        QCOMPARE(canvas.textBoxViews().size(), size_t(2));
        QCOMPARE(canvas.textBoxViews().front(), box);
        QCOMPARE(box->pos(), QPoint(360, 212));

        mouse(QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton);
        QCOMPARE(moves.size(), size_t(1));
        QVERIFY(std::abs(moves[0].x() - 0.6) < 1e-9);
        QVERIFY(std::abs(moves[0].y() - 0.25) < 1e-9);
        // Not dragged any more: the page places it again.
        canvas.setPage(p);
        QCOMPARE(box->pos(), QPoint(300, 212));
    }

    void presentationOffersNoEdits()
    {
        NotePage p = page();
        p.textBoxes = { TextBox { QStringLiteral("b1"), 0.1, 0.1, 0.5, QStringLiteral("box") } };
        p.tables = std::vector { NoteTable { QStringLiteral("t1"), 0.1, 0.5, 0.5, 0.2, { { QStringLiteral("H") } } } };
        InkCanvas canvas(p);
        canvas.resize(600, 848);
        canvas.setAttribute(Qt::WA_DontShowOnScreen);
        canvas.show();
        QMenu boxMenu;
        canvas.textBoxViews().front()->fillContextMenu(boxMenu);
        QVERIFY(boxMenu.isEmpty());
        QMenu tableMenu;
        canvas.tableViews().front()->fillContextMenu(tableMenu);
        QVERIFY(tableMenu.isEmpty());
        QVERIFY(!canvas.tableViews().front()->cell(0, 0)->field());
    }

    void emptyRecordingShowsNoBadge()
    {
        NotePage p = page();
        p.recordingFileName = QString();
        InkCanvas canvas(p);
        QVERIFY(!canvas.audioBadge());
    }
};

QTEST_MAIN(TestInkCanvas)
#include "TestInkCanvas.moc"
