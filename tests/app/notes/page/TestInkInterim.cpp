// A page with much ink first shown at twice the scale: the first frame shows a quick picture of
// the ink while the layer is drawn off the main thread, and the next frame the layer itself.
#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/InkLayerCache.h"
#include "app/ui/MotionEffect.h"
#include "tests/app/ui/PaintRecorder.h"
#include "tests/support/PixelDifference.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <cmath>

using namespace kavori;

namespace {

const QSizeF pageSize(600, 848);

NotePage page(const QString& id)
{
    NotePage p;
    p.id = id;
    p.paper = QStringLiteral("cream");
    p.templateName = QStringLiteral("ruled");
    p.aspect = 848.0 / 600.0;
    p.title = QStringLiteral("Membranes");
    return p;
}

// `count` strokes of 30 points in rows down the page: pens, highlighters, italic nibs.
NotePage inked(const QString& id, int count)
{
    NotePage p = page(id);
    for (int n = 0; n < count; ++n) {
        InkStroke s;
        s.id = QStringLiteral("%1-%2").arg(id).arg(n);
        s.tool = n % 7 == 0 ? QStringLiteral("highlighter") : QStringLiteral("pen");
        s.color = n % 2 ? QStringLiteral("#2C2A28") : QStringLiteral("#1E6FD9");
        s.width = 0.003 + 0.001 * (n % 3);
        if (n % 3 == 0)
            s.nib = QStringLiteral("italic");
        const double row = 0.1 + 0.8 * (n % 30) / 30.0;
        for (int i = 0; i < 30; ++i)
            s.points.push_back({ 0.1 + 0.05 * (n / 30) + 0.6 * i / 30.0, row + 0.01 * std::sin(i * 0.9 + n), 0.5 });
        p.strokes.push_back(std::move(s));
    }
    return p;
}

using test::channelDifference;

// The share of pixels more than `levels` apart in a colour channel.
double shareApart(const QImage& a, const QImage& b, int levels)
{
    qint64 apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (test::colourDifference(a.pixel(x, y), b.pixel(x, y)) > levels)
                ++apart;
        }
    }
    return double(apart) / (double(a.width()) * a.height());
}

// What the window shows of the canvas (its window's backing store), in device pixels.
QImage onScreen(InkCanvas& canvas)
{
    QPaintDevice* device = canvas.backingStore() ? canvas.backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const QImage& store = *static_cast<QImage*>(device);
    const QImage copy = store.copy();
    return QImage(copy.constBits(), copy.width(), copy.height(), copy.bytesPerLine(), copy.format())
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The canvas drawn afresh into a picture (never an interim), nothing kept from before.
QImage drawnAfresh(const NotePage& p)
{
    InkLayerCache::shared().waitForPreparations();
    InkLayerCache::shared().clear();
    InkCanvas canvas(p);
    canvas.resize(600, 848);
    const QImage image = canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    InkLayerCache::shared().clear();
    return image;
}

// A canvas on screen showing a light page, then given `shown` and painted at once.
std::unique_ptr<InkCanvas> showing(const NotePage& shown)
{
    auto canvas = std::make_unique<InkCanvas>(page(QStringLiteral("light")));
    canvas->resize(600, 848);
    canvas->show();
    if (!QTest::qWaitForWindowExposed(canvas.get()))
        return nullptr;
    canvas->setPage(shown);
    canvas->repaint();
    return canvas;
}

} // namespace

