#include "TaskRowPainter.h"

#include "KavoriFont.h"
#include "KavoriIcons.h"
#include "Painting.h"
#include "TextWidthCache.h"
#include "core/kit/Digits.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kavori {
namespace {

constexpr qreal padV = 9;
constexpr qreal spacing = 12;
constexpr qreal trailingSpacing = 8;
constexpr qreal chipPadH = 8;
constexpr qreal chipPadV = 2;
constexpr qreal ring = 1.6;
// Room around a title line for ink beyond its advance and height.
constexpr qreal titleInkMargin = 3;

// The fonts of a row and the heights they give, made once: every row asks them, and a font made
// afresh looks its engine up again.
struct RowFonts {
    QFont title[2]; // open, done
    QFont chip;
    QFont estimate;
    qreal titleLineHeight[2];
    qreal chipHeight;
    qreal estimateHeight;
};

const RowFonts& rowFonts()
{
    static const RowFonts fonts = [] {
        RowFonts f;
        for (int done = 0; done < 2; ++done) {
            f.title[done] = KavoriFont::ui(14.5, QFont::Normal);
            f.title[done].setStrikeOut(done == 1);
            f.titleLineHeight[done] = std::ceil(QFontMetricsF(f.title[done]).height());
        }
        f.chip = KavoriFont::ui(11.5, QFont::Medium);
        f.chipHeight = std::ceil(QFontMetricsF(f.chip).height());
        f.estimate = KavoriFont::ui(12, QFont::Normal);
        f.estimateHeight = std::ceil(QFontMetricsF(f.estimate).height());
        return f;
    }();
    return fonts;
}

const QFont& titleFont(bool completed)
{
    return rowFonts().title[completed ? 1 : 0];
}

const QFont& chipFont()
{
    return rowFonts().chip;
}

const QFont& estimateFont()
{
    return rowFonts().estimate;
}

// Wraps text into at most two lines at width; a longer text ends the second line in an ellipsis.
QStringList wrapTwoLines(const QString& text, const QFont& font, qreal width)
{
    if (text.isEmpty() || width <= 0)
        return { text };
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == 1) {
            // The second line takes everything left, cut to fit.
            const QString rest = text.mid(line.textStart()).simplified();
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    const auto m = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(
        m(a.redF(), b.redF()), m(a.greenF(), b.greenF()), m(a.blueF(), b.blueF()), m(a.alphaF(), b.alphaF()));
}

} // namespace

std::optional<QString> TaskRowPainter::chipText(const TaskRowContent& content)
{
    if (content.project == u"Inbox")
        return std::nullopt;
    return content.project;
}

std::optional<QString> TaskRowPainter::estimateText(const TaskRowContent& content)
{
    if (!content.estimatedMinutes)
        return std::nullopt;
    return QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(*content.estimatedMinutes));
}

QString TaskRowPainter::startToolTip()
{
    return QCoreApplication::translate("KavoriTaskRow", "Start focus");
}

