#pragma once

#include "core/notes/NotePage.h"

#include <QImage>
#include <QString>
#include <optional>

// The pictures that the maths-to-LaTeX tool sends to the service: the ink of a page, or a typed
// expression, drawn black-on-white at two pixels per point and sent as Base64 PNG.
namespace kavori::mathPictures {

constexpr double inkWidth = 720;
constexpr double expressionWidth = 640;
constexpr double expressionHeight = 180;
constexpr double scale = 2;

// Height in points of the ink snapshot for a page of this width-to-height ratio: 720 ÷ ratio
// held between 480 and 2880 (2880 also for a ratio that cannot be compared).
double inkHeight(double widthToHeightRatio);

// Only the strokes of the page (two points or more), each in its own colour on white.
QImage inkSnapshot(const NotePage& page);
// The expression in 28-point type, centred, wrapping within 592 × 132 points.
QImage expressionPicture(const QString& expression);

// The picture as PNG bytes in standard Base64 with padding, one line, no prefix; none when the
// picture is empty or cannot be encoded.
std::optional<QString> pngBase64(const QImage& picture);

} // namespace kavori::mathPictures
