#include "NotesFixture.h"
#include "app/notes/library/NotebookCoverCache.h"
#include "app/notes/library/NotebookCoverTile.h"
#include "app/notes/library/NotebooksShelf.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/ShelfCard.h"
#include "app/notes/library/ShelfGridView.h"
#include "app/notes/library/TileHoverMotion.h"
#include "app/ui/Appearance.h"
#include "app/ui/MotionTransition.h"
#include "tests/app/ui/FakeDesktopAppearance.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>
#include <cstring>

using namespace kavori;
using namespace kavori::test;

namespace {

NotebookCoverCache::Tile tile()
{
    ShelfCard card;
    card.key = QStringLiteral("chem");
    card.title = QStringLiteral("Organic chemistry, second term");
    card.cover = QStringLiteral("blue");
    card.coverLabel = QStringLiteral("LAB");
    card.footer = QStringLiteral("12 pages");
    return { card, QSize(177, 239), 1.0, ColorScheme::light, false, 0 };
}

WorkspaceSnapshot shelf(int count)
{
    WorkspaceSnapshot data;
    for (int i = 0; i < count; ++i)
        data.notebooks.push_back(
            notebook(QStringLiteral("nb%1").arg(i), QStringLiteral("Notebook %1").arg(i), 1 + i % 4));
    return data;
}

// A kept tile put back at its offset on a clear image of the whole tile's size.
QImage placed(const QImage& kept, QSize whole)
{
    QImage image(whole, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kept.devicePixelRatio());
    image.fill(Qt::transparent);
    for (int y = 0; y < kept.height(); ++y) {
        std::memcpy(image.scanLine(kept.offset().y() + y) + kept.offset().x() * 4, kept.constScanLine(y),
            size_t(kept.width()) * 4);
    }
    return image;
}

// A canvas of the shelf's paper, as a window at this density would show it.
QImage paper(QSize canvas, qreal dpr)
{
    QImage image(canvas * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(250, 248, 240));
    return image;
}

void drainAhead(NotebookCoverCache& cache)
{
    QTRY_VERIFY_WITH_TIMEOUT(!cache.preparing(), 5000);
}

// The font files this process has mapped, as /proc/self/maps names them.
QSet<QString> mappedFontFiles()
{
    QSet<QString> files;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString name = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && (name.endsWith(u".ttf") || name.endsWith(u".otf") || name.endsWith(u".ttc")))
            files.insert(name);
    }
    return files;
}

} // namespace

