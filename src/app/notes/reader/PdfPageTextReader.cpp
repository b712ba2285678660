#include "PdfPageTextReader.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QThread>

namespace kavori {

PdfPageTextReader::PdfPageTextReader(const QString& filePath, Start when, QObject* parent)
    : QObject(parent)
{
    // The thread has a document of its own: the engine serialises its calls, so the window's
    // rendering waits for at most the one page being read, never for the whole document.
    m_thread = QThread::create([this, filePath, stop = m_stop, taken = m_taken] {
        QPdfDocument document;
        if (document.load(filePath) != QPdfDocument::Error::None)
            return;
        const int count = document.pageCount();
        for (int page = 0; page < count && !stop->load(); ++page) {
            QString text = document.getAllText(page).text();
            taken->fetch_add(1);
            if (stop->load())
                break;
            // The destructor waits for this thread, so `this` is alive here; an event still queued
            // when it goes is dropped with it.
            QMetaObject::invokeMethod(
                this, [this, page, text = std::move(text)] { Q_EMIT pageRead(page, text); }, Qt::QueuedConnection);
            // The engine's lock is not fair: a short rest between pages lets the window's own
            // calls (drawing a page) in, instead of waiting behind the whole document.
            QThread::msleep(1);
        }
    });
    m_thread->setObjectName(QStringLiteral("pdf page text"));
    connect(m_thread, &QThread::finished, this, [this] {
        m_finished = true;
        Q_EMIT finished();
    });
    if (when == Start::now)
        start();
}

void PdfPageTextReader::start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread->start(QThread::LowPriority);
}

PdfPageTextReader::~PdfPageTextReader()
{
    cancel();
    if (m_started)
        m_thread->wait();
    delete m_thread;
}

void PdfPageTextReader::cancel()
{
    m_stop->store(true);
}

} // namespace kavori
