#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace kavori {

// The largest page picture that is decoded, in encoded bytes and in decoded memory.
inline constexpr qsizetype maxNotePageImageBytes = 8 * 1024 * 1024;
inline constexpr int maxNotePageImageMegabytes = 64;

// Decodes a page's background picture (Base64 text as stored, possibly from the service): PNG
// or JPEG only, judged by content, refused before decoding when it would take more memory than
// maxNotePageImageMegabytes. None for anything else.
std::optional<QImage> decodeNotePageImage(const QString& base64);

} // namespace kavori