class TestInkInterim : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        InkLayerCache::shared().waitForPreparations();
        InkLayerCache::shared().clear();
    }

    // When a frame takes an interim, and that the layer drawn meanwhile is the layer drawn at once.
    void frameTakesAnInterimOnlyForMuchInk_data()
    {
        QTest::addColumn<int>("strokes");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QSizeF>("keptAt");
        QTest::addColumn<int>("source");
        QTest::addColumn<QSize>("interimPixels");
        const auto interim = int(InkLayerCache::Source::interim);
        const auto drawn = int(InkLayerCache::Source::drawn);
        QTest::newRow("much ink at 2x: the page at 1x") << 400 << 2.0 << QSizeF() << interim << QSize(600, 848);
        QTest::newRow("much ink at 1.5x") << 150 << 1.5 << QSizeF() << interim << QSize(600, 848);
        QTest::newRow("much ink at 1x: drawn at once") << 400 << 1.0 << QSizeF() << drawn << QSize();
        QTest::newRow("little ink at 2x: drawn at once") << 40 << 2.0 << QSizeF() << drawn << QSize();
        QTest::newRow("kept at another size: that layer")
            << 400 << 2.0 << QSizeF(700, 990) << interim << QSize(1400, 1980);
        QTest::newRow("kept at another size, blurrier than 1x: the page at 1x")
            << 400 << 2.0 << QSizeF(200, 283) << interim << QSize(600, 848);
    }
    void frameTakesAnInterimOnlyForMuchInk()
    {
        QFETCH(int, strokes);
        QFETCH(qreal, dpr);
        QFETCH(QSizeF, keptAt);
        QFETCH(int, source);
        QFETCH(QSize, interimPixels);
        InkLayerCache cache;
        const NotePage p = inked(QStringLiteral("p"), strokes);
        if (keptAt.isValid())
            cache.layer(p, keptAt, dpr, std::nullopt);
        const InkLayerCache::Layer first = cache.layerForScreen(p, pageSize, dpr, std::nullopt);
        QCOMPARE(int(first.source), source);
        if (first.source != InkLayerCache::Source::interim) {
            QVERIFY(!cache.isDrawing(p, pageSize, dpr));
            return;
        }
        QCOMPARE(first.image.size(), interimPixels);
        QVERIFY(cache.isDrawing(p, pageSize, dpr));
        QSignalSpy drawnSpy(&cache, &InkLayerCache::layerDrawn);
        QVERIFY(drawnSpy.wait(10000));
        QVERIFY(cache.contains(p, pageSize, dpr));
        QVERIFY(!cache.isDrawing(p, pageSize, dpr));
        const InkLayerCache::Layer kept = cache.layerForScreen(p, pageSize, dpr, std::nullopt);
        QCOMPARE(int(kept.source), int(InkLayerCache::Source::cache));
        QCOMPARE(channelDifference(kept.image, InkLayerCache::render(p, pageSize, dpr, std::nullopt, 1)), 0);
    }

    // A page about to open (its tile pressed) is drawn at 1× ahead: the frame that opens it
    // takes that drawing, kept or still on its way (at 1× as its layer, at more as its quick
    // picture), and never for a page whose ink changed meanwhile.
    void pageDrawnAheadServesItsOpening_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("drawnBefore"); // else still on its way as the frame asks
        QTest::addColumn<bool>("strokeAdded");
        QTest::addColumn<int>("source");
        const auto interim = int(InkLayerCache::Source::interim);
        QTest::newRow("2x, drawn before the open") << 2.0 << true << false << interim;
        QTest::newRow("2x, on its way at the open") << 2.0 << false << false << interim;
        QTest::newRow("2x, a stroke added meanwhile") << 2.0 << false << true << interim;
        QTest::newRow("1x, drawn before the open") << 1.0 << true << false << int(InkLayerCache::Source::cache);
        QTest::newRow("1x, a stroke added meanwhile") << 1.0 << true << true << int(InkLayerCache::Source::drawn);
    }
    void pageDrawnAheadServesItsOpening()
    {
        QFETCH(qreal, dpr);
        QFETCH(bool, drawnBefore);
        QFETCH(bool, strokeAdded);
        QFETCH(int, source);
        InkLayerCache cache;
        const NotePage pressed = inked(QStringLiteral("p"), 400);
        cache.prepareOpening(pressed, pageSize);
        QVERIFY(cache.isDrawing(pressed, pageSize, 1));
        if (drawnBefore) {
            QSignalSpy drawnSpy(&cache, &InkLayerCache::layerDrawn);
            QVERIFY(drawnSpy.wait(10000));
            QVERIFY(cache.contains(pressed, pageSize, 1));
        }
        NotePage opened = pressed;
        if (strokeAdded) {
            opened.strokes.push_back(InkStroke::make(QStringLiteral("late"), QStringLiteral("pen"),
                QStringLiteral("#D92C2C"), 0.02, std::nullopt, { { 0.1, 0.95, 0.5 }, { 0.9, 0.95, 0.5 } }));
        }
        const InkLayerCache::Layer first = cache.layerForScreen(opened, pageSize, dpr, std::nullopt);
        QCOMPARE(int(first.source), source);
        // The page as it opens, at 1× as a frame draws it (on every core): the added stroke in it.
        const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
        const QImage opened1x = InkLayerCache::render(opened, pageSize, 1, std::nullopt, threads);
        QCOMPARE(channelDifference(first.image, opened1x), 0);
        if (strokeAdded) {
            QVERIFY(
                channelDifference(first.image, InkLayerCache::render(pressed, pageSize, 1, std::nullopt, threads)) > 0);
        } else {
            // The drawing begun at the press, kept: nothing drawn for it a second time.
            QVERIFY(!cache.isDrawing(pressed, pageSize, 1));
            QVERIFY(cache.contains(pressed, pageSize, 1));
            QCOMPARE(first.image.cacheKey(), cache.layer(pressed, pageSize, 1, std::nullopt).image.cacheKey());
        }
        if (dpr > 1) {
            // The sharp layer follows as after any interim.
            QVERIFY(cache.isDrawing(opened, pageSize, dpr));
            QVERIFY(QTest::qWaitFor([&] { return cache.contains(opened, pageSize, dpr); }, 10000));
            QCOMPARE(channelDifference(cache.layer(opened, pageSize, dpr, std::nullopt).image,
                         InkLayerCache::render(opened, pageSize, dpr, std::nullopt, 1)),
                0);
        }
    }

    // One page is about to open at a time; a page with little ink is left to its first frame.
    void onlyThePageLastPressedIsDrawnAhead()
    {
        InkLayerCache cache;
        const NotePage first = inked(QStringLiteral("first"), 400);
        const NotePage second = inked(QStringLiteral("second"), 400);
        const NotePage light = inked(QStringLiteral("light"), 40);
        cache.prepareOpening(first, pageSize);
        cache.prepareOpening(second, pageSize);
        QVERIFY(!cache.isDrawing(first, pageSize, 1));
        QVERIFY(cache.isDrawing(second, pageSize, 1));
        cache.prepareOpening(light, pageSize);
        QVERIFY(!cache.isDrawing(light, pageSize, 1));
        QVERIFY(cache.isDrawing(second, pageSize, 1));
        cache.waitForPreparations();
        QCoreApplication::processEvents();
        QVERIFY(!cache.contains(first, pageSize, 1));
        QVERIFY(cache.contains(second, pageSize, 1));
    }

    // The first frame shows the interim, close to the page; the frame after the layer is in
    // shows the page exactly as drawn at once, and draws the neighbours ahead only then.
    void interimGivesWayToTheLayer()
    {
        const NotePage p = inked(QStringLiteral("p"), 400);
        const NotePage next = inked(QStringLiteral("next"), 400);
        const QImage exact = drawnAfresh(p);
        QCOMPARE(exact.size(), QSize(1200, 1696));
        auto canvas = showing(p);
        QVERIFY(canvas);
        canvas->setNeighbourPages({ next });
        QVERIFY(canvas->showsInterim());
        const int rasters = canvas->rasterCount();
        const QImage interim = onScreen(*canvas);
        QCOMPARE(interim.size(), exact.size());
        QVERIFY(channelDifference(interim, exact) > 0);
        // The same page, softer: ink edges a little apart, nothing missing or misplaced.
        const double share = shareApart(interim, exact, 96);
        QVERIFY2(share < 0.02, qPrintable(QString::number(share)));
        QVERIFY(!InkLayerCache::shared().isDrawing(next, pageSize, 2));

        QVERIFY(QTest::qWaitFor([&] { return !canvas->showsInterim(); }, 10000));
        QCOMPARE(channelDifference(onScreen(*canvas), exact), 0);
        QCOMPARE(canvas->rasterCount(), rasters); // not on the main thread
        QVERIFY(InkLayerCache::shared().isDrawing(next, pageSize, 2)
            || InkLayerCache::shared().contains(next, pageSize, 2));
    }

    // The layer taking the interim's place repaints the page alone: not its shadow, nor the
    // ground round it (on a page view a frame of the page's size rather than the window's).
    void layerRepaintsOnlyThePage()
    {
        InkCanvas canvas(page(QStringLiteral("light")));
        canvas.setMargin(28);
        canvas.resize(700, 960);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        canvas.setPage(inked(QStringLiteral("p"), 400));
        canvas.repaint();
        QVERIFY(canvas.showsInterim());
        PaintRecorder canvasPaints(&canvas);
        QVERIFY(QTest::qWaitFor([&] { return !canvas.showsInterim(); }, 10000));
        QTRY_VERIFY(!canvasPaints.painted.isEmpty());
        const QRect pageArea = canvas.pageRect().toAlignedRect();
        QVERIFY(pageArea.adjusted(-1, -1, 1, 1).contains(canvasPaints.painted.boundingRect()));
        QVERIFY(canvasPaints.painted.boundingRect().contains(pageArea));
    }

    // The layer's drawing given up meanwhile (every layer forgotten): the page asks for it
    // again and still ends as drawn at once.
    void layerGivenUpMeanwhileIsAskedForAgain()
    {
        const NotePage p = inked(QStringLiteral("p"), 400);
        const QImage exact = drawnAfresh(p);
        auto canvas = showing(p);
        QVERIFY(canvas);
        QVERIFY(canvas->showsInterim());
        InkLayerCache::shared().clear();
        QVERIFY(QTest::qWaitFor([&] { return InkLayerCache::shared().contains(p, pageSize, 2); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return channelDifference(onScreen(*canvas), exact) == 0; }, 5000));
        QVERIFY(!canvas->showsInterim());
    }

    // A picture taken of the canvas meanwhile (a page turn's, a presentation's) is never the
    // interim: it waits for the layer, and the screen follows with it.
    void pictureTakenMeanwhileIsTheLayer()
    {
        const NotePage p = inked(QStringLiteral("p"), 400);
        const QImage exact = drawnAfresh(p);
        auto canvas = showing(p);
        QVERIFY(canvas);
        QVERIFY(canvas->showsInterim());
        const QImage picture = canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(channelDifference(picture, exact), 0);
        QVERIFY(!canvas->showsInterim());
        QVERIFY(QTest::qWaitFor([&] { return channelDifference(onScreen(*canvas), exact) == 0; }, 5000));
    }

    // A screen coming in shows a frame of it drawn as its motion begins: that frame holds the
    // interim, and is drawn again with the layer once the layer is in, before the motion settles.
    void screenComingInIsDrawnAgainWithTheLayer()
    {
        const NotePage p = inked(QStringLiteral("p"), 400);
        QWidget window;
        window.resize(600, 848);
        auto* screen = new QWidget(&window);
        screen->resize(600, 848);
        auto* canvas = new InkCanvas(page(QStringLiteral("light")), {}, screen);
        canvas->resize(600, 848);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* motion = new MotionEffect(screen);
        screen->setGraphicsEffect(motion);
        motion->setState(0.5, 0.98, QPointF());
        canvas->setPage(p);
        motion->prepare();
        QVERIFY(canvas->showsInterim());
        QVERIFY(InkLayerCache::shared().isDrawing(p, pageSize, 2));
        // Repainting the moving screen places the frame: the canvas is not drawn meanwhile.
        window.repaint();
        QVERIFY(canvas->showsInterim());
        QVERIFY(QTest::qWaitFor([&] { return !canvas->showsInterim(); }, 10000));
        QVERIFY(motion->isPrepared());
        QVERIFY(!motion->isAtRest());
        QVERIFY(InkLayerCache::shared().contains(p, pageSize, 2));
    }

    // Once the page is no longer shown, its layer is no longer drawn, nor kept.
    void layerGivenUpWithThePage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("another page") << QStringLiteral("another page");
        QTest::newRow("another page with much ink") << QStringLiteral("another inked page");
        QTest::newRow("canvas hidden") << QStringLiteral("hidden");
        QTest::newRow("canvas gone") << QStringLiteral("gone");
        QTest::newRow("application quits") << QStringLiteral("quit");
    }
    void layerGivenUpWithThePage()
    {
        QFETCH(QString, how);
        InkLayerCache& cache = InkLayerCache::shared();
        const NotePage p = inked(QStringLiteral("p"), 400);
        auto canvas = showing(p);
        QVERIFY(canvas);
        QVERIFY(canvas->showsInterim());
        QVERIFY(cache.isDrawing(p, pageSize, 2));
        if (how == QLatin1String("another page")) {
            canvas->setPage(page(QStringLiteral("light")));
        } else if (how == QLatin1String("another inked page")) {
            canvas->setPage(inked(QStringLiteral("q"), 300));
            canvas->repaint();
            QVERIFY(canvas->showsInterim());
        } else if (how == QLatin1String("hidden")) {
            canvas->hide();
        } else if (how == QLatin1String("gone")) {
            canvas.reset();
        } else {
            // Last: the application does not run again.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            qApp->exec();
            // Every drawing thread has ended as the application quit.
            for (QThreadPool* pool : cache.findChildren<QThreadPool*>())
                QCOMPARE(pool->activeThreadCount(), 0);
        }
        QVERIFY(!cache.isDrawing(p, pageSize, 2));
        cache.waitForPreparations();
        QCoreApplication::processEvents();
        QVERIFY(!cache.contains(p, pageSize, 2));
        if (how == QLatin1String("quit")) {
            // A frame after quitting starts no drawing off the main thread.
            canvas->repaint();
            QVERIFY(!canvas->showsInterim());
            QVERIFY(!cache.isDrawing(p, pageSize, 2));
            for (QThreadPool* pool : cache.findChildren<QThreadPool*>())
                QCOMPARE(pool->activeThreadCount(), 0);
        } else if (how != QLatin1String("another inked page") && canvas) {
            QVERIFY(!canvas->showsInterim());
        }
    }
};

int main(int argc, char** argv)
{
    // The interim is for screens at more than 1×.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestInkInterim test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestInkInterim.moc"
