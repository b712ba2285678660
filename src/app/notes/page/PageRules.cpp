/*
 * Works out the measurements and texts of a notebook page from its arguments alone, keeping no
 * state: where the sheet and its template marks lie, how wide strokes and objects are, how typed
 * text splits into list lines, and what the living card says. Several functions put a floor or a
 * cap on their result, so odd stored values still give something that can be drawn. For the card,
 * livingFigures() supplies the ratio that progressFillWidth() turns into the bar.
 */
#include "app/notes/page/PageRules.h"

#include "core/kit/Digits.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavori::pageRules {

QRectF fittedPageRect(const QRectF& space, double widthToHeightRatio)
{
    // A zero, negative, infinite or NaN ratio becomes a square, which keeps the division below
    // defined.
    const double ratio = widthToHeightRatio > 0 && std::isfinite(widthToHeightRatio) ? widthToHeightRatio : 1.0;
    if (space.width() <= 0 || space.height() <= 0)
        return QRectF(space.topLeft(), QSizeF(0, 0));
    // Full width is tried first. In a space of 1000 by 600 a ratio of 0.75 gives a height of 1333,
    // too tall, so the page becomes 450 by 600 with 275 free on each side. It stays at the top.
    double w = space.width();
    double h = w / ratio;
    if (h > space.height()) {
        h = space.height();
        w = h * ratio;
    }
    return QRectF(space.left() + (space.width() - w) / 2, space.top(), w, h);
}

std::vector<double> ruledLineYs(double height)
{
    std::vector<double> ys;
    // A height of 200 gives 68, 96, 124 and 152; 180 is no longer below 200 - 20. Heights up to 88
    // give no lines.
    for (double y = 68; y < height - 20; y += 28)
        ys.push_back(y);
    return ys;
}

std::vector<double> gridSteps(double limit)
{
    std::vector<double> steps;
    for (double v = 24; v < limit; v += 24)
        steps.push_back(v);
    return steps;
}

double italicSegmentWidth(double baseWidth, QPointF a, QPointF b)
{
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    // Strokes along the 45 degree diagonal are thinnest and those across it widest: a base of 4
    // gives 1.4 and 4.8, and about 3.8 for a horizontal one.
    return std::max(baseWidth * (std::abs(std::sin(angle - std::numbers::pi / 4)) * 0.85 + 0.35), 1.0);
}

double polylineWidth(double baseWidth)
{
    return std::max(baseWidth, 1.2);
}

bool showsTitle(const NotePage& page)
{
    return page.title && !page.title->isEmpty();
}

double livingCardTop(const NotePage& page)
{
    return showsTitle(page) ? 66 : 28;
}

double typedTextTop(const NotePage& page)
{
    // A live record decides before the title does, so text starts at 232 with or without one.
    if (page.live)
        return 232;
    return showsTitle(page) ? 68 : 32;
}

double textBoxWidth(double pageWidth, double boxWidthFraction)
{
    return std::max(pageWidth * boxWidthFraction, 180.0);
}

double tableWidth(double pageWidth, double tableWidthFraction)
{
    return std::max(pageWidth * tableWidthFraction, 220.0);
}

namespace {

// The text split into user-perceived characters.
QStringList graphemes(const QString& text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (true) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            break;
        if (next > start)
            out.push_back(text.mid(start, next - start));
        start = next;
    }
    return out;
}

// A character with a numeric value of any kind: digits of every script, fractions, Roman numerals.
bool isNumericCharacter(const QString& grapheme)
{
    const QList<uint> points = grapheme.toUcs4();
    if (points.isEmpty())
        return false;
    // Only the first code point counts, so a digit followed by combining marks is still numeric.
    switch (QChar::category(char32_t(points.front()))) {
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

ParsedLine parseLine(const QString& line)
{
    if (line.startsWith(u"• ") || line.startsWith(u"- "))
        return { LineKind::bullet, {}, line.mid(2) };
    const qsizetype dot = line.indexOf(u". ");
    // "12. Milk" becomes the label "12." and the text "Milk", while "No. 5" and "1234. x" stay
    // plain. A line starting with ". " is excluded here, since its empty label would pass the
    // all_of test.
    if (dot > 0) {
        const QStringList label = graphemes(line.left(dot));
        if (label.size() <= 3 && std::all_of(label.begin(), label.end(), isNumericCharacter))
            return { LineKind::numbered, line.left(dot) + u'.', line.mid(dot + 2) };
    }
    return { LineKind::plain, {}, line };
}

} // namespace

std::vector<ParsedLine> parsedLines(const QString& text)
{
    std::vector<ParsedLine> lines;
    // Empty lines are kept as plain ones, so line positions match the text.
    for (const QString& line : text.split(u'\n'))
        lines.push_back(parseLine(line));
    return lines;
}

QPointF textBoxDragEnd(double x, double y, double dx, double dy, QSizeF pageSize)
{
    const double w = std::max(pageSize.width(), 1.0);
    const double h = std::max(pageSize.height(), 1.0);
    // Positions are fractions of the page and the drag is in page units: x at 0.5 dragged by 100
    // on a width of 400 gives 0.75, and by 200 stops at 0.85.
    return { std::min(std::max(x + dx / w, 0.02), 0.85), std::min(std::max(y + dy / h, 0.02), 0.90) };
}

LivingFigures livingFigures(const NoteLive& live)
{
    LivingFigures f;
    const QString type = live.type.toLower();
    if (type == QLatin1String("week")) {
        f.kind = LivingKind::week;
        f.badgeSymbol = QStringLiteral("calendar");
        f.badgeLabel = QCoreApplication::translate("PageRules", "THIS WEEK");
    } else if (type == QLatin1String("session")) {
        f.kind = LivingKind::session;
        f.badgeSymbol = QStringLiteral("timer");
        f.badgeLabel = QCoreApplication::translate("PageRules", "FOCUS SESSION");
    } else {
        f.badgeSymbol = QStringLiteral("sun.max");
        f.badgeLabel = QCoreApplication::translate("PageRules", "TODAY");
    }
    // A missing goal counts as 45, but a stored one of 0 or less becomes 1, so the ratio can be
    // divided. 60 of 45 minutes keeps a ratio of 1.33 while the percentage stops at 100.
    f.minutes = live.minutes ? std::max<qint64>(*live.minutes, 0) : 0;
    f.goal = live.goal ? std::max<qint64>(*live.goal, 1) : 45;
    f.ratio = double(f.minutes) / double(f.goal);
    // std::round rounds halves away from zero.
    f.percentText = text::shownPercent(qint64(std::round(std::min(f.ratio, 1.0) * 100)));
    return f;
}

std::optional<QString> livingCardTitle(const NoteLive& live, const std::optional<QString>& pageTitle)
{
    // A title equal to the page's own is dropped, so it is not shown twice.
    if (!live.title || live.title->isEmpty() || live.title == pageTitle)
        return std::nullopt;
    return live.title;
}

double progressFillWidth(double ratio, double barWidth)
{
    // On a bar 200 wide, 0.5 fills 100, 1.5 fills 200 and 0 still fills 6.
    const double width = ratio < 1 ? barWidth * ratio : barWidth;
    return std::max(width, 6.0);
}

} // namespace kavori::pageRules