namespace {

// The trailing group of a row (0 chip, 1 estimate, 2 start) with the sizes of its parts, and the
// width left for the title.
struct RowFrame {
    std::vector<std::pair<int, QSizeF>> trailing;
    qreal trailingWidth = 0;
    qreal titleX = 0;
    qreal titleWidth = 0;
};

// Chip texts are few (one per subject): their widths are kept.
TextWidthCache& chipWidths()
{
    static TextWidthCache cache(1024);
    return cache;
}

// Estimates are few ("25m", "50m"…): their widths are kept.
qreal estimateWidth(const QString& text)
{
    static QHash<QString, qreal> widths;
    if (const auto it = widths.constFind(text); it != widths.constEnd())
        return *it;
    if (widths.size() >= 1024)
        widths.clear();
    return *widths.insert(text, fixedDigitsWidth(estimateFont(), text));
}

RowFrame rowFrame(const TaskRowContent& content, qreal width, bool withStart)
{
    RowFrame f;
    if (const auto chip = TaskRowPainter::chipText(content)) {
        f.trailing.push_back({ 0,
            QSizeF(std::ceil(chipWidths().advance(chipFont(), *chip)) + 2 * chipPadH,
                rowFonts().chipHeight + 2 * chipPadV) });
    }
    if (const auto estimate = TaskRowPainter::estimateText(content))
        f.trailing.push_back({ 1, QSizeF(std::ceil(estimateWidth(*estimate)), rowFonts().estimateHeight) });
    if (withStart)
        f.trailing.push_back({ 2, QSizeF(TaskRowPainter::startSide, TaskRowPainter::startSide) });
    for (const auto& [kind, size] : f.trailing)
        f.trailingWidth += size.width();
    if (!f.trailing.empty())
        f.trailingWidth += trailingSpacing * qreal(f.trailing.size() - 1);
    f.titleX = TaskRowPainter::padH + TaskRowPainter::checkSide + spacing;
    f.titleWidth = std::max<qreal>(
        20, width - TaskRowPainter::padH - f.titleX - (f.trailing.empty() ? 0 : f.trailingWidth + spacing));
    return f;
}

qreal rowHeight(const RowFrame& f, qreal lineHeight, int lines)
{
    qreal inner = std::max({ TaskRowPainter::checkSide, lineHeight * qreal(lines), TaskRowPainter::startSide });
    for (const auto& [kind, size] : f.trailing)
        inner = std::max(inner, size.height());
    return std::max<qreal>(TaskRowPainter::singleLineHeight, std::ceil(inner + 2 * padV));
}

// What a row's height depends on besides the fonts.
struct RowHeightKey {
    QString title;
    QString project;
    QString estimate;
    qreal width = 0;
    bool completed = false;
    bool hasEstimate = false;
    bool operator==(const RowHeightKey&) const = default;
};

size_t qHash(const RowHeightKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.title, key.project, key.estimate, key.width, key.completed, key.hasEstimate);
}

// How many lines wrapTwoLines gives, without laying the text out where its width decides: a
// title narrower than its room is one line, a wider one of more than one character two. Titles are measured once (the
// widths are kept per font); a title within a hair of its room, or holding characters that break or widen lines by
// themselves, is laid out as it is drawn.
int titleLineCount(const QString& text, bool completed, qreal width)
{
    if (text.isEmpty() || width <= 0)
        return 1;
    static TextWidthCache openTitles;
    static TextWidthCache doneTitles;
    const bool plain = std::none_of(text.begin(), text.end(),
        [](QChar c) { return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator; });
    if (plain) {
        // Trailing spaces never start a line of their own.
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        const QFont& font = titleFont(completed);
        const qreal natural
            = (completed ? doneTitles : openTitles).advance(font, end == text.size() ? text : text.left(end));
        if (natural <= width - 1)
            return 1;
        if (natural >= width + 1) {
            // A wider text breaks, unless it is one character (a line holds at least one). Two
            // leading characters below the combining marks are two characters already.
            const auto simple = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x300; };
            if (end >= 2 && simple(text.at(0)) && simple(text.at(1)))
                return 2;
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            if (graphemes.toNextBoundary() < end)
                return 2;
        }
    }
    return int(wrapTwoLines(text, titleFont(completed), width).size());
}

} // namespace

namespace {

// What a row's layout depends on besides the fonts: its texts as shown, done or not, the width,
// the start button and the reading direction.
struct RowLayoutKey {
    QString title;
    QString chip;
    QString estimate;
    qreal width = 0;
    bool hasChip = false;
    bool hasEstimate = false;
    bool completed = false;
    bool withStart = false;
    bool rightToLeft = false;
    bool operator==(const RowLayoutKey&) const = default;
};

size_t qHash(const RowLayoutKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.title, key.chip, key.estimate, key.width, key.hasChip, key.hasEstimate, key.completed,
        key.withStart, key.rightToLeft);
}

} // namespace

