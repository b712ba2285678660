#pragma once

#include <QObject>
#include <QThreadPool>
#include <memory>
#include <utility>

namespace kavori::service {

// Heavy work of the routes (reading and checking a large notebook) on threads of its own, so the
// serving thread goes on answering others meanwhile; each result is handed back to the serving
// thread. Lives as long as the service: going, it waits for work under way and drops results not
// yet handed back.
class OffThreadWork {
public:
    explicit OffThreadWork(int threads = 2);
    ~OffThreadWork();
    OffThreadWork(const OffThreadWork&) = delete;
    OffThreadWork& operator=(const OffThreadWork&) = delete;

    // Runs work() on a worker thread, then done(result) on the thread that made this object. Work
    // of a higher priority is taken up before waiting work of a lower one.
    template <class Work, class Done> void run(Work work, Done done, int priority = 0)
    {
        using Result = decltype(work());
        struct Job {
            Work work;
            Done done;
            std::unique_ptr<Result> result;
        };
        // Shared, since the pool and the hand-over copy what they run.
        auto job = std::make_shared<Job>(Job { std::move(work), std::move(done), nullptr });
        QObject* back = m_back.get();
        m_pool.start(
            [job, back] {
                job->result = std::make_unique<Result>(job->work());
                QMetaObject::invokeMethod(
                    back, [job] { job->done(std::move(*job->result)); }, Qt::QueuedConnection);
            },
            priority);
    }

private:
    std::unique_ptr<QObject> m_back; // on the serving thread: where results are handed back
    QThreadPool m_pool;
};

} // namespace kavori::service
