// The memory of large pictures is used again by the next picture of about its size instead of
// being faulted in anew, and returned to the system once unused for a while.
#include "app/ui/PictureMemory.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <thread>

using namespace kavori;
using namespace std::chrono_literals;

class TestPictureMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPictureGivenBackServesTheNextOfAboutItsSize_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("next");
        QTest::addColumn<bool>("sameMemory");
        QTest::newRow("the same size") << QSize(2240, 1520) << QSize(2240, 1520) << true;
        QTest::newRow("a little smaller") << QSize(2240, 1520) << QSize(2200, 1500) << true;
        QTest::newRow("a quarter of it") << QSize(2240, 1520) << QSize(1120, 760) << false;
        QTest::newRow("larger") << QSize(1120, 760) << QSize(2240, 1520) << false;
    }

    void aPictureGivenBackServesTheNextOfAboutItsSize()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, next);
        QFETCH(bool, sameMemory);
        PictureMemory memory(10s);
        const uchar* firstBits = nullptr;
        {
            QImage picture = memory.image(first);
            QCOMPARE(picture.size(), first);
            QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
            firstBits = picture.constBits();
            QCOMPARE(memory.keptCount(), 0);
        }
        QCOMPARE(memory.keptCount(), 1);
        QVERIFY(memory.keptBytes() >= qint64(first.width()) * first.height() * 4);

        QImage picture = memory.image(next);
        QCOMPARE(picture.constBits() == firstBits, sameMemory);
        QCOMPARE(memory.keptCount(), sameMemory ? 0 : 1);
        // It is a picture like any other: drawn on, it holds what was drawn.
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.fillRect(QRect(10, 20, 5, 5), QColor(200, 30, 40));
        }
        QCOMPARE(picture.pixelColor(12, 22), QColor(200, 30, 40));
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    }

    // A pixmap made from it draws from the same memory, which comes back when the pixmap goes.
    void aPixmapKeepsThePictureMemoryUntilItGoes()
    {
        PictureMemory memory(10s);
        QImage picture = memory.image(QSize(1600, 1000));
        const uchar* bits = picture.constBits();
        auto pixmap = std::make_unique<QPixmap>(QPixmap::fromImage(std::move(picture)));
        pixmap->fill(Qt::transparent);
        QCOMPARE(memory.keptCount(), 0);
        pixmap.reset();
        QCOMPARE(memory.keptCount(), 1);
        QCOMPARE(memory.image(QSize(1600, 1000)).constBits(), bits);
    }

    void unusedMemoryIsReturnedAfterAWhile()
    {
        PictureMemory memory(100ms);
        memory.image(QSize(1600, 1000));
        memory.image(QSize(800, 500));
        QCOMPARE(memory.keptCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(memory.keptCount(), 0, 5000);
        QCOMPARE(memory.keptBytes(), 0);
        // A picture taken meanwhile keeps its memory, and its memory starts its while afresh.
        QImage held = memory.image(QSize(1600, 1000));
        QTest::qWait(300);
        held = {};
        QCOMPARE(memory.keptCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(memory.keptCount(), 0, 5000);
    }

    // A screen keeps memory ready for the pictures it is about to draw, touched on another
    // thread, for as long as it lives; then that memory goes like any other.
    void memoryKeptReadyServesTheFirstPicturesAndGoesWithItsOwner()
    {
        PictureMemory memory(100ms);
        auto screen = std::make_unique<QObject>();
        QSignalSpy ready(&memory, &PictureMemory::madeReady);
        memory.keepReady(screen.get(), QSize(1600, 1000), 2);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 5000);
        QCOMPARE(memory.keptCount(), 2);
        // Asked again, nothing more is made.
        memory.keepReady(screen.get(), QSize(1600, 1000), 2);
        QTest::qWait(300);
        QCOMPARE(ready.count(), 2);
        QCOMPARE(memory.keptCount(), 2);

        std::vector<const uchar*> bits;
        {
            const QImage first = memory.image(QSize(1600, 1000));
            const QImage second = memory.image(QSize(1590, 1000));
            bits = { first.constBits(), second.constBits() };
            QCOMPARE(memory.keptCount(), 0);
        }
        QCOMPARE(memory.keptCount(), 2);
        {
            const QImage again = memory.image(QSize(1600, 1000));
            QVERIFY(again.constBits() == bits[0] || again.constBits() == bits[1]);
        }
        // A picture of another size is not held for the screen, and goes after a while.
        memory.image(QSize(400, 300));
        QCOMPARE(memory.keptCount(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(memory.keptCount(), 2, 5000);
        QTest::qWait(300);
        QCOMPARE(memory.keptCount(), 2);

        screen.reset();
        QTRY_COMPARE_WITH_TIMEOUT(memory.keptCount(), 0, 5000);
    }

    // Memory of a screen's size is returned at once when the screen goes or asks for less (a
    // screen left, reduce motion turned on), what it kept ready and what its motions' pictures
    // gave back alike, not after the while unused memory is otherwise kept; memory of another
    // size stays for its while, and so does all of it while the screen asks for as much.
    void memoryOfAScreenGoesAtOnceWithIt_data()
    {
        QTest::addColumn<int>("askedAfter"); // -1: the screen goes
        QTest::addColumn<int>("keptAfter"); // pieces of the screen's size
        QTest::newRow("the screen goes") << -1 << 0;
        QTest::newRow("it asks for none") << 0 << 0;
        QTest::newRow("it asks for one") << 1 << 1;
        QTest::newRow("it asks for as many") << 2 << 3;
    }

    void memoryOfAScreenGoesAtOnceWithIt()
    {
        QFETCH(int, askedAfter);
        QFETCH(int, keptAfter);
        PictureMemory memory(10s);
        auto screen = std::make_unique<QObject>();
        QSignalSpy ready(&memory, &PictureMemory::madeReady);
        memory.keepReady(screen.get(), QSize(1600, 1000), 2);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 5000);
        const qint64 piece = memory.keptBytes() / 2;
        QVERIFY(piece >= qint64(1600) * 1000 * 4);
        {
            // The screen's motions: the two pieces kept ready and one more, all given back.
            const QImage pictures[3] { memory.image(QSize(1600, 1000)), memory.image(QSize(1600, 1000)),
                memory.image(QSize(1600, 1000)) };
            QCOMPARE(memory.keptCount(), 0);
        }
        // A picture of another size, given back: kept for its while, for no screen.
        memory.image(QSize(400, 300));
        QCOMPARE(memory.keptCount(), 4);
        const qint64 other = memory.keptBytes() - 3 * piece;

        if (askedAfter < 0)
            screen.reset();
        else
            memory.keepReady(screen.get(), QSize(1600, 1000), askedAfter);
        QCOMPARE(memory.keptCount(), keptAfter + 1);
        QCOMPARE(memory.keptBytes(), other + keptAfter * piece);
        // Nothing is made again for it.
        QTest::qWait(100);
        QCOMPARE(ready.count(), 2);
        QCOMPARE(memory.keptCount(), keptAfter + 1);
    }

    // A picture may go on another thread, or after the memory it came from.
    void aPictureGoesAnywhere()
    {
        auto memory = std::make_unique<PictureMemory>(10s);
        QImage there = memory->image(QSize(1600, 1000));
        std::thread([picture = std::move(there)]() mutable { picture = {}; }).join();
        QCOMPARE(memory->keptCount(), 1);
        QImage later = memory->image(QSize(1600, 1000));
        memory.reset();
        later.fill(Qt::white);
        later = {};
    }

    void noPictureOfNoPixels()
    {
        PictureMemory memory(10s);
        QVERIFY(memory.image(QSize(0, 100)).isNull());
        QCOMPARE(memory.keptCount(), 0);
    }
};

QTEST_MAIN(TestPictureMemory)
#include "TestPictureMemory.moc"