TaskRowPainter::Layout TaskRowPainter::layout(const TaskRowContent& content, qreal width, bool withStart)
{
    // Every repaint of a list lays out each row it draws, and wrapping a title means shaping it:
    // a layout is kept for what decides it, so a list repainted (or widened back) lays out only
    // rows it has not drawn at that width before.
    const std::optional<QString> chip = chipText(content);
    const std::optional<QString> estimate = estimateText(content);
    const RowLayoutKey key { content.title, chip.value_or(QString()), estimate.value_or(QString()), width,
        chip.has_value(), estimate.has_value(), content.completed, withStart,
        QGuiApplication::layoutDirection() == Qt::RightToLeft };
    static QHash<RowLayoutKey, Layout> kept;
    if (const auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    if (kept.size() >= 2048)
        kept.clear();
    return *kept.insert(key, laidOut(content, width, withStart));
}

TaskRowPainter::Layout TaskRowPainter::laidOut(const TaskRowContent& content, qreal width, bool withStart)
{
    Layout l;
    const RowFrame f = rowFrame(content, width, withStart);
    l.titleLines = wrapTwoLines(content.title, titleFont(content.completed), f.titleWidth);
    l.lineHeight = rowFonts().titleLineHeight[content.completed ? 1 : 0];
    const qreal titleHeight = l.lineHeight * qreal(l.titleLines.size());
    l.height = rowHeight(f, l.lineHeight, int(l.titleLines.size()));
    const qreal midY = l.height / 2;

    l.check = QRectF(padH, midY - checkSide / 2, checkSide, checkSide);
    l.title = QRectF(f.titleX, midY - titleHeight / 2, f.titleWidth, titleHeight);
    qreal x = width - padH - f.trailingWidth;
    for (const auto& [kind, size] : f.trailing) {
        const QRectF r(x, midY - size.height() / 2, size.width(), size.height());
        if (kind == 0)
            l.chip = r;
        else if (kind == 1)
            l.estimate = r;
        else
            l.start = r;
        x += size.width() + trailingSpacing;
    }
    // Right to left the circle leads on the right and the trailing group sits on the left.
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        const auto mirror = [width](QRectF& r) { r.moveLeft(width - r.right()); };
        mirror(l.check);
        mirror(l.title);
        for (std::optional<QRectF>* r : { &l.chip, &l.estimate, &l.start }) {
            if (*r)
                mirror(**r);
        }
    }
    return l;
}

