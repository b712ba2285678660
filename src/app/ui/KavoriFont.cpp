#include "KavoriFont.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <tuple>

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
                ? QFontDatabase::addApplicationFontFromData(
                    QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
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

const QFont& KavoriFont::cached(qreal size, QFont::Weight weight, qreal letterSpacing)
{
    // A node-based map: a reference handed out stays valid as the cache grows.
    static std::map<std::tuple<qreal, int, qreal>, QFont> fonts;
    const auto [it, made] = fonts.try_emplace({ size, int(weight), letterSpacing });
    if (made) {
        it->second = ui(size, weight);
        if (letterSpacing != 0)
            it->second.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return it->second;
}

const QFont& KavoriFont::headlineLarge()
{
    return cached(32, QFont::Bold);
}
const QFont& KavoriFont::headlineMedium()
{
    return cached(28, QFont::DemiBold);
}
const QFont& KavoriFont::titleLarge()
{
    return cached(20, QFont::DemiBold);
}
const QFont& KavoriFont::titleMedium()
{
    return cached(16, QFont::Medium);
}
const QFont& KavoriFont::bodyLarge()
{
    return cached(16, QFont::Normal);
}
const QFont& KavoriFont::bodyMedium()
{
    return cached(14, QFont::Normal);
}
const QFont& KavoriFont::caption()
{
    return cached(12, QFont::Medium);
}

namespace {

// The widest digit of c's own set of ten (Latin, Arabic-Indic, Devanagari …) in the face that
// draws it: in a Devanagari line the digits come from the Devanagari face, not the interface's.
qreal digitCell(const QRawFont& face, QChar c)
{
    const char16_t zero = char16_t(c.unicode() - c.digitValue());
    QString digits;
    for (char16_t d = zero; d < zero + 10; ++d)
        digits.append(QChar(d));
    qreal widest = 0;
    for (const QPointF& advance : face.advancesForGlyphIndexes(face.glyphIndexesForString(digits)))
        widest = std::max(widest, advance.x());
    return widest;
}

// The text laid out whole, the way QPainter::drawText() shapes it (joined Arabic, Devanagari
// vowel signs on their consonants, runs ordered in the paragraph's direction, a colon between
// digits raised), with each digit then widened to the cell of its set and the rest moved along.
class DigitLine {
public:
    DigitLine(const QFont& font, const QString& text, Qt::LayoutDirection direction)
        : m_text(text)
        , m_layout(text, font)
    {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(direction);
        option.setWrapMode(QTextOption::NoWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        if (m_line.isValid())
            m_line.setLineWidth(1e6);
        m_layout.endLayout();
        if (!m_line.isValid())
            return;

        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!text.at(i).isDigit())
                continue;
            const QList<QGlyphRun> runs = m_line.glyphRuns(int(i), 1);
            if (runs.isEmpty() || runs.first().positions().isEmpty())
                continue;
            const QGlyphRun& run = runs.first();
            const QRawFont face = run.rawFont();
            qreal advance = 0;
            for (const QPointF& a : face.advancesForGlyphIndexes(run.glyphIndexes()))
                advance += a.x();
            const qreal extra = std::max<qreal>(0, digitCell(face, text.at(i)) - advance);
            m_digits.append({ i, run.positions().first().x(), extra });
        }
        std::sort(m_digits.begin(), m_digits.end(), [](const Digit& a, const Digit& b) { return a.left < b.left; });
        m_width = m_line.naturalTextWidth();
        for (const Digit& d : m_digits)
            m_width += d.extra;
    }

    qreal width() const { return m_width; }
    qreal ascent() const { return m_line.isValid() ? m_line.ascent() : 0; }

    // The pieces drawn one by one: each digit alone, and the text between digits.
    QList<std::pair<qsizetype, qsizetype>> pieces() const
    {
        QList<std::pair<qsizetype, qsizetype>> pieces;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= m_text.size(); ++i) {
            if (i < m_text.size() && !m_text.at(i).isDigit())
                continue;
            if (i > from)
                pieces.append({ from, i - from });
            if (i < m_text.size())
                pieces.append({ i, 1 });
            from = i + 1;
        }
        return pieces;
    }

    // The glyphs of text[from, from + length), each moved to where the widened digits put it.
    QList<QGlyphRun> glyphRuns(qsizetype from, qsizetype length) const
    {
        if (!m_line.isValid())
            return {};
        const auto kept = m_runs.find({ from, length });
        if (kept != m_runs.end())
            return kept->second;
        QList<QGlyphRun> runs = m_line.glyphRuns(int(from), int(length));
        const auto own = std::find_if(
            m_digits.begin(), m_digits.end(), [&](const Digit& d) { return length == 1 && d.index == from; });
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& at : positions) {
                // Digits to the left push the glyph right; its own digit is centred in its cell.
                const qreal reference = own != m_digits.end() ? own->left : at.x();
                qreal shift = own != m_digits.end() ? own->extra / 2 : 0;
                for (const Digit& d : m_digits) {
                    if (d.left >= reference - 0.001)
                        break;
                    shift += d.extra;
                }
                at.rx() += shift;
            }
            run.setPositions(positions);
        }
        m_runs.emplace(std::pair { from, length }, runs);
        return runs;
    }