class TestNotebookCoverCache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { NotebookCoverCache::shared().clear(); }

    // Titles in another script, drawn ahead in the cover's heavier weight, leave no font of theirs
    // loaded once drawn: the screen the user is on (Today) does not carry a face only Notes shows.
    // The tiles kept are those the main thread draws. First, before any test draws such a title.
    void tilesDrawnAheadLeaveNoFontLoaded()
    {
        if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
            QSKIP("No Chinese font on this system");
        NotebookCoverCache cache;
        std::vector<NotebookCoverCache::Tile> tiles;
        for (const QString& title :
            { QStringLiteral("有机化学 第二学期"), QStringLiteral("日本語のノート"), QStringLiteral("한국어 공책") }) {
            for (const qreal dpr : { 1.0, 2.0 }) {
                NotebookCoverCache::Tile t = tile();
                t.card.title = title;
                t.card.coverLabel = title.left(3);
                t.dpr = dpr;
                tiles.push_back(t);
            }
        }
        const QSet<QString> before = mappedFontFiles();
        cache.prepare(tiles);
        drainAhead(cache);
        QCOMPARE(cache.drawnCount(), int(tiles.size()));
        QCOMPARE(mappedFontFiles() - before, QSet<QString>());
        for (const NotebookCoverCache::Tile& t : tiles) {
            QVERIFY(cache.contains(t));
            QCOMPARE(cache.image(t), NotebookCoverCache::render(t));
        }
        QCOMPARE(cache.drawnCount(), int(tiles.size()));
    }

    // A kept tile is pixel for pixel the tile drawn straight onto a picture, the way the shelf
    // drew every tile before they were kept.
    void keptTileMatchesAFreshDrawing_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("dark");
        QTest::newRow("1x light") << 1.0 << false;
        QTest::newRow("1x dark") << 1.0 << true;
        QTest::newRow("2x light") << 2.0 << false;
        QTest::newRow("2x dark") << 2.0 << true;
    }
    void keptTileMatchesAFreshDrawing()
    {
        QFETCH(qreal, dpr);
        QFETCH(bool, dark);
        NotebookCoverCache cache;
        NotebookCoverCache::Tile t = tile();
        t.dpr = dpr;
        t.scheme = dark ? ColorScheme::dark : ColorScheme::light;
        const QImage first = cache.image(t);
        const QImage again = cache.image(t);
        QCOMPARE(cache.drawnCount(), 1);

        constexpr int margin = NotebookCoverTile::liftMargin;
        QImage fresh((t.item + QSize(2 * margin, 2 * margin)) * dpr, QImage::Format_ARGB32_Premultiplied);
        fresh.setDevicePixelRatio(dpr);
        fresh.fill(Qt::transparent);
        QPainter p(&fresh);
        NotebookCoverTile::paintTile(p, QRectF(QPointF(margin, margin), QSizeF(t.item)), t.card, 0, false, t.scheme);
        p.end();
        // Only the part that holds paint is kept; put back at its offset it is the whole drawing.
        QVERIFY(first.width() < fresh.width() && first.height() < fresh.height());
        QCOMPARE(first.devicePixelRatio(), dpr);
        QCOMPARE(first.offset().x() % int(dpr), 0);
        QCOMPARE(first.offset().y() % int(dpr), 0);
        QCOMPARE(placed(first, fresh.size()), fresh);
        QCOMPARE(again, first);
        // As the shelf drew a tile before it was kept: onto a pixmap of the screen's density.
        QPixmap pixmap(fresh.size());
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter onPixmap(&pixmap);
        NotebookCoverTile::paintTile(
            onPixmap, QRectF(QPointF(margin, margin), QSizeF(t.item)), t.card, 0, false, t.scheme);
        onPixmap.end();
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), placed(first, fresh.size()));
    }

    // The shelf puts the kept part where the whole tile would go: a cell painted through the
    // kept tile is the cell painted with the tile drawn in place, at 1x and 2x.
    void shelfPlacesTheKeptPartExactly_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("focused");
        QTest::newRow("1x") << 1.0 << false;
        QTest::newRow("1x focused") << 1.0 << true;
        QTest::newRow("2x") << 2.0 << false;
        QTest::newRow("2x focused") << 2.0 << true;
    }
    void shelfPlacesTheKeptPartExactly()
    {
        QFETCH(qreal, dpr);
        QFETCH(bool, focused);
        const NotebookCoverCache::Tile t = tile();
        const QRect cell(QPoint(23, 31), t.item + QSize(0, NotebookCoverTile::liftRoom));
        const QSize canvas(260, 330);
        QImage throughCache = paper(canvas, dpr);
        {
            QPainter p(&throughCache);
            NotebookCoverTile::paintItem(p, cell, cell.size(), t.card, 0, focused);
        }
        // As the shelf drew it before: the whole tile, its clear border included, at its place.
        constexpr int margin = NotebookCoverTile::liftMargin;
        QImage whole((t.item + QSize(2 * margin, 2 * margin)) * dpr, QImage::Format_ARGB32_Premultiplied);
        whole.setDevicePixelRatio(dpr);
        whole.fill(Qt::transparent);
        {
            QPainter p(&whole);
            NotebookCoverTile::paintTile(
                p, QRectF(QPointF(margin, margin), QSizeF(t.item)), t.card, 0, focused, ColorScheme::light);
        }
        QImage drawn = paper(canvas, dpr);
        {
            QPainter p(&drawn);
            p.drawImage(
                QPointF(cell.topLeft() + QPoint(0, NotebookCoverTile::liftRoom) - QPoint(margin, margin)), whole);
        }
        QVERIFY(NotebookCoverCache::shared().bytes() < whole.sizeInBytes());
        QCOMPARE(throughCache, drawn);
    }

    // The tile under the pointer, grown and turned, is kept once it has risen: the shelf drawn
    // again over it (a screen coming back) blits it instead of turning it again, and it looks as
    // it did when drawn turned in place.
    void liftedTileIsKeptOnceRisen_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void liftedTileIsKeptOnceRisen()
    {
        QFETCH(qreal, dpr);
        QVERIFY(!Appearance::shared().reduceMotion());
        const NotebookCoverCache::Tile t = tile();
        const QRect cell(QPoint(23, 31), t.item + QSize(0, NotebookCoverTile::liftRoom));
        const QSize canvas(260, 330);
        NotebookCoverCache& cache = NotebookCoverCache::shared();
        const int drawnBefore = cache.drawnCount();
        const auto throughTheShelf = [&] {
            QImage image = paper(canvas, dpr);
            QPainter p(&image);
            NotebookCoverTile::paintItem(p, cell, cell.size(), t.card, 1, false);
            return image;
        };
        throughTheShelf();
        QCOMPARE(cache.drawnCount(), drawnBefore + 1);
        const QImage throughCache = throughTheShelf();
        QCOMPARE(cache.drawnCount(), drawnBefore + 1);
        QImage inPlace = paper(canvas, dpr);
        {
            QPainter p(&inPlace);
            NotebookCoverTile::paintLifted(p,
                QRectF(QPointF(cell.topLeft() + QPoint(0, NotebookCoverTile::liftRoom)), QSizeF(t.item)), t.card, 1,
                false, Appearance::shared().scheme(), true);
        }
        // Alike up to the rounding of a picture laid over another.
        int apart = 0;
        for (int y = 0; y < inPlace.height(); ++y) {
            for (int x = 0; x < inPlace.width(); ++x) {
                const QColor a = inPlace.pixelColor(x, y);
                const QColor b = throughCache.pixelColor(x, y);
                apart += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
                    > 6;
            }
        }
        QCOMPARE(apart, 0);
    }

    // A notebook opened from its tile by a quick click (before the tile had risen all the way):
    // while the notebook shows, once nothing moves, that tile is drawn lifted as the library
    // will show it with the pointer still on it, so the library coming back draws no tile
    // afresh, and shows the tile as one drawn lifted in place. A page added meanwhile changes the
    // tile, which is drawn again as it now shows. Under reduced motion the tile kept is the still
    // one, neither grown nor turned.
    void openedTileIsReadyForTheReturn_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<bool>("pageAdded");
        QTest::newRow("motion") << false << false;
        QTest::newRow("motion, a page added meanwhile") << false << true;
        QTest::newRow("reduced motion") << true << false;
    }
    void openedTileIsReadyForTheReturn()
    {
        QFETCH(bool, reduce);
        QFETCH(bool, pageAdded);
        MotionSettingScope motion(reduce, ColorScheme::light);
        NotebookCoverCache& cache = NotebookCoverCache::shared();
        NotesFixture fixture(shelf(6));
        NotesView view(*fixture.workspace, *fixture.library, *fixture.session, fixture.cloud.link(), NotesViewHooks {});
        view.resize(1100, 760);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        ShelfGridView* grid = view.notebooksShelf()->grid();
        TileHoverMotion* lift = view.notebooksShelf()->tileLift();
        const QModelIndex index = grid->model()->index(1, 0);
        const QString id = index.data(Qt::UserRole).toString();
        const QPoint centre = grid->visualRect(index).center();
        QTest::mouseMove(grid->viewport(), centre);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY(view.pageView());
        QCOMPARE(view.state().openNotebook()->id, id);
        if (pageAdded)
            fixture.workspace->addPage(id, QStringLiteral("ruled"));
        const Notebook* book = view.state().openNotebook();
        const NotebookCoverCache::Tile lifted { ShelfCard::forNotebook(*book),
            grid->itemSize() - QSize(0, NotebookCoverTile::liftRoom), view.devicePixelRatioF(), ColorScheme::light,
            false, 1, !reduce };
        QTRY_VERIFY_WITH_TIMEOUT(cache.contains(lifted), 5000);
        NotebookCoverCache::Tile turned = lifted;
        turned.turned = true;
        QCOMPARE(cache.contains(turned), !reduce);

        const int drawn = cache.drawnCount();
        view.state().backToLibrary();
        QTRY_VERIFY(grid->isVisible());
        // The pointer still rests on the tile.
        QTest::mouseMove(grid->viewport(), centre);
        QCOMPARE(lift->hoveredIndex(), index);
        QTRY_VERIFY(!lift->isAnimating() && !MotionTransition::anyRunning());
        QCOMPARE(lift->lift(index), 1.0);
        const QRect around = grid->visualRect(index).adjusted(-NotebookCoverTile::liftMargin,
            -NotebookCoverTile::liftMargin, NotebookCoverTile::liftMargin, NotebookCoverTile::liftMargin);
        const auto shot = [&] {
            return view.grab(QRect(grid->viewport()->mapTo(&view, around.topLeft()), around.size())).toImage();
        };
        const QImage back = shot();
        QCOMPARE(cache.drawnCount(), drawn);
        QCOMPARE(cache.image(lifted), NotebookCoverCache::render(lifted));
        // The same tile drawn lifted in place, nothing kept.
        cache.clear();
        QCOMPARE(shot(), back);
        QVERIFY(cache.drawnCount() > drawn);
    }

    // What the tile shows, its size, its scale or the appearance changed: it is drawn again and
    // matches a fresh drawing of the new tile; the old one is not handed out for it.
    void changedTileIsDrawnAgain_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("title") << 0;
        QTest::newRow("cover colour") << 1;
        QTest::newRow("cover label") << 2;
        QTest::newRow("no cover label") << 3;
        QTest::newRow("page count") << 4;
        QTest::newRow("twice the scale") << 5;
        QTest::newRow("size") << 6;
        QTest::newRow("dark") << 7;
        QTest::newRow("focused") << 8;
        QTest::newRow("right to left") << 9;
    }
    void changedTileIsDrawnAgain()
    {
        QFETCH(int, change);
        NotebookCoverCache cache;
        const NotebookCoverCache::Tile before = tile();
        const QImage old = cache.image(before);
        NotebookCoverCache::Tile after = before;
        switch (change) {
        case 0:
            after.card.title = QStringLiteral("Organic chemistry, third term");
            break;
        case 1:
            after.card.cover = QStringLiteral("green");
            break;
        case 2:
            after.card.coverLabel = QStringLiteral("LAE");
            break;
        case 3:
            after.card.coverLabel.reset();
            break;
        case 4:
            after.card.footer = QStringLiteral("13 pages");
            break;
        case 5:
            after.dpr = 2;
            break;
        case 6:
            after.item = QSize(176, 237);
            break;
        case 7:
            after.scheme = ColorScheme::dark;
            break;
        case 8:
            after.focused = true;
            break;
        case 9:
            after.direction = Qt::RightToLeft;
            break;
        }
        QVERIFY(!cache.contains(after));
        const QImage now = cache.image(after);
        QCOMPARE(cache.drawnCount(), 2);
        QCOMPARE(now, NotebookCoverCache::render(after));
        QVERIFY(now != old);
        // Both stay kept: going back draws nothing.
        QCOMPARE(cache.image(before), old);
        QCOMPARE(cache.drawnCount(), 2);
    }

    // Right to left the book is bound on the right: without its texts, the tile is the left to
    // right one in a mirror (spine, sheets, sheen and shadow), at rest and lifted.
    void rightToLeftTileIsTheMirror_data()
    {
        QTest::addColumn<qreal>("lift");
        QTest::newRow("at rest") << 0.0;
        QTest::newRow("lifted") << 1.0;
    }
    void rightToLeftTileIsTheMirror()
    {
        QFETCH(qreal, lift);
        NotebookCoverCache::Tile ltr = tile();
        ltr.card.title.clear();
        ltr.card.coverLabel.reset();
        ltr.card.footer.clear();
        ltr.lift = lift;
        ltr.turned = lift == 1;
        NotebookCoverCache::Tile rtl = ltr;
        rtl.direction = Qt::RightToLeft;
        constexpr int margin = NotebookCoverTile::liftMargin;
        const QSize whole = ltr.item + QSize(2 * margin, 2 * margin);
        const QImage left = placed(NotebookCoverCache::render(ltr), whole);
        const QImage right = placed(NotebookCoverCache::render(rtl), whole);
        QVERIFY(left != right);
        const QImage mirrored = left.mirrored(true, false);
        int off = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const QColor a = mirrored.pixelColor(x, y), b = right.pixelColor(x, y);
                off += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
                        + std::abs(a.alpha() - b.alpha())
                    > 24;
            }
        }
        // Antialiased edges may round the other way; nothing more.
        QVERIFY2(off < whole.width() * whole.height() / 200, qPrintable(QString::number(off)));

        // The spine darkens the cover's right edge, not its left.
        const auto darkness = [&](int x) {
            const QColor c = right.pixelColor(x, whole.height() / 2);
            return 3 * 255 - c.red() - c.green() - c.blue();
        };
        if (lift == 0) {
            const int coverLeft = margin + 6, coverRight = margin + ltr.item.width() - 1;
            QVERIFY2(darkness(coverRight - 4) > darkness(coverLeft + 4) + 20,
                qPrintable(QStringLiteral("%1 %2").arg(darkness(coverRight - 4)).arg(darkness(coverLeft + 4))));
        }
    }

    // Tiles queued ahead are drawn later, off the main thread, not while queued; a tile already
    // kept is not drawn again, and a new queue (the shelf changed meanwhile) takes the place of the
    // old one.
    void tilesAreDrawnAheadLater()
    {
        NotebookCoverCache cache;
        std::vector<NotebookCoverCache::Tile> tiles;
        for (int i = 0; i < 5; ++i) {
            NotebookCoverCache::Tile t = tile();
            t.card.title = QStringLiteral("Book %1").arg(i);
            tiles.push_back(t);
        }
        cache.image(tiles[0]);
        cache.prepare({ tiles[4] });
        cache.prepare({ tiles.begin(), tiles.begin() + 4 });
        QCOMPARE(cache.drawnCount(), 1);
        QVERIFY(cache.preparing());
        drainAhead(cache);
        QCOMPARE(cache.drawnCount(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(cache.contains(tiles[size_t(i)]));
        QVERIFY(!cache.contains(tiles[4]));
        QCOMPARE(cache.image(tiles[2]), NotebookCoverCache::render(tiles[2]));
    }

    // Quitting ends a batch still drawing there and then, while the fonts it draws with are still
    // loaded; what it had not handed over yet is not kept.
    void quittingStopsTheTilesDrawingAhead()
    {
        NotebookCoverCache cache;
        std::vector<NotebookCoverCache::Tile> tiles;
        for (int i = 0; i < 60; ++i) {
            NotebookCoverCache::Tile t = tile();
            t.card.title = QStringLiteral("Volume %1").arg(i);
            t.dpr = 2;
            tiles.push_back(t);
        }
        cache.prepare(tiles);
        QVERIFY(cache.preparing());
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
        QVERIFY(!cache.preparing());
        const int drawn = cache.drawnCount();
        QTest::qWait(100);
        QCOMPARE(cache.drawnCount(), drawn);
        QVERIFY(drawn < int(tiles.size()));
    }

    void budgetDropsTheLeastRecentlyUsed()
    {
        NotebookCoverCache cache;
        NotebookCoverCache::Tile a = tile(), b = tile(), c = tile();
        b.card.title = QStringLiteral("B");
        c.card.title = QStringLiteral("C");
        const qint64 one = cache.image(a).sizeInBytes();
        cache.setByteBudget(2 * one);
        cache.image(b);
        cache.image(a); // a is used again: b is now the oldest
        cache.image(c);
        QVERIFY(cache.contains(a));
        QVERIFY(!cache.contains(b));
        QVERIFY(cache.contains(c));
        QVERIFY(cache.bytes() <= 2 * one);
    }

    // The tiles worked out ahead for a screen of a size are the ones its first visit draws: once
    // they are drawn ahead, showing the library draws no tile.
    void firstVisitFindsTheTilesDrawnAhead_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("dark");
        QTest::newRow("wide light") << QSize(1120, 740) << false;
        QTest::newRow("wide dark") << QSize(1120, 740) << true;
        QTest::newRow("narrow") << QSize(900, 700) << false;
        QTest::newRow("past the widest column") << QSize(1500, 800) << false;
    }
    void firstVisitFindsTheTilesDrawnAhead()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, dark);
        Appearance::shared().setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
        const auto restore = qScopeGuard([] { Appearance::shared().setThemeMode(ThemeMode::system); });
        NotesFixture fixture(shelf(40));
        QWidget holder;
        auto* layout = new QVBoxLayout(&holder);
        layout->setContentsMargins(0, 0, 0, 0);
        holder.resize(screen);
        NotebookCoverCache& cache = NotebookCoverCache::shared();
        const std::vector<NotebookCoverCache::Tile> ahead
            = NotesView::firstTiles(fixture.workspace->data(), screen, holder.devicePixelRatioF());
        QVERIFY(!ahead.empty());
        QVERIFY(ahead.size() < 40); // a screenful, not the whole shelf
        cache.prepare(ahead);
        drainAhead(cache);
        const int drawnAhead = cache.drawnCount();

        auto* view = new NotesView(
            *fixture.workspace, *fixture.library, *fixture.session, fixture.cloud.link(), NotesViewHooks {}, &holder);
        layout->addWidget(view);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        holder.grab();
        QCOMPARE(cache.drawnCount(), drawnAhead);
        auto* grid = view->findChild<ShelfGridView*>(QStringLiteral("notebooksGrid"));
        QVERIFY(grid);
        QCOMPARE(ahead.front().item, grid->itemSize() - QSize(0, NotebookCoverTile::liftRoom));

        // A notebook gaining a page gets its tile drawn again, and only that one.
        fixture.workspace->addPage(QStringLiteral("nb0"), QStringLiteral("ruled"));
        QCoreApplication::processEvents();
        holder.grab();
        QCOMPARE(cache.drawnCount(), drawnAhead + 1);
    }
};

QTEST_MAIN(TestNotebookCoverCache)
#include "TestNotebookCoverCache.moc"
