#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <atomic>
#include <memory>

class QThread;

namespace kavori {

// Opens a PDF and draws its pages on a thread of its own, and hands each picture to the main
// thread as pageRendered, so neither opening a long document nor drawing a page holds the window
// up. It says what it opened as opened; once nothing is asked of it, it reads the pages' sizes, a
// few at a time, and hands them over as sizesRead.
// Destroying it drops what is still asked and waits for the page under way only.
class PdfPageRenderer : public QObject {
    Q_OBJECT
public:
    struct Request {
        int page = 0;
        QSize pixels;
        bool operator==(const Request&) const = default;
    };

    explicit PdfPageRenderer(const QString& filePath, QObject* parent = nullptr);
    ~PdfPageRenderer() override;

    // Replaces whatever still waits with these pages, drawn in this order. A page already under
    // way is finished and handed over all the same. The pictures come with the device pixel
    // ratio they are shown at.
    void request(const QList<Request>& pages, qreal ratio = 1);
    // The picture of a page the caller needs at once: when the thread is drawing it, waits for
    // it, and gives it, as when it was drawn and not handed over yet; otherwise gives a null
    // image (and no longer draws it if it still waited), for the caller to draw it itself.
    // A page drawn still comes as pageRendered too.
    QImage take(int page, QSize pixels);
    // Whether this page at this size is asked for and not handed over yet.
    bool isAsked(int page, QSize pixels) const;
    // How many pages the thread has drawn; outlives the renderer, so a caller can see that
    // drawing stopped when it went.
    std::shared_ptr<const std::atomic<int>> pagesDrawn() const { return m_drawn; }

Q_SIGNALS:
    // The document is open (`pageCount` 0: it could not be), its first page `firstPage` points.
    void opened(int pageCount, QSizeF firstPage);
    void pageRendered(int page, const QImage& image);
    // The sizes in points of the pages from `first` on.
    void sizesRead(int first, const QList<QSizeF>& sizes);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::shared_ptr<std::atomic<int>> m_drawn = std::make_shared<std::atomic<int>>(0);
    // Asked and not handed over yet, as the main thread knows it.
    QList<Request> m_asked;
    QThread* m_thread = nullptr;
};

} // namespace kavori
