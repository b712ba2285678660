/*
 * Turns a page picture's Base64 text into an image through ever costlier checks: text length,
 * strict decoding, format, declared size, then the pixels. The first that fails ends it with none.
 */
#include "NotePageImage.h"

#include "core/notes/CloudNotePayload.h"

#include <QBuffer>
#include <QImageReader>

namespace kavori {

std::optional<QImage> decodeNotePageImage(const QString& base64)
{
    // Base64 writes 4 characters per 3 bytes, so 8 MiB allows 11,184,812 characters; longer text
    // is refused undecoded.
    if (base64.isEmpty() || base64.size() > (maxNotePageImageBytes / 3 + 1) * 4)
        return std::nullopt;
    std::optional<QByteArray> data = decodeStrictBase64(base64);
    if (!data)
        return std::nullopt;
    QBuffer buffer(&*data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The limit is checked against the declared size before any pixel memory is taken.
    reader.setAllocationLimit(maxNotePageImageMegabytes);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return std::nullopt;
    const QSize size = reader.size();
    // Widened to 64 bits so a huge declared size can't wrap; 4096 × 4096 is exactly 64 MiB and
    // still passes.
    if (!size.isValid() || size.isEmpty()
        || qint64(size.width()) * size.height() * 4 > qint64(maxNotePageImageMegabytes) * 1024 * 1024)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace kavori
