/*
 * Runs one worker loop that serves outline requests, the current find and the reading of remaining
 * pages, taking one small piece of work per turn so that a new request is noticed between pages.
 * The main thread leaves its wishes in Shared under the mutex and wakes the worker; results travel
 * back as queued calls on this object. Each find has a generation number, which the worker
 * compares to notice a new text and the main thread compares to drop results of an older one.
 */
#include "PdfTextSearch.h"

#include <QMutex>
#include <QPdfDocument>
#include <QThread>
#include <QWaitCondition>
#include <optional>

namespace kavori {

// The worker and the main thread both use these fields, so each access after the thread starts
// holds the mutex.
struct PdfTextSearch::Shared {
    QMutex mutex;
    QWaitCondition wake;
    QString text;
    int generation = 0;
    QList<PdfMatch> outlines;
    bool stop = false;
};

PdfTextSearch::PdfTextSearch(const QString& filePath, Start when, QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_thread = QThread::create([this, filePath, shared = m_shared, taken = m_taken] {
        QPdfDocument document;
        if (document.load(filePath) != QPdfDocument::Error::None)
            return;
        PdfTextFinder finder(&document);
        const int count = document.pageCount();
        int nextToRead = 0;
        // Differs from the initial 0 in Shared, so the first turn always takes over the text
        // waiting there, even if find() was never called.
        int generation = -1;
        QString text;
        int nextToSearch = count;
        bool firstOutlined = false;
        // Reads a page's text unless known, and tells the window it is in.
        const auto read = [&](int page) {
            if (finder.knowsPage(page))
                return;
            finder.readAhead(page, 1);
            taken->fetch_add(1);
            QMetaObject::invokeMethod(
                this,
                [this, page] {
                    ++m_pagesRead;
                    Q_EMIT pageRead(page);
                },
                Qt::QueuedConnection);
        };
        // The lines are worked out here on the worker, while the lambda is built; the main thread
        // only emits them.
        const auto sendOutline = [&](const PdfMatch& match) {
            QMetaObject::invokeMethod(
                this, [this, match, lines = finder.lines(match)] { Q_EMIT outlined(match, lines); },
                Qt::QueuedConnection);
        };
        for (;;) {
            std::optional<PdfMatch> outline;
            bool readOne = false;
            {
                QMutexLocker lock(&shared->mutex);
                for (;;) {
                    if (shared->stop)
                        return;
                    // A new find restarts at page 0. An empty text sets nextToSearch to the page
                    // count, which leaves nothing to search, so neither found nor finished
                    // follows.
                    if (shared->generation != generation) {
                        generation = shared->generation;
                        text = shared->text;
                        nextToSearch = text.isEmpty() ? count : 0;
                        firstOutlined = false;
                    }
                    if (!shared->outlines.isEmpty()) {
                        outline = shared->outlines.takeFirst();
                        break;
                    }
                    if (nextToSearch < count)
                        break;
                    // A find may already have read pages ahead of this position; they are skipped.
                    while (nextToRead < count && finder.knowsPage(nextToRead))
                        ++nextToRead;
                    if (nextToRead < count) {
                        readOne = true;
                        break;
                    }
                    // Waiting releases the mutex, so find() and outline() can get in. After
                    // waking, the loop checks everything again, because a wake-up does not say
                    // what changed.
                    shared->wake.wait(&shared->mutex);
                }
            }
            // An outline the window waits for goes first, then the find, then the reading ahead.
            if (outline) {
                sendOutline(*outline);
                continue;
            }
            if (readOne) {
                read(nextToRead);
                // The engine's lock is not fair: a short rest between pages lets the drawing
                // thread's calls in, instead of waiting behind the whole document.
                QThread::msleep(1);
                continue;
            }
            const int page = nextToSearch++;
            read(page);
            // Uses the worker's own copy of the text, so the mutex is not held during the scan.
            // The first match's outline is queued before the matches, so outlined arrives ahead of
            // found.
            QList<PdfMatch> matches = finder.findOnPage(page, text);
            if (!matches.isEmpty() && !firstOutlined) {
                // The first match is shown at once: its outline comes with it.
                firstOutlined = true;
                sendOutline(matches.front());
            }
            const int sent = generation;
            if (!matches.isEmpty()) {
                QMetaObject::invokeMethod(
                    this,
                    [this, sent, page, matches = std::move(matches)] {
                        // Runs on the main thread, where m_generation changes. If "a" was find 1
                        // and "ab" is find 2, a page of find 1 still queued has sent 1 and is
                        // dropped.
                        if (sent == m_generation)
                            Q_EMIT found(page, matches);
                    },
                    Qt::QueuedConnection);
            }
            // Queued after the last page's matches to the same object, so finished comes after
            // every found of its find.
            if (nextToSearch == count) {
                QMetaObject::invokeMethod(
                    this,
                    [this, sent] {
                        if (sent == m_generation)
                            Q_EMIT finished();
                    },
                    Qt::QueuedConnection);
            }
        }
    });
    m_thread->setObjectName(QStringLiteral("pdf find"));
    if (when == Start::now)
        start();
}

// The worker uses `this`, so it must have ended before the members go. Setting stop under the
// mutex keeps it from slipping in between the worker's check and its wait, where the wake-up would
// be lost.
PdfTextSearch::~PdfTextSearch()
{
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->stop = true;
    }
    m_shared->wake.wakeAll();
    if (m_started)
        m_thread->wait();
    delete m_thread;
}

void PdfTextSearch::start()
{
    if (m_started)
        return;
    m_started = true;
    // The thread opens its document only now: the engine serialises its calls, so opening it
    // earlier made the first page wait.
    m_thread->start(QThread::LowPriority);
}

void PdfTextSearch::find(const QString& text)
{
    m_text = text;
    ++m_generation;
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->text = text;
        m_shared->generation = m_generation;
        // Outlines of the former find's matches are no longer wanted.
        m_shared->outlines.clear();
    }
    // Started only after the text is in place, so a thread begun here sees this find on its first
    // turn.
    start();
    m_shared->wake.wakeAll();
}

// Does not start the thread: requests made before that stay in the list, and a find() clears them.
// Only matches still waiting count as duplicates; one already taken can be asked for again.
void PdfTextSearch::outline(const QList<PdfMatch>& matches)
{
    if (matches.isEmpty())
        return;
    {
        QMutexLocker lock(&m_shared->mutex);
        for (const PdfMatch& match : matches) {
            if (!m_shared->outlines.contains(match))
                m_shared->outlines.append(match);
        }
    }
    m_shared->wake.wakeAll();
}

} // namespace kavori