private:
    struct Digit {
        qsizetype index;
        qreal left; // pen position in the layout, before widening
        qreal extra; // cell width less the digit's own advance
    };
    QString m_text;
    QTextLayout m_layout;
    QTextLine m_line;
    QList<Digit> m_digits;
    qreal m_width = 0;
    mutable std::map<std::pair<qsizetype, qsizetype>, QList<QGlyphRun>> m_runs;
};

int linesLaidOut = 0;

// Laying a line out costs far more than drawing it, and a running countdown draws the same few
// texts (the time, each digit of it) many times a second: the lines laid out last on the main
// thread are kept, until the application goes (they hold its fonts).
std::shared_ptr<const DigitLine> digitLine(const QFont& font, const QString& text, Qt::LayoutDirection direction)
{
    // The font itself is compared: its key() is a string formatted afresh at every call, and a
    // frame of a roll asks for several lines.
    struct Kept {
        QFont font;
        QString text;
        Qt::LayoutDirection direction;
        std::shared_ptr<const DigitLine> line;
    };
    static std::deque<Kept> kept;
    static bool keeping = false;
    static bool closed = false;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || closed || QThread::currentThread() != app->thread())
        return std::make_shared<const DigitLine>(font, text, direction);
    if (!keeping) {
        keeping = true;
        qAddPostRoutine([] {
            kept.clear();
            closed = true;
        });
    }
    constexpr size_t mostKept = 48;
    const auto found = std::find_if(kept.begin(), kept.end(),
        [&](const Kept& k) { return k.direction == direction && k.text == text && k.font == font; });
    if (found != kept.end()) {
        std::shared_ptr<const DigitLine> line = found->line;
        if (found != kept.begin()) {
            Kept moved = std::move(*found);
            kept.erase(found);
            kept.push_front(std::move(moved));
        }
        return line;
    }
    auto line = std::make_shared<const DigitLine>(font, text, direction);
    ++linesLaidOut;
    kept.push_front({ font, text, direction, line });
    if (kept.size() > mostKept)
        kept.pop_back();
    return line;
}

QRectF inkOf(const QList<QGlyphRun>& runs)
{
    QRectF ink;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g)
            ink |= font.boundingRect(glyphs.at(g)).translated(positions.at(g));
    }
    return ink;
}

// The layout's origin in rect, left and right taken as they are (callers place their rectangles
// for the direction themselves); the baseline placed by the font's own ascent and descent so that
// a fallback face does not move it.
QPointF originIn(const DigitLine& line, const QFontMetricsF& metrics, const QRectF& rect, Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    qreal x = rect.left();
    if (horizontal & Qt::AlignHCenter)
        x = rect.center().x() - line.width() / 2;
    else if (horizontal & Qt::AlignRight)
        x = rect.right() - line.width();
    qreal baseline = rect.top() + metrics.ascent();
    if (alignment & Qt::AlignVCenter)
        baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    else if (alignment & Qt::AlignBottom)
        baseline = rect.bottom() - metrics.descent();
    return { x, baseline - line.ascent() };
}

} // namespace

int fixedDigitsLinesLaidOut()
{
    return linesLaidOut;
}

qreal fixedDigitsWidth(const QFont& font, const QString& text)
{
    return digitLine(font, text, QGuiApplication::layoutDirection())->width();
}

void drawFixedDigits(
    QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text, const QRectF& only)
{
    if (text.isEmpty())
        return;
    const QFont font = painter.font();
    const std::shared_ptr<const DigitLine> kept = digitLine(font, text, painter.layoutDirection());
    const DigitLine& line = *kept;
    const QPointF origin = originIn(line, QFontMetricsF(font), rect, alignment);
    for (const auto& [from, length] : line.pieces()) {
        const QList<QGlyphRun> runs = line.glyphRuns(from, length);
        // With the pixels its antialiased edge reaches.
        if (!only.isNull() && !only.intersects(inkOf(runs).translated(origin).adjusted(-2, -2, 2, 2)))
            continue;
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(origin, run);
    }
}

QList<QRectF> fixedDigitsBoxes(const QFont& font, const QRectF& rect, Qt::Alignment alignment, const QString& text)
{
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    const std::shared_ptr<const DigitLine> kept = digitLine(font, text, direction);
    const DigitLine& line = *kept;
    const QPointF origin = originIn(line, QFontMetricsF(font), rect, alignment);
    QList<QRectF> boxes;
    boxes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        boxes.append(inkOf(line.glyphRuns(i, 1)).translated(origin));
    return boxes;
}

} // namespace kavori
