#include "NotesViewScreen.h"
#include "app/ui/PictureMemory.h"

using namespace kavori;
using namespace kavori::test;
using namespace kavori::test::notesview;

// How the Notes screen moves: tiles and cards under the pointer, screen switches, fades, and
// what each repaints.
class TestNotesMotion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The presentation fades in over the page with the quick spring and out again, taking keys
    // from its first frame and giving them back to the page the moment it is closed.
    void presentationFadesInAndOut_data() { addReduceRows(); }
    void presentationFadesInAndOut()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Screen s;
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        Q_EMIT page->presentRequested();
        QPointer<PresentPageOverlay> overlay = s.view->presentation();
        QVERIFY(overlay && overlay->isVisible());
        auto* fade = overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(fade);
        if (reduce) {
            QVERIFY(!fade->isRunning());
            QCOMPARE(fade->effect()->opacity(), 1.0);
            s.state().setPresenting(false);
            QVERIFY(overlay->isHidden());
            QTRY_VERIFY(!overlay);
            return;
        }
        QVERIFY(fade->isRunning());
        auto* animation = fade->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(fade->effect()->opacity(), 0.0);
        QCOMPARE(fade->effect()->scale(), 1.0);
        animation->setCurrentTime(50);
        QVERIFY2(fade->effect()->opacity() > 0.1 && fade->effect()->opacity() < 0.95,
            qPrintable(QString::number(fade->effect()->opacity())));
        // A key while it is still faint already steps the presented page, and the stepped page
        // shows at once: the fade, drawn from a picture of the first page, ends.
        QVERIFY(fade->effect()->isPrepared());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(s.state().currentPageIndex(), 1);
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QVERIFY(fade->effect()->isAtRest());
        QVERIFY(!fade->effect()->isPrepared());
        QVERIFY(!fade->effect()->isEnabled());

        s.state().setPresenting(false);
        QVERIFY(!s.view->presentation());
        QVERIFY(fade->isLeaving() && overlay->isVisible());
        QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != overlay && !overlay->isAncestorOf(focused));
        animation->pause();
        animation->setCurrentTime(50);
        QVERIFY(fade->effect()->opacity() > 0.05 && fade->effect()->opacity() < 0.9);
        animation->resume();
        QTRY_VERIFY(!overlay); // gone once faded
        QCOMPARE(s.state().currentPageIndex(), 1);
    }

    // While the presentation fades in or out, the page under it is drawn from one picture taken
    // as the fade began: its frames repaint nothing of the page. Once the presentation has gone
    // the page is live and looks exactly as before; a key on the page during the fade out acts
    // and shows at once.
    void presentationFadeHoldsThePageStill()
    {
        MotionSettingScope motion(false, ColorScheme::light);
        Screen s;
        s.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QTRY_VERIFY(!page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        settle();
        const QImage before = s.view->grab().toImage();

        const auto fadeFrames = [&](MotionTransition* fade) {
            auto* animation = fade->findChild<QVariantAnimation*>();
            animation->pause();
            animation->setCurrentTime(0);
            settle();
            PaintRecorder recorder(page);
            PaintRecorder canvas(page->canvas());
            for (const int ms : { 40, 80, 120 }) {
                animation->setCurrentTime(ms);
                settle();
            }
            QVERIFY2(recorder.painted.isEmpty() && canvas.painted.isEmpty(), "the page under the fade was repainted");
            animation->resume();
        };
        s.state().setPresenting(true);
        QPointer<PresentPageOverlay> overlay = s.view->presentation();
        auto* fade = overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(fade->isRunning());
        auto* picture = s.view->findChild<BeneathPicture*>();
        QVERIFY(picture && picture->isHolding());
        fadeFrames(fade);
        QTRY_VERIFY(!fade->isRunning());

        s.state().setPresenting(false);
        QVERIFY(fade->isLeaving() && picture->isHolding());
        fadeFrames(fade);
        // Once the presentation has gone the page comes back a band a frame: no frame repaints
        // all of it, and in the end all of it is live.
        struct Frames : QObject {
            QList<QRect> rects;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    rects.append(static_cast<QPaintEvent*>(event)->rect());
                return false;
            }
        } frames;
        page->canvas()->installEventFilter(&frames);
        QTRY_VERIFY(!overlay);
        QTRY_VERIFY(!picture->isHolding());
        page->canvas()->removeEventFilter(&frames);
        QVERIFY(frames.rects.size() > 1);
        QRegion uncovered;
        for (const QRect& rect : std::as_const(frames.rects)) {
            QVERIFY2(rect.height() <= page->height() / 4,
                qPrintable(QStringLiteral("a repaint %1 high").arg(rect.height())));
            uncovered += rect;
        }
        QVERIFY((page->canvas()->visibleRegion() - uncovered).isEmpty());
        settle();
        QCOMPARE(s.view->grab().toImage(), before);

        // A key on the page while the presentation fades out turns the page, shown at once.
        s.state().setPresenting(true);
        overlay = s.view->presentation();
        QTRY_VERIFY(!overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        s.state().setPresenting(false);
        QVERIFY(picture->isHolding());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(!picture->isHolding());
        QCOMPARE(s.state().currentPageIndex(), 1);
        QTRY_VERIFY(!overlay);

        // Closed while the screen is out of sight, it leaves no picture behind.
        s.state().setPresenting(true);
        overlay = s.view->presentation();
        QTRY_VERIFY(!overlay->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly)->isRunning());
        QVERIFY(picture->isHolding());
        s.view->hide();
        s.state().setPresenting(false);
        s.view->show();
        QVERIFY(!picture->isHolding());
    }

    // A notebook tile under the pointer rises and turns on the quick spring, repainting only
    // itself; under reduced motion only its shadow follows the pointer. A lifted tile is drawn
    // above the shelf, so in the first column it grows past the grid's edge instead of being cut.
    void tileLiftsUnderThePointer_data() { addReduceRows(); }
    void tileLiftsUnderThePointer()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Screen s;
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        TileHoverMotion* lift = s.view->notebooksShelf()->tileLift();
        QVERIFY(lift);
        const QModelIndex first = grid->model()->index(0, 0);
        const QModelIndex second = grid->model()->index(1, 0);
        const QRect tile = grid->visualRect(first);
        // What the screen shows over an area of the grid.
        const auto shot = [&](const QRect& area) {
            return s.view->grab(QRect(grid->viewport()->mapTo(s.view.get(), area.topLeft()), area.size())).toImage();
        };
        const QRect top(tile.left() + 20, tile.top() + 12, tile.width() - 40, 40); // inside the cover
        // A strip just past the first column's leading edge, halfway down the cover.
        const QRect past(tile.left() - 2, tile.center().y() - 10, 1, 20);
        QCOMPARE(
            grid->mapTo(s.view.get(), QPoint(0, 0)).x(), grid->viewport()->mapTo(s.view.get(), tile.topLeft()).x());
        const QImage rest = shot(top);
        const QImage restPast = shot(past);

        QTest::mouseMove(grid->viewport(), tile.center());
        QCOMPARE(lift->hoveredIndex(), first);
        if (reduce) {
            QVERIFY(!lift->isAnimating());
            QCOMPARE(lift->lift(first), 1.0);
            settle();
            // Neither grown nor turned: the cover is drawn where it was.
            QCOMPARE(shot(top), rest);
            QTest::mouseMove(grid->viewport(), grid->visualRect(second).center());
            QCOMPARE(lift->lift(first), 0.0);
            QCOMPARE(lift->lift(second), 1.0);
            return;
        }
        QVERIFY(lift->isAnimating());
        auto* animation = lift->findChild<QVariantAnimation*>();
        QVERIFY(animation);
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(lift->lift(first), 0.0);
        settle();
        PaintRecorder recorder(grid->viewport());
        animation->setCurrentTime(60);
        const qreal middle = lift->lift(first);
        QVERIFY2(middle > 0.1 && middle < 0.95, qPrintable(QString::number(middle)));
        settle();
        const int margin = NotebookCoverTile::liftMargin;
        QVERIFY(!recorder.painted.isEmpty());
        QVERIFY(tile.adjusted(-margin, -margin, margin, margin).contains(recorder.painted.boundingRect()));
        animation->resume();
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 1.0);
        settle();
        QVERIFY(shot(top) != rest);
        // The cover reaches past the grid's leading edge, where the page's paper was.
        const QColor paper = restPast.pixelColor(0, 10);
        const QColor now = shot(past).pixelColor(0, 10);
        const int change
            = qAbs(now.red() - paper.red()) + qAbs(now.green() - paper.green()) + qAbs(now.blue() - paper.blue());
        QVERIFY2(change > 60, qPrintable(now.name() + u' ' + paper.name()));

        // The next tile rises while the first settles back, then both rest with nothing running.
        QTest::mouseMove(grid->viewport(), grid->visualRect(second).center());
        QCOMPARE(lift->hoveredIndex(), second);
        QVERIFY(lift->isAnimating());
        lift->setHovered({});
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 0.0);
        QCOMPARE(lift->lift(second), 0.0);
        settle();
        QCOMPARE(shot(top), rest);
        QCOMPARE(shot(past), restPast);

        // A shelf that goes out of sight while a tile rises leaves it at rest, nothing running.
        QTest::mouseMove(grid->viewport(), tile.center());
        QVERIFY(lift->isAnimating());
        s.state().openNotebook("chem", 0);
        QVERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 0.0);
    }

    // The lift grows the tile about its centre and turns it about its spine's edge, the far edge
    // coming up towards the eye: sampled at the start, the middle and the end of the lift.
    void tileGrowsFromItsCentre_data()
    {
        QTest::addColumn<qreal>("lift");
        QTest::newRow("start") << 0.0;
        QTest::newRow("middle") << 0.5;
        QTest::newRow("end") << 1.0;
    }

    void tileGrowsFromItsCentre()
    {
        QFETCH(qreal, lift);
        const QRectF rect(10, 20, 180, 250);
        const QTransform t = NotebookCoverTile::liftTransform(rect, lift);
        if (lift == 0) {
            QVERIFY(t.isIdentity());
            return;
        }
        const qreal grow = 1 + (NotebookCoverTile::liftScale - 1) * lift;
        // The centre stays where it is (the turn moves it by well under a pixel).
        QVERIFY2(QLineF(t.map(rect.center()), rect.center()).length() < 0.75,
            qPrintable(QStringLiteral("%1,%2").arg(t.map(rect.center()).x()).arg(t.map(rect.center()).y())));
        // The spine's edge moves out by half the growth and keeps its middle's height.
        const QPointF spine = t.map(QPointF(rect.left(), rect.center().y()));
        QVERIFY2(qAbs(spine.x() - (rect.left() - rect.width() * (grow - 1) / 2)) < 0.1,
            qPrintable(QString::number(spine.x())));
        QVERIFY(qAbs(spine.y() - rect.center().y()) < 1e-6);
        // The top and bottom grow alike from the middle.
        const qreal up = rect.center().y() - t.map(QPointF(rect.center().x(), rect.top())).y();
        const qreal down = t.map(QPointF(rect.center().x(), rect.bottom())).y() - rect.center().y();
        QVERIFY2(
            qAbs(up - down) < 1e-6 && up > rect.height() / 2, qPrintable(QStringLiteral("%1 %2").arg(up).arg(down)));
        // The far edge comes nearer: longer than the spine's edge.
        const qreal leading = QLineF(t.map(rect.topLeft()), t.map(rect.bottomLeft())).length();
        const qreal trailing = QLineF(t.map(rect.topRight()), t.map(rect.bottomRight())).length();
        QVERIFY2(
            trailing > leading * (1 + 0.004 * lift), qPrintable(QStringLiteral("%1 %2").arg(leading).arg(trailing)));
        QVERIFY(qAbs(leading - rect.height() * grow) < 0.1);
    }

    // A cover swatch grows to 1.08 with the hover ease under the pointer and back when it leaves.
    void swatchGrowsUnderThePointer_data() { addReduceRows(); }
    void swatchGrowsUnderThePointer()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Screen s;
        s.state().setShowingNewNotebook(true);
        CoverSwatchButton* swatch = s.view->newNotebookSheet()->swatches()[2]; // blue, not chosen
        QVERIFY(swatch->isVisible());
        const QPoint edge(swatch->width() / 2 + 13, swatch->height() / 2); // just past the resting circle
        const QColor restColour = swatch->grab().toImage().pixelColor(edge);
        QVERIFY(restColour.rgba() != notebookCover(QStringLiteral("blue")).rgba());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), swatch->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(swatch, &enter);
        QVERIFY(swatch->isHovered());
        if (reduce) {
            QVERIFY(!swatch->isAnimating());
            QCOMPARE(swatch->scale(), 1.0);
            QCOMPARE(swatch->grab().toImage().pixelColor(edge).rgba(), restColour.rgba());
            return;
        }
        QVERIFY(swatch->isAnimating());
        auto* animation = swatch->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(swatch->scale(), 1.0);
        animation->setCurrentTime(50);
        QVERIFY2(swatch->scale() > 1.01 && swatch->scale() < 1.075, qPrintable(QString::number(swatch->scale())));
        animation->resume();
        QTRY_VERIFY(!swatch->isAnimating());
        QCOMPARE(swatch->scale(), 1.08);
        // Covered by the grown circle (give or take its smoothed rim).
        const QColor grown = swatch->grab().toImage().pixelColor(edge);
        const QColor blue = notebookCover(QStringLiteral("blue"));
        QVERIFY2(
            qAbs(grown.red() - blue.red()) + qAbs(grown.green() - blue.green()) + qAbs(grown.blue() - blue.blue()) < 12,
            qPrintable(grown.name()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(swatch, &leave);
        QVERIFY(swatch->isAnimating());
        QTRY_VERIFY(!swatch->isAnimating());
        QCOMPARE(swatch->scale(), 1.0);
    }

    // A notebook's first page with much ink is drawn while its tile is pressed (or once the
    // keyboard reaches the tile), so the page that opens finds it drawn; a stroke that arrives
    // before the click ends shows on the opened page all the same.
    void tileAboutToOpenDrawsItsFirstPage_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("strokeAdded");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("linked");
        QTest::newRow("pressed") << false << false << 1100 << false;
        QTest::newRow("pressed, the page narrower than its widest") << false << false << 640 << false;
        QTest::newRow("reached with the keyboard") << true << false << 1100 << false;
        QTest::newRow("a stroke arriving before the release") << false << true << 1100 << false;
        // Opened from a link or the sidebar: drawn off this thread while the page view is built.
        QTest::newRow("opened without its tile") << false << false << 1100 << true;
    }

    void tileAboutToOpenDrawsItsFirstPage()
    {
        QFETCH(bool, keyboard);
        QFETCH(bool, strokeAdded);
        QFETCH(int, width);
        QFETCH(bool, linked);
        InkLayerCache& cache = InkLayerCache::shared();
        cache.waitForPreparations();
        cache.clear();
        WorkspaceSnapshot data = library();
        NotePage& first = data.notebooks[1].pages[0]; // Cells, the second tile
        for (int n = 0; n < int(InkLayerCache::interimStrokes); ++n) {
            InkPoints points;
            for (int i = 0; i < 20; ++i)
                points.push_back({ 0.1 + 0.04 * i, 0.1 + 0.7 * n / double(InkLayerCache::interimStrokes), 0.5 });
            first.strokes.push_back(InkStroke::make(QStringLiteral("s%1").arg(n), QStringLiteral("pen"),
                QStringLiteral("#2C2A28"), 0.003, std::nullopt, std::move(points)));
        }
        Screen s(data);
        s.view->resize(width, 760);
        settle();
        ShelfGridView* grid = s.view->notebooksShelf()->grid();
        const QPoint centre = grid->visualRect(grid->model()->index(1, 0)).center();
        if (linked) {
            s.state().openNotebook(QStringLiteral("cells"), 0);
        } else if (keyboard) {
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(0, 0));
            QTest::keyClick(grid, Qt::Key_Right);
        } else {
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre);
        }
        if (!linked) {
            cache.waitForPreparations();
            QCoreApplication::processEvents();
            QVERIFY(cache.bytes() > 0); // drawn before anything opened
        }

        if (strokeAdded) {
            WorkspaceSnapshot pulled = s.fixture.workspace->data();
            pulled.notebooks[1].pages[0].strokes.push_back(
                InkStroke::make(QStringLiteral("late"), QStringLiteral("pen"), QStringLiteral("#D92C2C"), 0.02,
                    std::nullopt, { { 0.1, 0.95, 0.5 }, { 0.9, 0.95, 0.5 } }));
            s.fixture.workspace->setData(pulled);
        }
        if (keyboard)
            QTest::keyClick(grid, Qt::Key_Return);
        else if (!linked)
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(s.state().openNotebookID(), std::optional<QString>("cells"));
        auto* view = qobject_cast<NotebookPageView*>(s.view->currentPage());
        QVERIFY(view);
        auto* canvas = view->findChild<InkCanvas*>();
        QVERIFY(canvas);
        const QImage shown = canvas->grab().toImage();
        const NotePage& opened = s.stored(QStringLiteral("cells")).pages[0];
        QCOMPARE(canvas->page(), opened);
        // The page that opened is the one drawn at the press, at the size it shows, unless its
        // ink changed meanwhile: then it is drawn anew, with the new stroke. Either way, and opened
        // without its tile, it is drawn off this thread (while the page view is built), never by
        // the canvas in its frame.
        QCOMPARE(canvas->rasterCount(), 0);
        QVERIFY(cache.contains(opened, canvas->pageRect().size(), 1));
        const QRectF page = canvas->pageRect();
        const QColor late
            = shown.pixelColor(QPointF(page.left() + page.width() / 2, page.top() + page.height() * 0.95).toPoint());
        QCOMPARE(late.red() > 200 && late.green() < 100, strokeAdded);
    }

    // Leaving Notes gives back what it held for its pages: the ink layers drawn for them and the
    // memory of the screen's size kept for its motions' pictures (kept ready, or given back by
    // the switch to the page) go with the screen, not once unused for a while; so do the pictures
    // of tiles lifted (under the pointer, or as a notebook opened), while the tiles at rest stay
    // for the shelf's next first frame.
    void leavingGivesBackWhatItHeldForItsPages_data()
    {
        QTest::addColumn<bool>("pageOpen");
        QTest::newRow("a page open") << true;
        QTest::newRow("the library shown") << false;
    }

    void leavingGivesBackWhatItHeldForItsPages()
    {
        QFETCH(bool, pageOpen);
        MotionSettingScope motion(false, ColorScheme::light);
        InkLayerCache& cache = InkLayerCache::shared();
        cache.waitForPreparations();
        cache.clear();
        PictureMemory& memory = PictureMemory::shared();
        auto s = std::make_unique<Screen>();
        const qreal dpr = s->view->devicePixelRatioF();
        const qint64 screenPicture = qint64(s->view->width() * dpr) * qint64(s->view->height() * dpr) * 4;
        QTRY_VERIFY(memory.keptBytes() >= 2 * screenPicture); // kept ready for the first switch
        if (pageOpen) {
            s->state().openNotebook("chem", 0);
            auto* entrance = s->view->pageView()->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(entrance && entrance->isRunning());
            QTRY_VERIFY(!entrance->isRunning());
            cache.waitForPreparations();
            QTRY_VERIFY(cache.bytes() > 0);
        }
        NotebookCoverCache& covers = NotebookCoverCache::shared();
        const ShelfCard card = ShelfCard::forNotebook(s->stored(QStringLiteral("chem")));
        const NotebookCoverCache::Tile atRest { card, QSize(120, 160), dpr, ColorScheme::light, false, 0, false };
        NotebookCoverCache::Tile lifted = atRest;
        lifted.lift = 1;
        lifted.turned = true;
        covers.image(atRest);
        covers.image(lifted);
        {
            // A tile on its way up under the pointer.
            QImage frame(QSize(160, 200) * dpr, QImage::Format_ARGB32_Premultiplied);
            frame.setDevicePixelRatio(dpr);
            QPainter p(&frame);
            NotebookCoverTile::paintLifted(p, QRectF(20, 20, 120, 160), card, 0.5, false, ColorScheme::light, true);
        }
        QVERIFY(covers.contains(lifted));
        QVERIFY(NotebookCoverTile::liftPictureBytes() >= qint64(120 * 160 * 4 * dpr * dpr));

        s.reset();
        QCOMPARE(cache.bytes(), 0);
        QVERIFY2(memory.keptBytes() < screenPicture, qPrintable(QString::number(memory.keptBytes())));
        QVERIFY(covers.contains(atRest));
        QVERIFY(!covers.contains(lifted));
        QCOMPARE(NotebookCoverTile::liftPictureBytes(), 0);
    }

    // Library and notebook take turns coming in at 0.98 of their size while fading in.
    void screensSwitchWithScaleAndFade()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page);
        auto* motion = page->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(motion);
        QVERIFY(motion->isRunning());
        auto* animation = motion->findChild<QVariantAnimation*>();
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(motion->effect()->scale(), 0.98);
        QCOMPARE(motion->effect()->opacity(), 0.0);
        animation->setCurrentTime(60);
        QVERIFY(motion->effect()->opacity() > 0.1 && motion->effect()->opacity() < 0.95);
        animation->resume();
        QTRY_VERIFY(!motion->isRunning());
        QVERIFY(motion->effect()->isAtRest());
        QVERIFY(!motion->effect()->isEnabled()); // nothing between the page and the screen at rest
    }

    // The screen going leaves as the new one comes in: a picture of it in its place fades out
    // shrinking towards 0.98 while the new screen grows in, both on the gentle spring, then goes;
    // it takes no clicks. The flashcards close the same way. Under reduced motion the switch is
    // instant and nothing is left over the screen.
    void screensLeaveAsTheNextComesIn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reduce");
        for (const char* change :
            { "open notebook", "back to library", "flashcards", "close flashcards", "close document" }) {
            QTest::addRow("%s", change) << QString::fromLatin1(change) << false;
            QTest::addRow("%s, reduced motion", change) << QString::fromLatin1(change) << true;
        }
    }

    void screensLeaveAsTheNextComesIn()
    {
        QFETCH(QString, change);
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        Screen s;
        if (change == u"back to library" || change == u"flashcards" || change == u"close flashcards")
            s.state().openNotebook("chem", 0);
        if (change == u"close flashcards")
            s.state().setShowingFlashcards(true);
        if (change == u"close document") {
            s.picker->answer = s.fixture.dir.write("a.txt", "Plain words.");
            s.view->importDocumentWithDialog();
            QCOMPARE(s.state().route(), NotesRoute::documentReader);
        }
        QTRY_VERIFY(!MotionTransition::anyRunning());
        QTRY_VERIFY(s.view->findChildren<LeavingPicture*>().isEmpty());
        QWidget* before = s.view->currentPage();
        QVERIFY(before && before->isVisible());
        const QRect place = before->geometry();

        if (change == u"open notebook")
            s.state().openNotebook("chem", 0);
        else if (change == u"back to library")
            s.state().backToLibrary();
        else if (change == u"flashcards")
            s.state().setShowingFlashcards(true);
        else if (change == u"close flashcards")
            s.state().setShowingFlashcards(false);
        else
            s.state().closeDocument();
        QWidget* after = s.view->currentPage();
        QVERIFY(after && after != before && after->isVisible());
        const auto pictures = s.view->findChildren<LeavingPicture*>(QString(), Qt::FindDirectChildrenOnly);
        if (reduce) {
            QVERIFY(pictures.isEmpty());
            QVERIFY(!MotionTransition::anyRunning());
            return;
        }
        QCOMPARE(pictures.size(), 1);
        QPointer<LeavingPicture> leaving = pictures.first();
        QCOMPARE(leaving->geometry(), place);
        QVERIFY(leaving->isVisible());
        QVERIFY(leaving->testAttribute(Qt::WA_TransparentForMouseEvents));
        MotionTransition* out = leaving->motion();
        QVERIFY(out->isLeaving() && out->isRunning());
        auto* entering = after->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(entering && entering->isRunning() && !entering->isLeaving());
        auto* animation = out->findChild<QVariantAnimation*>();
        QVERIFY(animation);
        QCOMPARE(animation->duration(), KavoriMotion::gentle().durationMs());
        auto* comingIn = entering->findChild<QVariantAnimation*>();
        QVERIFY(comingIn);
        QCOMPARE(comingIn->duration(), KavoriMotion::gentle().durationMs());
        animation->pause();
        animation->setCurrentTime(0);
        QCOMPARE(out->effect()->opacity(), 1.0);
        QCOMPARE(out->effect()->scale(), 1.0);
        animation->setCurrentTime(60);
        QVERIFY2(out->effect()->opacity() > 0.05 && out->effect()->opacity() < 0.95,
            qPrintable(QString::number(out->effect()->opacity())));
        QVERIFY(out->effect()->scale() > 0.98 && out->effect()->scale() < 1);
        animation->resume();
        QTRY_VERIFY(!leaving);
        QTRY_VERIFY(!entering->isRunning());
        QCOMPARE(s.view->currentPage(), after);
    }

    // Document and shared cards rise under the pointer: they grow to 1.015 about their centre on
    // the quick spring, their shadow deepening, and settle back when it leaves, repainting only
    // themselves; drawn above the shelf, the first column's grow past the grid's edge instead of
    // being cut. Under reduced motion only the shadow follows the pointer, at once.
    void cardsLiftUnderThePointer_data()
    {
        QTest::addColumn<QString>("shelf");
        QTest::addColumn<bool>("reduce");
        for (const char* shelf : { "documents", "cloud documents", "shared" }) {
            QTest::addRow("%s", shelf) << QString::fromLatin1(shelf) << false;
            QTest::addRow("%s, reduced motion", shelf) << QString::fromLatin1(shelf) << true;
        }
    }

    void cardsLiftUnderThePointer()
    {
        QFETCH(QString, shelf);
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce, ColorScheme::light);
        WorkspaceSnapshot data = library();
        data.notebooks.push_back(notebook("pack", "Reading pack", 6));
        data.notebooks.back().sourceName = QStringLiteral("pack.pdf");
        Screen s(data);
        ShelfGridView* grid = nullptr;
        if (shelf == u"shared") {
            s.fixture.cloud.sharedReplies.push_back(std::vector<SharedShelfItem> {
                { "s1", "Physics", "o1", "Marie Curie", "olive", {} }, { "s2", "Maths", "o2", "Ada", "blue", {} } });
            s.state().setShelfKind(ShelfKind::shared);
            settle();
            grid = s.view->sharedShelf()->grid();
        } else {
            QVERIFY(s.fixture.library->importFile(s.fixture.writePdf(QStringLiteral("Lecture 3.pdf"), 3)));
            s.state().setShelfKind(ShelfKind::documents);
            settle();
            grid
                = shelf == u"documents" ? s.view->documentsShelf()->localGrid() : s.view->documentsShelf()->cloudGrid();
        }
        QTRY_VERIFY(!MotionTransition::anyRunning());
        QVERIFY(grid && grid->isVisible());
        auto* lift = grid->findChild<TileHoverMotion*>();
        QVERIFY(lift);
        const QModelIndex first = grid->model()->index(0, 0);
        const QRect card = grid->visualRect(first);
        const auto shot = [&](const QRect& area) {
            return s.view->grab(QRect(grid->viewport()->mapTo(s.view.get(), area.topLeft()), area.size())).toImage();
        };
        // The title and header inside the card, and the card with room for its growth and shadow.
        const QRect inside = card.adjusted(10, 10, -10, -card.height() / 2);
        const int margin = DocumentShelfCard::liftMargin;
        const QRect around = card.adjusted(-margin, -margin, margin, margin);
        // The pointer away from the cards: the screen may have come up under it.
        QTest::mouseMove(s.view.get(), QPoint(2, 2));
        lift->setHovered({});
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 0.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a settled lift's motion
        settle();
        const QImage rest = shot(inside);
        const QImage restAround = shot(around);

        QTest::mouseMove(grid->viewport(), card.center());
        QCOMPARE(lift->hoveredIndex(), first);
        if (reduce) {
            QVERIFY(!lift->isAnimating());
            QCOMPARE(lift->lift(first), 1.0);
            settle();
            // Not grown: what is inside the card stays where it was; the shadow deepens.
            QCOMPARE(shot(inside), rest);
            QVERIFY(shot(around) != restAround);
            lift->setHovered({});
            QCOMPARE(lift->lift(first), 0.0);
            settle();
            QCOMPARE(shot(around), restAround);
            return;
        }
        QVERIFY(lift->isAnimating());
        auto* animation = lift->findChild<QVariantAnimation*>();
        QVERIFY(animation);
        animation->pause();
        animation->setCurrentTime(0);
        settle();
        PaintRecorder recorder(grid->viewport());
        animation->setCurrentTime(60);
        const qreal middle = lift->lift(first);
        QVERIFY2(middle > 0.1 && middle < 0.95, qPrintable(QString::number(middle)));
        settle();
        QVERIFY(!recorder.painted.isEmpty());
        QVERIFY(around.contains(recorder.painted.boundingRect()));
        animation->resume();
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 1.0);
        settle();
        // Grown about its centre: its left side moves left and its right side right, by the same
        // amount (with its shadow, which spreads alike on both sides).
        const QImage lifted = shot(around);
        const auto edgeOf = [&](const QImage& image, bool fromLeft) {
            // Along the middle row, the first pixel from the side that is not the paper's.
            const int y = image.height() / 2;
            const QColor paper = image.pixelColor(fromLeft ? 0 : image.width() - 1, y);
            for (int i = 0; i < image.width(); ++i) {
                const int x = fromLeft ? i : image.width() - 1 - i;
                const QColor c = image.pixelColor(x, y);
                if (std::max(
                        { qAbs(c.red() - paper.red()), qAbs(c.green() - paper.green()), qAbs(c.blue() - paper.blue()) })
                    > 3)
                    return x;
            }
            return -1;
        };
        const int leftGrowth = edgeOf(restAround, true) - edgeOf(lifted, true);
        const int rightGrowth = edgeOf(lifted, false) - edgeOf(restAround, false);
        QVERIFY2(leftGrowth >= 1 && rightGrowth >= 1 && qAbs(leftGrowth - rightGrowth) <= 1,
            qPrintable(QStringLiteral("%1 %2").arg(leftGrowth).arg(rightGrowth)));
        QVERIFY(shot(inside) != rest);

        lift->setHovered({});
        QVERIFY(lift->isAnimating());
        QTRY_VERIFY(!lift->isAnimating());
        QCOMPARE(lift->lift(first), 0.0);
        settle();
        QCOMPARE(shot(around), restAround);
    }

    // Flashcards coming in over their notebook and the notebook coming back, or the library and
    // the notebook taking turns, each leaving as the other comes in: on the window's paper, each
    // frame of the flashcards after the first repaints only what moves (the notebook's page
    // covers most of the screen and is drawn whole),
    // and the screen shows what a fresh drawing does, frame by frame and once settled, light and
    // dark.
    void screenSwitchRepaintsOnlyWhatMoves_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("library");
        QTest::newRow("flashcards, light") << false << false;
        QTest::newRow("flashcards, dark") << true << false;
        QTest::newRow("library, dark") << true << true;
    }

    void screenSwitchRepaintsOnlyWhatMoves()
    {
        QFETCH(bool, dark);
        QFETCH(bool, library);
        NotesOnPaper onPaper(dark);
        QVERIFY(onPaper.exposed());
        Screen& s = onPaper.s;
        QWidget& window = onPaper.window;
        s.state().openNotebook("chem", 0);
        QTRY_VERIFY(!MotionTransition::anyRunning());
        // What the window's showing still has to draw (its activation) is drawn first.
        QTest::qWait(100);

        for (const bool away : { true, false }) {
            if (library && away)
                s.state().backToLibrary();
            else if (library)
                s.state().openNotebook("chem", 0);
            else
                s.state().setShowingFlashcards(away);
            QWidget* shown = s.view->currentPage();
            QVERIFY(shown && (away || shown == s.view->pageView()));
            auto* motion = shown->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(motion && motion->isRunning());
            // The screen coming in and the picture of the one leaving, held together.
            QList<QVariantAnimation*> held { motion->findChild<QVariantAnimation*>() };
            auto* leaving = s.view->findChild<LeavingPicture*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(leaving);
            held << leaving->motion()->findChild<QVariantAnimation*>();
            const auto holdAt = [&](int ms) {
                for (QVariantAnimation* animation : held) {
                    animation->pause();
                    animation->setCurrentTime(ms);
                }
            };
            holdAt(0);
            // The first frame takes the other screen away.
            QTest::qWait(20);
            PaintRecorder painted(&window);
            for (const int ms : { 40, 90, 140, 200 }) {
                holdAt(ms);
                QTRY_VERIFY(!painted.painted.isEmpty());
                // The library's shelf scrolls in a viewport that covers it whole, and nothing
                // under that is drawn again while it moves: only its settled state is compared.
                if (library && away)
                    continue;
                const ScreenPixels frame = screenPixels(&window);
                QCOMPARE(frame.shown, frame.fresh);
                painted.painted = QRegion();
            }
            for (QVariantAnimation* animation : held)
                animation->resume();
            QTRY_VERIFY(!motion->isRunning());
            QTRY_VERIFY(!s.view->findChild<LeavingPicture*>(QString(), Qt::FindDirectChildrenOnly));
            const ScreenPixels settled = settledScreenPixels(&window);
            QCOMPARE(settled.shown, settled.fresh);
        }
    }

    // A settled notebook draws again over the window's paper without the window drawing that
    // paper beneath it first: the page covers it, light and dark, and the screen still shows what
    // a fresh drawing does. Coming back from its flashcards, the same.
    void settledNotebookRepaintsNothingBeneath_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("fromFlashcards");
        QTest::newRow("opened, light") << false << false;
        QTest::newRow("opened, dark") << true << false;
        QTest::newRow("back from flashcards") << false << true;
    }

    void settledNotebookRepaintsNothingBeneath()
    {
        QFETCH(bool, dark);
        QFETCH(bool, fromFlashcards);
        NotesOnPaper onPaper(dark);
        QVERIFY(onPaper.exposed());
        Screen& s = onPaper.s;
        QWidget& window = onPaper.window;
        s.state().openNotebook("chem", 0);
        if (fromFlashcards) {
            QTRY_VERIFY(!MotionTransition::anyRunning());
            s.state().setShowingFlashcards(true);
            QTRY_VERIFY(!MotionTransition::anyRunning());
            s.state().setShowingFlashcards(false);
        }
        NotebookPageView* page = s.view->pageView();
        QVERIFY(page && s.view->currentPage() == page);
        QTRY_VERIFY(!MotionTransition::anyRunning());
        QTest::qWait(50);

        PaintRecorder beneath(&window);
        PaintRecorder drawn(page);
        page->update();
        page->toolbar()->update();
        QTRY_VERIFY(!drawn.painted.isEmpty());
        QTest::qWait(20);
        QVERIFY2(beneath.painted.isEmpty(), "the window's paper was drawn under the page");
        const ScreenPixels settled = settledScreenPixels(&window);
        QCOMPARE(settled.shown, settled.fresh);
    }
};

QTEST_MAIN(TestNotesMotion)
#include "TestNotesMotion.moc"
