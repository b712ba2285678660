#include "KavoriFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QResource>

// Resource initialisers live outside any namespace.
static void initUiResources()
{
    Q_INIT_RESOURCE(kavori_ui);
}

namespace kavori {
namespace {

const char* const fontFiles[] = {
    ":/fonts/Inter-Thin.otf",
    ":/fonts/Inter-ExtraLight.otf",
    ":/fonts/Inter-Light.otf",
    ":/fonts/Inter-Regular.otf",
    ":/fonts/Inter-Medium.otf",
    ":/fonts/Inter-SemiBold.otf",
    ":/fonts/Inter-Bold.otf",
};

} // namespace

QString KavoriFont::family()
{
    return QStringLiteral("Inter");
}

bool KavoriFont::installBundledFonts()
{
    static const bool installed = [] {
        initUiResources();
        bool all = true;
        for (const char* file : fontFiles) {
            // Stored uncompressed, a font is handed over where the program's image holds it:
            // read from a file it would be copied to the heap (3 MB for the seven).
            const QResource resource(QString::fromLatin1(file));
            const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                      reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                : QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            all = id >= 0 && all;
        }
        return all;
    }();
    return installed;
}

void KavoriFont::openFaces()
{
    installBundledFonts();
    for (const QFont::Weight weight : { QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold })
        (void)QFontMetricsF(ui(14, weight)).height();
}

QFont KavoriFont::ui(qreal size, QFont::Weight weight)
{
    installBundledFonts();
    QFont font(family());
    font.setFamilies({ family() });
    // Layout points are pixels at scale 1; Qt's points are 1/72 inch at 96 dpi.
    font.setPointSizeF(size * 72.0 / 96.0);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QFont& KavoriFont::headlineLarge()
{
    static const QFont f = ui(32, QFont::Bold);
    return f;
}
const QFont& KavoriFont::headlineMedium()
{
    static const QFont f = ui(28, QFont::DemiBold);
    return f;
}
const QFont& KavoriFont::titleLarge()
{
    static const QFont f = ui(20, QFont::DemiBold);
    return f;
}
const QFont& KavoriFont::titleMedium()
{
    static const QFont f = ui(16, QFont::Medium);
    return f;
}
const QFont& KavoriFont::bodyLarge()
{
    static const QFont f = ui(16, QFont::Normal);
    return f;
}
const QFont& KavoriFont::bodyMedium()
{
    static const QFont f = ui(14, QFont::Normal);
    return f;
}
const QFont& KavoriFont::caption()
{
    static const QFont f = ui(12, QFont::Medium);
    return f;
}

namespace {

qreal digitCell(const QFontMetricsF& metrics)
{
    qreal widest = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(d)));
    return widest;
}

} // namespace

qreal fixedDigitsWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const qreal cell = digitCell(metrics);
    qreal width = 0;
    for (const QChar c : text)
        width += c.isDigit() ? cell : metrics.horizontalAdvance(c);
    return width;
}

namespace {

// Where drawFixedDigits() puts each character: its pen position on the baseline.
QList<QPointF> placeFixedDigits(
    const QFontMetricsF& metrics, const QRectF& rect, Qt::Alignment alignment, const QString& text)
{
    const qreal cell = digitCell(metrics);
    qreal width = 0;
    for (const QChar c : text)
        width += c.isDigit() ? cell : metrics.horizontalAdvance(c);
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() - width;
    qreal baseline = rect.top() + metrics.ascent();
    if (alignment & Qt::AlignVCenter)
        baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    else if (alignment & Qt::AlignBottom)
        baseline = rect.bottom() - metrics.descent();
    QList<QPointF> placed;
    placed.reserve(text.size());
    for (const QChar c : text) {
        const qreal advance = c.isDigit() ? cell : metrics.horizontalAdvance(c);
        const qreal glyph = metrics.horizontalAdvance(c);
        placed.append(QPointF(x + (advance - glyph) / 2, baseline));
        x += advance;
    }
    return placed;
}

} // namespace

void drawFixedDigits(
    QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text, const QRectF& only)
{
    const QFontMetricsF metrics(painter.font());
    const QList<QPointF> placed = placeFixedDigits(metrics, rect, alignment, text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QPointF at = placed.at(i);
        // With the pixels its antialiased edge reaches.
        if (!only.isNull() && !only.intersects(metrics.boundingRect(text.at(i)).translated(at).adjusted(-2, -2, 2, 2)))
            continue;
        painter.drawText(at, QString(text.at(i)));
    }
}

QList<QRectF> fixedDigitsBoxes(const QFont& font, const QRectF& rect, Qt::Alignment alignment, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QList<QPointF> placed = placeFixedDigits(metrics, rect, alignment, text);
    QList<QRectF> boxes;
    boxes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        boxes.append(metrics.boundingRect(text.at(i)).translated(placed.at(i)));
    return boxes;
}

} // namespace kavori
