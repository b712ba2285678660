#include "PdfPageRenderer.h"

#include <QMutex>
#include <QPdfDocument>
#include <QThread>
#include <QWaitCondition>
#include <optional>
#include <utility>

namespace kavori {

struct PdfPageRenderer::Shared {
    QMutex mutex;
    QWaitCondition wake;
    QList<Request> waiting;
    // The pixel ratio the pictures are shown at, set on each before it is shared: set on a
    // shared picture, it would copy every pixel.
    qreal ratio = 1;
    // The page the thread is drawing now: asked again, it is not drawn twice.
    std::optional<Request> underWay;
    // Pages drawn and on their way to the window: asked again meanwhile, they are not drawn twice.
    QList<Request> sent;
    // The page the thread drew last, for a caller waiting in take().
    std::optional<Request> lastDrawn;
    QImage lastImage;
    bool stop = false;
};

PdfPageRenderer::PdfPageRenderer(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_thread = QThread::create([this, filePath, shared = m_shared, drawn = m_drawn] {
        QPdfDocument document;
        const bool loaded = document.load(filePath) == QPdfDocument::Error::None;
        const int count = loaded ? document.pageCount() : 0;
        const QSizeF firstPage = count > 0 ? document.pagePointSize(0) : QSizeF();
        QMetaObject::invokeMethod(
            this, [this, count, firstPage] { Q_EMIT opened(count, firstPage); }, Qt::QueuedConnection);
        int sizesDone = 0;
        // Sizes wait for the first page drawn: until then they would only hold it up.
        bool drawnOne = false;
        qreal ratio = 1;
        for (;;) {
            std::optional<Request> next;
            {
                QMutexLocker lock(&shared->mutex);
                // Sizes are read only while no page waits: a page asked for goes first.
                while (!shared->stop && shared->waiting.isEmpty() && (sizesDone >= count || !drawnOne))
                    shared->wake.wait(&shared->mutex);
                if (shared->stop)
                    return;
                if (!shared->waiting.isEmpty())
                    next = shared->waiting.takeFirst();
                ratio = shared->ratio;
                shared->underWay = next;
            }
            if (!next) {
                // A few pages per turn: the engine serialises its calls, so a page the window
                // draws itself waits for these few at most.
                constexpr int perTurn = 24;
                const int first = sizesDone;
                QList<QSizeF> sizes;
                for (; sizesDone < count && sizesDone < first + perTurn; ++sizesDone)
                    sizes.append(document.pagePointSize(sizesDone));
                QMetaObject::invokeMethod(
                    this, [this, first, sizes] { Q_EMIT sizesRead(first, sizes); }, Qt::QueuedConnection);
                continue;
            }
            QImage image;
            if (next->page >= 0 && next->page < count)
                image = document.render(next->page, next->pixels);
            image.setDevicePixelRatio(ratio);
            drawn->fetch_add(1);
            drawnOne = true;
            {
                // Marked as sent before it is: its arrival may come before this thread runs again.
                QMutexLocker lock(&shared->mutex);
                shared->underWay.reset();
                shared->sent.append(*next);
                shared->lastDrawn = next;
                shared->lastImage = image;
                shared->wake.wakeAll();
            }
            // The destructor waits for this thread, so `this` is alive here; an event still queued
            // when it goes is dropped with it.
            QMetaObject::invokeMethod(
                this,
                [this, shared, request = *next, image = std::move(image)] {
                    {
                        QMutexLocker lock(&shared->mutex);
                        shared->sent.removeOne(request);
                        // Handed over: the thread need not keep it for take() too.
                        if (shared->lastDrawn == request) {
                            shared->lastDrawn.reset();
                            shared->lastImage = QImage();
                        }
                    }
                    m_asked.removeOne(request);
                    Q_EMIT pageRendered(request.page, image);
                },
                Qt::QueuedConnection);
        }
    });
    m_thread->setObjectName(QStringLiteral("pdf pages"));
    // At the window's own priority: the pages in view are drawn here.
    m_thread->start();
}

PdfPageRenderer::~PdfPageRenderer()
{
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->stop = true;
        m_shared->waiting.clear();
    }
    m_shared->wake.wakeAll();
    m_thread->wait();
    delete m_thread;
}

void PdfPageRenderer::request(const QList<Request>& asked, qreal ratio)
{
    QList<Request> pages = asked;
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->ratio = ratio;
        // What the thread has taken already stays asked until it arrives.
        for (const Request& dropped : std::as_const(m_shared->waiting))
            m_asked.removeOne(dropped);
        if (m_shared->underWay)
            pages.removeAll(*m_shared->underWay);
        for (const Request& onItsWay : std::as_const(m_shared->sent))
            pages.removeAll(onItsWay);
        m_shared->waiting = pages;
    }
    // Counted once per ask: a page both under way and asked again stays asked until the second.
    m_asked.append(pages);
    m_shared->wake.wakeAll();
}

QImage PdfPageRenderer::take(int page, QSize pixels)
{
    const Request wanted { page, pixels };
    QMutexLocker lock(&m_shared->mutex);
    // Still waiting: the caller draws it now, the thread need not.
    if (m_shared->waiting.removeOne(wanted)) {
        m_asked.removeOne(wanted);
        return {};
    }
    // Under way: its picture comes sooner than drawing it again, which would first wait for the
    // engine until the thread has drawn it anyway. Drawn and not handed over yet: it is here.
    while (m_shared->underWay == wanted)
        m_shared->wake.wait(&m_shared->mutex);
    QImage image;
    if (m_shared->lastDrawn == wanted) {
        image = std::exchange(m_shared->lastImage, QImage());
        m_shared->lastDrawn.reset();
    }
    return image;
}

bool PdfPageRenderer::isAsked(int page, QSize pixels) const
{
    return m_asked.contains(Request { page, pixels });
}

} // namespace kavori
