#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <QStringList>

namespace kavori::test {

// A paint device that only counts what it is asked to draw: shapes stroked or filled, pictures
// copied, text runs shaped and drawn (and keeps those runs' texts): what a paint lays out and
// draws, whatever the clip lets through.
class CountingPaintEngine final : public QPaintEngine {
public:
    CountingPaintEngine()
        : QPaintEngine(AllFeatures)
    {
    }
    int shapes = 0;
    int pictures = 0;
    int texts = 0;
    QStringList drawnTexts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        ++texts;
        drawnTexts << item.text();
    }
    void drawPath(const QPainterPath&) override { ++shapes; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++shapes; }
    void drawEllipse(const QRectF&) override { ++shapes; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++pictures; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++pictures; }
    Type type() const override { return User; }
};

class CountingPaintDevice final : public QPaintDevice {
public:
    // A square of side logical pixels at 96 dpi and 1x.
    explicit CountingPaintDevice(int side)
        : m_size(side, side)
    {
    }
    explicit CountingPaintDevice(QSize size)
        : m_size(size)
    {
    }
    CountingPaintEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<CountingPaintEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 0;
        }
    }

private:
    QSize m_size;
};

} // namespace kavori::test
