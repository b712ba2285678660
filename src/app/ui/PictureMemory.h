#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <chrono>
#include <memory>

class QTimer;

namespace kavori {

// Memory for the large pictures a motion draws (a screen's picture for its entrance or exit, a
// card's). Fresh memory of that size can cost more than drawing into it: every page of it is
// faulted in on first touch, some 50 ms for a window's picture at 2× on a virtual machine,
// against half a millisecond for memory used before. So a picture's memory is asked for in large
// pages where the system grants them, goes back here when the picture's last copy goes, and
// serves the next picture of about its size; what is not used again within a while is returned
// to the system.
class PictureMemory : public QObject {
    Q_OBJECT
public:
    explicit PictureMemory(
        std::chrono::milliseconds unusedLifetime = std::chrono::seconds(10), QObject* parent = nullptr);
    ~PictureMemory() override;

    static PictureMemory& shared();

    // A picture of these device pixels in `format` (32 bits a pixel), its pixels undefined. A
    // null image when there is no memory for it.
    QImage image(QSize pixels, QImage::Format format = QImage::Format_ARGB32_Premultiplied);
    // A copy of `source` (a picture of 32 bits a pixel; another is copied as QImage::copy() does).
    QImage copy(const QImage& source);
    // Keeps memory for `count` pictures of these pixels ready while `owner` lives (a later call
    // for the same owner replaces this one): what is missing is touched on another thread, so the
    // first pictures a screen draws do not wait for it either. What was kept for the owner is
    // returned to the system as soon as the owner goes or asks for less, not after a while.
    void keepReady(QObject* owner, QSize pixels, int count);

    // Memory held for later pictures, in bytes, and in how many pieces.
    qint64 keptBytes() const;
    int keptCount() const;

Q_SIGNALS:
    // Memory asked for by keepReady() is ready.
    void madeReady();

private:
    struct Pool;
    void sweep();

    std::shared_ptr<Pool> m_pool;
    QTimer* m_sweep;
};

} // namespace kavori