int TaskRowPainter::height(const TaskRowContent& content, qreal width)
{
    // Lists ask every row's height on each layout pass, and a screen visited again builds its
    // lists afresh: a height is kept for what decides it (the row's texts, done or not, the
    // width; the fonts never change), so rows seen before are not measured again.
    const std::optional<QString> estimate = estimateText(content);
    const RowHeightKey key { content.title, content.project, estimate.value_or(QString()), width, content.completed,
        estimate.has_value() };
    static QHash<RowHeightKey, int> kept;
    if (const auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    const RowFrame f = rowFrame(content, width, true);
    const qreal lineHeight = rowFonts().titleLineHeight[content.completed ? 1 : 0];
    const int measured = int(rowHeight(f, lineHeight, titleLineCount(content.title, content.completed, f.titleWidth)));
    if (kept.size() >= 8192)
        kept.clear();
    kept.insert(key, measured);
    return measured;
}

namespace {

QRectF taskRowInReadingOrder(const QRectF& r, const QRectF& row)
{
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return r;
    return QRectF(row.left() + row.right() - r.right(), r.top(), r.width(), r.height());
}

} // namespace

QRectF TaskRowPainter::checkRect(const QRectF& row)
{
    return taskRowInReadingOrder(
        QRectF(row.left() + padH, row.top() + (row.height() - checkSide) / 2, checkSide, checkSide), row);
}

QRectF TaskRowPainter::startRect(const QRectF& row)
{
    return taskRowInReadingOrder(
        QRectF(row.right() - padH - startSide, row.top() + (row.height() - startSide) / 2, startSide, startSide), row);
}

TaskRowPainter::Part TaskRowPainter::partAt(const QRectF& row, const QPointF& at, bool completed)
{
    const QPointF fromCentre = at - checkRect(row).center();
    if (QPointF::dotProduct(fromCentre, fromCentre) <= checkSide * checkSide / 4)
        return Part::check;
    if (!completed && startRect(row).contains(at))
        return Part::start;
    return Part::row;
}

namespace {

QColor checkStroke(bool done, const QColor& accent, ColorScheme scheme, qreal hover)
{
    return done ? accent
                : mix(withOpacity(kavoriInkSoft(scheme), 0.45), withOpacity(accent, 0.7), std::clamp(hover, 0.0, 1.0));
}

void drawRing(QPainter& p, const QRectF& box, const QColor& stroke)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(stroke, ring, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    p.restore();
}

// The disc grows in from 0.4 of its size while it fades in; the checkmark from nothing.
void drawDone(QPainter& p, const QRectF& box, qreal doneProgress, const QColor& accent, ColorScheme scheme)
{
    const qreal progress = std::clamp(doneProgress, 0.0, 1.2);
    if (progress <= 0.001)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(p.opacity() * std::clamp(progress, 0.0, 1.0));
    const qreal discScale = 0.4 + 0.6 * progress;
    QRectF disc(0, 0, box.width() * discScale, box.height() * discScale);
    disc.moveCenter(box.center());
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(disc);
    // A bold tick about the size of a 10-point glyph, drawn as a path so it stays crisp.
    const qreal mark = 9 * progress;
    const QPointF c = box.center();
    QPainterPath tick;
    tick.moveTo(c + QPointF(-0.42, 0.02) * mark);
    tick.lineTo(c + QPointF(-0.12, 0.32) * mark);
    tick.lineTo(c + QPointF(0.45, -0.30) * mark);
    p.setPen(QPen(onAccent(scheme), 1.9 * std::min(progress, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.restore();
}

// Every row of a long list draws its circle on each repaint, and stroking the ring is the
// costliest part of a row. The ring is drawn once per colour, device scale and sub-pixel place,
// then copied onto whole device pixels: the same pixels as stroking it there. A painter that
// turns or scales unevenly, fades or blends otherwise strokes it directly.
void paintRing(QPainter& p, const QRectF& box, const QColor& stroke)
{
    const QTransform device = p.deviceTransform();
    const qreal dpr = device.m11();
    if (device.type() > QTransform::TxScale || device.m22() != dpr || dpr <= 0 || p.opacity() != 1
        || p.compositionMode() != QPainter::CompositionMode_SourceOver) {
        drawRing(p, box, stroke);
        return;
    }
    const QPointF at = device.map(box.topLeft());
    const QPointF whole(std::floor(at.x()), std::floor(at.y()));
    const QPointF subPixel = at - whole;
    // What tells two drawings apart: the colour, the device scale, the size and the sub-pixel place.
    const QString key = QStringLiteral("kavori-ring-%1-%2-%3-%4-%5-%6")
                            .arg(stroke.rgba(), 0, 16)
                            .arg(dpr)
                            .arg(box.width())
                            .arg(box.height())
                            .arg(subPixel.x())
                            .arg(subPixel.y());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        // A device pixel of room on each side for the antialiased edge.
        pixmap = QPixmap(QSize(int(std::ceil(box.width() * dpr)) + 3, int(std::ceil(box.height() * dpr)) + 3));
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        {
            QPainter q(&pixmap);
            drawRing(q, QRectF((QPointF(1, 1) + subPixel) / dpr, box.size()), stroke);
        }
        QPixmapCache::insert(key, pixmap);
    }
    p.drawPixmap(device.inverted().map(whole - QPointF(1, 1)), pixmap);
}

} // namespace

void TaskRowPainter::drawCheck(QPainter& p, const QRectF& box, bool done, qreal doneProgress, const QColor& accent,
    ColorScheme scheme, qreal hover)
{
    drawRing(p, box, checkStroke(done, accent, scheme, hover));
    drawDone(p, box, doneProgress, accent, scheme);
}

void TaskRowPainter::paintCheck(QPainter& p, const QRectF& box, bool done, qreal doneProgress, const QColor& accent,
    ColorScheme scheme, qreal hover)
{
    paintRing(p, box, checkStroke(done, accent, scheme, hover));
    drawDone(p, box, doneProgress, accent, scheme);
}

void TaskRowPainter::drawChip(QPainter& p, const QRectF& chip, const QString& text, ColorScheme scheme)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(painting::capsule(chip), kavoriContainerHigh(scheme));
    p.setFont(chipFont());
    p.setPen(kavoriInkSoft(scheme));
    p.drawText(chip, Qt::AlignCenter | Qt::TextSingleLine, text);
    p.restore();
}

void TaskRowPainter::paintChip(QPainter& p, const QRectF& chip, const QString& text, ColorScheme scheme)
{
    // Every repainted row shapes its subject's name again, and a list shows few subjects. The
    // chip is drawn once per text, colours, device scale and sub-pixel place, then copied onto
    // whole device pixels. Its inside is opaque, so the name blends onto the same colour as drawn
    // in place, and its edge is the same coverage blended over what lies beneath: the same
    // pixels. A painter that turns or scales unevenly, fades or blends otherwise draws it in place.
    if (!painting::copiesWholePixels(p)) {
        drawChip(p, chip, text, scheme);
        return;
    }
    const QTransform device = p.deviceTransform();
    const qreal dpr = device.m11();
    const QPointF at = device.map(chip.topLeft());
    const QPointF whole(std::floor(at.x()), std::floor(at.y()));
    const QPointF subPixel = at - whole;
    // The reading direction orders a name mixing directions or ending in punctuation.
    const QString key = QStringLiteral("kavori-chip-%1-%2-%3-%4-%5-%6-%7-%8-%9")
                            .arg(int(p.layoutDirection()))
                            .arg(kavoriContainerHigh(scheme).rgba(), 0, 16)
                            .arg(kavoriInkSoft(scheme).rgba(), 0, 16)
                            .arg(dpr)
                            .arg(chip.width())
                            .arg(chip.height())
                            .arg(subPixel.x())
                            .arg(subPixel.y())
                            .arg(text);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        // A device pixel of room on each side for the antialiased edge.
        pixmap = QPixmap(QSize(int(std::ceil(chip.width() * dpr)) + 3, int(std::ceil(chip.height() * dpr)) + 3));
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        {
            QPainter q(&pixmap);
            q.setLayoutDirection(p.layoutDirection());
            drawChip(q, QRectF((QPointF(1, 1) + subPixel) / dpr, chip.size()), text, scheme);
        }
        QPixmapCache::insert(key, pixmap);
    }
    p.drawPixmap(device.inverted().map(whole - QPointF(1, 1)), pixmap);
}

void TaskRowPainter::paintContent(QPainter& p, const QPointF& origin, const Layout& l, const TaskRowContent& content,
    ColorScheme scheme, const std::optional<QColor>& ground)
{
    p.save();
    p.translate(origin);
    // Data text is drawn as it is: never read as markup.
    p.setFont(titleFont(content.completed));
    p.setPen(content.completed ? kavoriInkSoft(scheme) : kavoriInk(scheme));
    constexpr int titleFlags = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine;
    QList<painting::TextLine> lines;
    for (int i = 0; i < l.titleLines.size(); ++i)
        lines.push_back({ QRectF(l.title.left(), l.title.top() + i * l.lineHeight, l.title.width(), l.lineHeight),
            l.titleLines[i] });
    // On a known ground the lines are copied from one picture (a line's ink may reach into the
    // next one's room). Each line is given its own advance from its leading edge, where its glyphs
    // stand in the whole line too (a line wider than its room overflows on its trailing side either
    // way): the picture holds the text, not the room beside it, and serves any row width.
    std::optional<QRectF> area;
    if (ground) {
        static TextWidthCache lineWidths[2];
        // The leading edge is the right one only for a painter set right to left (not for "auto").
        const bool rightToLeft = p.layoutDirection() == Qt::RightToLeft;
        for (painting::TextLine& line : lines) {
            const qreal advance = std::ceil(lineWidths[content.completed ? 1 : 0].advance(p.font(), line.text));
            line.rect = QRectF(rightToLeft ? line.rect.right() - advance : line.rect.left(), line.rect.top(), advance,
                line.rect.height());
            const QRectF inked = line.rect.adjusted(-titleInkMargin, -titleInkMargin, titleInkMargin, titleInkMargin);
            area = area ? area->united(inked) : inked;
        }
        // Clear of every other part of the row, which the picture's ground would cover.
        if (area
            && ((l.chip && l.chip->intersects(*area)) || (l.estimate && l.estimate->intersects(*area))
                || (l.start && l.start->intersects(*area)) || l.check.intersects(*area)))
            area.reset();
    }
    if (area) {
        painting::paintTextOnGround(p, *area, lines, titleFlags, *ground);
    } else {
        for (int i = 0; i < l.titleLines.size(); ++i) {
            const QRectF line(l.title.left(), l.title.top() + i * l.lineHeight, l.title.width(), l.lineHeight);
            p.drawText(line, titleFlags, l.titleLines[i]);
        }
    }
    if (l.chip) {
        p.setRenderHint(QPainter::Antialiasing);
        paintChip(p, *l.chip, chipText(content).value_or(QString()), scheme);
    }
    if (l.estimate) {
        p.setFont(estimateFont());
        p.setPen(kavoriInkSoft(scheme));
        drawFixedDigits(p, *l.estimate, Qt::AlignLeft | Qt::AlignVCenter, estimateText(content).value_or(QString()));
    }
    p.restore();
}

void TaskRowPainter::paint(QPainter& p, const QRectF& row, const TaskRowContent& content, const QColor& accent,
    const State& state, ColorScheme scheme)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF band = row.adjusted(0, 0, 0, state.divider ? -1 : 0);
    painting::paintRowHighlight(p, band, 8, state.selected, state.hover, scheme);
    if (state.focused) {
        p.setPen(QPen(withOpacity(accent, 0.55), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(painting::roundedRect(band.adjusted(0.75, 0.75, -0.75, -0.75), 8));
    }
    const qreal reveal = content.completed ? 0 : std::clamp(state.startReveal, 0.0, 1.0);
    // While the start button fades, the chip and estimate stand where it leaves room for them.
    const bool start = reveal > 0;
    Layout l = layout(content, row.width(), start);
    if (start && reveal < 1) {
        // The chip and the estimate move aside with the fade rather than jump.
        const qreal aside = (1 - reveal) * (startSide + trailingSpacing)
            * (QGuiApplication::layoutDirection() == Qt::RightToLeft ? -1 : 1);
        for (std::optional<QRectF>* r : { &l.chip, &l.estimate }) {
            if (*r)
                (*r)->translate(aside, 0);
        }
    }
    // The content is centred in the row, whatever height the list gave it.
    const QPointF origin(row.left(), row.top() + (band.height() - l.height) / 2);
    const qreal doneProgress = state.done.value_or(content.completed ? 1 : 0);
    paintCheck(p, l.check.translated(origin), content.completed, doneProgress, accent, scheme, state.checkHover);
    // Only a plain row is its ground's colour around the title: no wash, no focus ring.
    const bool plain = state.ground && !state.selected && state.hover <= 0 && !state.focused
        && band.contains(l.title.translated(origin).adjusted(
            -titleInkMargin - 1, -titleInkMargin - 1, titleInkMargin + 1, titleInkMargin + 1));
    paintContent(p, origin, l, content, scheme, plain ? state.ground : std::nullopt);
    if (start && l.start) {
        // The icon button's look: a wash of ink under the pointer, the symbol soft until then.
        const QRectF r = l.start->translated(origin);
        const qreal lit = std::clamp(state.startHover, 0.0, 1.0);
        p.save();
        p.setOpacity(p.opacity() * reveal);
        if (lit > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) * lit));
            p.drawEllipse(r);
        }
        icons::paint(p, r.adjusted(7, 7, -7, -7), QStringLiteral("play.fill"),
            mix(kavoriInkSoft(scheme), kavoriInk(scheme), lit));
        p.restore();
    }
    if (state.divider)
        p.fillRect(
            taskRowInReadingOrder(QRectF(row.left() + textInset, row.bottom() - 1, row.width() - textInset, 1), row),
            kavoriOutline(scheme));
    p.restore();
}

} // namespace kavori
