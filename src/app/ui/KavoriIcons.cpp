#include "KavoriIcons.h"

#include "KavoriFont.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QCache>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>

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
    // Parsing a symbol costs more than drawing it: each symbol and colour is parsed once and kept
    // (per thread, as renderers are not shared between threads; a few hundred at most, since
    // colours that fade make new ones).
    const QString key = name + QLatin1Char('#') + color.name(QColor::HexRgb);
    thread_local QCache<QString, QSvgRenderer> renderers(256);
    QSvgRenderer* renderer = renderers.object(key);
    if (!renderer) {
        svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        renderer = new QSvgRenderer(svg);
        renderer->setAspectRatioMode(Qt::KeepAspectRatio);
        renderers.insert(key, renderer);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (color.alphaF() < 1)
        painter.setOpacity(painter.opacity() * color.alphaF());
    renderer->render(&painter, rect);
    painter.restore();
}

QIcon icon(const QString& name, const QColor& color)
{
    if (!has(name))
        return {};
    return QIcon(new SymbolEngine(name, color));
}

} // namespace kavori::icons
