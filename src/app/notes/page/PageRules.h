#pragma once

#include "core/notes/NoteLive.h"
#include "core/notes/NotePage.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

// The rules of drawing one notebook page and its objects, kept apart from the widgets so they
// can be checked without painting. Sizes are layout points; positions on a page are fractions.
namespace kavori::pageRules {

// The largest rectangle of the given width-to-height ratio that fits in `space`, centred
// horizontally and anchored at the top.
QRectF fittedPageRect(const QRectF& space, double widthToHeightRatio);

// --- templates on a W × H page --------------------------------------------------------------

// "ruled": y = 68 + 28k while y < H − 20.
std::vector<double> ruledLineYs(double height);
inline constexpr double ruledMarginX = 36;
// "grid" and "dotted": 24, 48, … while below the limit.
std::vector<double> gridSteps(double limit);

// --- strokes ---------------------------------------------------------------------------------

// Line width of one italic-nib segment from a to b (points on the page).
double italicSegmentWidth(double baseWidth, QPointF a, QPointF b);
// Line width of a polyline stroke.
double polylineWidth(double baseWidth);
inline constexpr double highlighterOpacity = 0.32;

// --- where the layers start ----------------------------------------------------------------

bool showsTitle(const NotePage& page);
double livingCardTop(const NotePage& page);
double typedTextTop(const NotePage& page);
double textBoxWidth(double pageWidth, double boxWidthFraction);
double tableWidth(double pageWidth, double tableWidthFraction);

// --- text boxes --------------------------------------------------------------------------------

enum class LineKind { bullet, numbered, plain };
struct ParsedLine {
    LineKind kind = LineKind::plain;
    QString label; // numbered lines only: the number and "."
    QString text;
    bool operator==(const ParsedLine&) const = default;
};
// One displayed line per line feed: "• " and "- " start bullets, one to three numeric
// characters before the first ". " start a numbered line, anything else is plain.
std::vector<ParsedLine> parsedLines(const QString& text);

// Where a text box lands after a drag of (dx, dy) points from (x, y): the top-left corner held
// in 0.02…0.85 across and 0.02…0.90 down; a page side of 0 counts as 1.
QPointF textBoxDragEnd(double x, double y, double dx, double dy, QSizeF pageSize);
inline constexpr double dragThreshold = 4;

// --- the living card ------------------------------------------------------------------------

enum class LivingKind { today, week, session };
struct LivingFigures {
    LivingKind kind = LivingKind::today;
    qint64 minutes = 0;
    qint64 goal = 45;
    double ratio = 0;
    QString percentText;
    QString badgeSymbol;
    QString badgeLabel;
    bool operator==(const LivingFigures&) const = default;
};
LivingFigures livingFigures(const NoteLive& live);
// The card's own title line, unless it is empty or repeats the page title.
std::optional<QString> livingCardTitle(const NoteLive& live, const std::optional<QString>& pageTitle);
// Width of the accent capsule on a bar of the given width: never under 6 points.
double progressFillWidth(double ratio, double barWidth);

} // namespace kavori::pageRules
