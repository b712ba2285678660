#pragma once

// Comparing drawings pixel by pixel. Header-only: the test-support library itself links no GUI
// module, and only the screens' tests (which link QtGui) read pictures.
#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdlib>

namespace kavori::test {

// The largest difference of the red, green or blue levels of two pixels.
inline int colourDifference(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

// The largest difference of any channel of two pixels, alpha too.
inline int channelDifference(QRgb a, QRgb b)
{
    return std::max(colourDifference(a, b), std::abs(qAlpha(a) - qAlpha(b)));
}

namespace detail {

inline bool isRaw32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// The largest `difference` of two images pixel against pixel, reading whole lines where both hold
// 32-bit pixels (as QImage::pixel would return them); 256 when their sizes differ.
template <typename Difference> int largest(const QImage& a, const QImage& b, Difference difference)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    if (isRaw32(a.format()) && isRaw32(b.format())) {
        const QRgb opaqueA = a.format() == QImage::Format_RGB32 ? 0xff000000 : 0;
        const QRgb opaqueB = b.format() == QImage::Format_RGB32 ? 0xff000000 : 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                worst = std::max(worst, difference(left[x] | opaqueA, right[x] | opaqueB));
        }
        return worst;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, difference(a.pixel(x, y), b.pixel(x, y)));
    }
    return worst;
}

} // namespace detail

// The largest colour difference between two images, pixel against pixel; 256 when their sizes differ.
inline int colourDifference(const QImage& a, const QImage& b)
{
    return detail::largest(a, b, [](QRgb p, QRgb q) { return colourDifference(p, q); });
}

// The largest difference of any channel, alpha too, between two images; 256 when their sizes differ.
inline int channelDifference(const QImage& a, const QImage& b)
{
    return detail::largest(a, b, [](QRgb p, QRgb q) { return channelDifference(p, q); });
}

// How many pixels of the image are not exactly the ground colour: how much is drawn on it.
inline int pixelsUnlike(const QImage& image, QRgb ground)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != ground;
    }
    return count;
}

// How many pixels of the image differ from the same pixel of the ground picture.
inline int pixelsUnlike(const QImage& image, const QImage& ground)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != ground.pixel(x, y);
    }
    return count;
}

} // namespace kavori::test
