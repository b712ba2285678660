#include "KavoriIcons.h"

#include "KavoriFont.h"

#include <QCache>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace kavori::icons {
namespace {

// The SVG source of a symbol, read once; empty when there is no such symbol.
QByteArray source(const QString& name)
{
    static QHash<QString, QByteArray> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    KavoriFont::installBundledFonts(); // also registers the resources
    QByteArray data;
    // Symbol names are dotted words; anything else is not a file name to look up.
    const bool wellFormed = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.';
    });
    if (wellFormed) {
        QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
        if (file.open(QIODevice::ReadOnly))
            data = file.readAll();
    }
    cache.insert(name, data);
    return data;
}

// Parsing a symbol costs more than drawing it: each symbol and colour is parsed once and kept
// (per thread, as renderers are not shared between threads; a few hundred at most, since colours
// that fade make new ones).
QSvgRenderer* renderer(const QString& name, const QColor& color, QByteArray svg)
{
    const QString key = name + QLatin1Char('#') + color.name(QColor::HexRgb);
    thread_local QCache<QString, QSvgRenderer> renderers(256);
    QSvgRenderer* found = renderers.object(key);
    if (!found) {
        svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        found = new QSvgRenderer(svg);
        found->setAspectRatioMode(Qt::KeepAspectRatio);
        renderers.insert(key, found);
    }
    return found;
}

// One symbol as drawn in device pixels: its colour, opacity, size and where it falls within a pixel.
struct DrawnKey {
    QString name;
    QRgb color;
    qreal opacity;
    QRectF placed; // size in device pixels, at its offset within the first pixel

    bool operator==(const DrawnKey&) const = default;
};

size_t qHash(const DrawnKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.color, key.opacity, key.placed.x(), key.placed.y(), key.placed.width(),
        key.placed.height());
}

// A toolbar repaints the same few symbols at every paint: each is drawn once into an image at the
// pixel offset it lands on and then copied, the same pixels to a colour step at the edges. The
// colour is part of the key, so a change of appearance draws the new ink. Only for a painter on
// screen-like pixels, unscaled beyond the device's own ratio; anything else (a PDF, a pressed
// button's shrink) draws the symbol itself. False when it drew nothing.
bool paintFromImage(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, qreal opacity,
    const QByteArray& svg)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform drawn = painter.deviceTransform();
    if (drawn.type() > QTransform::TxScale)
        return false;
    painter.save();
    painter.resetTransform();
    // The device's own ratio and where the painted widget sits in it.
    const QTransform base = painter.deviceTransform();
    const QRectF device = drawn.mapRect(rect);
    if (base.type() > QTransform::TxScale || drawn.m11() != base.m11() || drawn.m22() != base.m22() || base.m11() <= 0
        || device.width() > 512 || device.height() > 512 || device.isEmpty()) {
        painter.restore();
        return false;
    }
    const QPoint pixel(int(std::floor(device.x())), int(std::floor(device.y())));
    const DrawnKey key { name, color.rgb(), opacity, QRectF(device.topLeft() - QPointF(pixel), device.size()) };
    // About a hundred toolbar symbols at twice the scale.
    thread_local QCache<DrawnKey, QImage> images(4 * 1024 * 1024);
    const QImage* image = images.object(key);
    if (!image) {
        auto* made = new QImage(int(std::ceil(key.placed.right())), int(std::ceil(key.placed.bottom())),
            QImage::Format_ARGB32_Premultiplied);
        made->fill(Qt::transparent);
        QPainter p(made);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(opacity);
        renderer(name, color, svg)->render(&p, key.placed);
        p.end();
        image = made;
        images.insert(key, made, int(made->sizeInBytes()));
    }
    // Device pixels straight: the copy lands on whole pixels, unscaled.
    painter.setWorldTransform(QTransform::fromScale(1 / base.m11(), 1 / base.m22()));
    painter.setOpacity(1);
    painter.drawImage(QPointF(pixel.x() - base.dx(), pixel.y() - base.dy()), *image);
    painter.restore();
    return true;
}

class SymbolEngine : public QIconEngine {
public:
    SymbolEngine(QString name, QColor color)
        : m_name(std::move(name))
        , m_color(color)
    {
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.45f);
        icons::paint(*painter, rect, m_name, color);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new SymbolEngine(m_name, m_color); }

private:
    QString m_name;
    QColor m_color;
};

} // namespace

bool has(const QString& name)
{
    return !source(name).isEmpty();
}

QStringList names()
{
    KavoriFont::installBundledFonts();
    QStringList list;
    for (const QString& file :
        QDir(QStringLiteral(":/icons")).entryList({ QStringLiteral("*.svg") }, QDir::Files, QDir::Name))
        list << file.chopped(4);
    return list;
}

void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color)
{
    QByteArray svg = source(name);
    if (svg.isEmpty())
        return;
    const qreal opacity = painter.opacity() * (color.alphaF() < 1 ? color.alphaF() : 1.0);
    if (paintFromImage(painter, rect, name, color, opacity, svg))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    renderer(name, color, svg)->render(&painter, rect);
    painter.restore();
}

QIcon icon(const QString& name, const QColor& color)
{
    if (!has(name))
        return {};
    return QIcon(new SymbolEngine(name, color));
}

} // namespace kavori::icons
