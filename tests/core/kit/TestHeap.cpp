// The heap as the app sets it up: threads share a bounded number of heaps, and large blocks
// are mapped on their own so freeing them gives the memory back.
#include "core/kit/Heap.h"
#include "tests/support/HeldThreadPool.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <utility>
#include <vector>

using namespace kavori;

namespace {

// What malloc_info reports, as text.
QByteArray mallocInfo()
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream)
        return {};
    malloc_info(0, stream);
    std::fclose(stream);
    QByteArray text(buffer, qsizetype(size));
    std::free(buffer);
    return text;
}

// The heaps (arenas) the process has made so far.
int arenaCount()
{
    return int(mallocInfo().count("<heap nr="));
}

} // namespace

class TestHeap : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer brings a heap of its own");
#endif
    }

    // Many threads at once, each allocating while the others hold their blocks: they end up in
    // no more heaps than the limit allows.
    void threadsShareABoundedNumberOfHeaps()
    {
        heap::configureForLargeDocuments();
        QSemaphore allAllocated;
        QSemaphore release;
        constexpr int threads = 12;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int i = 0; i < threads; ++i) {
            workers.emplace_back(QThread::create([&] {
                std::vector<void*> blocks;
                for (int n = 0; n < 64; ++n)
                    blocks.push_back(std::malloc(512));
                allAllocated.release();
                release.acquire();
                for (void* block : blocks)
                    std::free(block);
            }));
            workers.back()->start();
        }
        allAllocated.acquire(threads);
        const int arenas = arenaCount();
        release.release(threads);
        for (auto& worker : workers)
            QVERIFY(worker->wait(10'000));
        QVERIFY(arenas >= 1);
        QVERIFY2(arenas <= heap::arenaLimit, QByteArray::number(arenas).constData());
    }

    // What is handed to be freed on the pool is freed there, not in the call: with every pool
    // thread held it is still there, and once they are let go it is freed on one of them.
    void freedOnThePool()
    {
        struct Noted {
            explicit Noted(std::atomic<QThread*>* freedOn)
                : freedOn(freedOn)
            {
            }
            ~Noted() { *freedOn = QThread::currentThread(); }
            std::atomic<QThread*>* freedOn;
        };
        test::HeldThreadPool pool;
        std::atomic<QThread*> freedOn = nullptr;
        heap::freeOnPool(std::make_shared<const Noted>(&freedOn));
        QCOMPARE(freedOn.load(), nullptr);

        pool.letGo();
        QVERIFY(freedOn.load());
        QVERIFY(freedOn.load() != QThread::currentThread());
    }

    // A large block gets a mapping of its own, which is gone as soon as it is freed.
    void largeBlocksAreMappedOnTheirOwn()
    {
        heap::configureForLargeDocuments();
        const struct mallinfo2 before = mallinfo2();
        void* block = std::malloc(300 * 1024);
        QVERIFY(block);
        const struct mallinfo2 held = mallinfo2();
        QCOMPARE(held.hblks, before.hblks + 1);
        QVERIFY(held.hblkhd >= before.hblkhd + 300 * 1024);
        std::free(block);
        QCOMPARE(mallinfo2().hblks, before.hblks);
    }
};

QTEST_GUILESS_MAIN(TestHeap)
#include "TestHeap.moc"
