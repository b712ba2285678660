/*
 * Answers each colour request with fixed values picked by paper name or slate flag, keeping no
 * state. Functions that take a name decide through isSlatePaper(); page objects receive that
 * decision as a flag. Some values are written out twice and have to be changed together:
 * objectInk() repeats inkColor(), and objectAccent() repeats accentColor().
 */
#include "app/notes/page/PagePalette.h"

#include "app/ui/Colors.h"

namespace kavori::pagePalette {

bool isSlatePaper(const QString& paper)
{
    return paper == QLatin1String("slate");
}

QColor paperFill(const QString& paper)
{
    if (isSlatePaper(paper))
        return QColor::fromRgbF(0.12f, 0.12f, 0.12f);
    if (paper == QLatin1String("white"))
        return QColor(255, 255, 255);
    // Empty and unknown names end here, and so does "White", since the comparison respects case.
    return QColor::fromRgbF(0.98f, 0.96f, 0.91f);
}

QColor inkColor(const QString& paper)
{
    return isSlatePaper(paper) ? QColor(242, 239, 233) : QColor(44, 42, 40);
}

QColor lineColor(const QString& paper)
{
    if (isSlatePaper(paper))
        return QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.1f);
    QColor grey(148, 143, 136);
    grey.setAlphaF(0.24f);
    return grey;
}

// The light papers' accent red at 24 percent. It takes no paper, so the line has this colour on
// slate too.
QColor marginLineColor()
{
    QColor margin(184, 59, 44);
    margin.setAlphaF(0.24f);
    return margin;
}

QColor accentColor(const QString& paper)
{
    return isSlatePaper(paper) ? QColor(230, 106, 80) : QColor(184, 59, 44);
}

namespace {

QColor rgba(int r, int g, int b, qreal opacity)
{
    return withOpacity(QColor(r, g, b), opacity);
}

QColor white(qreal opacity)
{
    return rgba(255, 255, 255, opacity);
}

} // namespace

QColor audioBadgeFill(const QString& paper)
{
    // A faint white lightens the dark paper, while light papers are tinted with their own accent.
    return isSlatePaper(paper) ? white(0.08) : rgba(184, 59, 44, 0.08);
}

QColor audioBadgeOutline(const QString& paper)
{
    return isSlatePaper(paper) ? rgba(230, 106, 80, 0.35) : rgba(184, 59, 44, 0.25);
}

QColor objectInk(bool slate)
{
    return slate ? QColor(242, 239, 233) : QColor(44, 42, 40);
}

QColor objectAccent(bool slate)
{
    return slate ? QColor(230, 106, 80) : QColor(184, 59, 44);
}

QColor textBoxFill(bool slate)
{
    // At 6 percent the white barely lifts slate; at 75 percent it covers most of what lies beneath
    // on light paper.
    return white(slate ? 0.06 : 0.75);
}

QColor tableHeaderFill(bool slate)
{
    return slate ? white(0.09) : rgba(235, 230, 221, 0.75);
}

QColor tableCellFill(bool slate)
{
    return slate ? white(0.04) : rgba(253, 252, 248, 0.92);
}

QColor tableGrid(bool slate)
{
    return slate ? white(0.16) : QColor(216, 209, 197);
}

// Opaque on both papers, unlike tableCellFill(), so nothing beneath shows through.
QColor tableDeleteBacking(bool slate)
{
    return slate ? QColor::fromRgbF(0.18f, 0.18f, 0.18f) : QColor(253, 252, 248);
}

QColor livingSoft(bool slate)
{
    return slate ? QColor(181, 176, 166) : QColor(107, 103, 98);
}

QColor livingBadgeFill(bool slate)
{
    // Derived from objectAccent(), so a changed accent carries over to the badge.
    QColor accent = objectAccent(slate);
    accent.setAlphaF(slate ? 0.18f : 0.10f);
    return accent;
}

QColor livingCardFill(bool slate)
{
    return slate ? white(0.06) : QColor(253, 252, 248);
}

QColor livingTrack(bool slate)
{
    return slate ? white(0.12) : QColor(235, 230, 221);
}

QColor livingBorder(bool slate)
{
    return slate ? white(0.14) : QColor(228, 223, 213);
}

// Holds the same colours as paperFill() separately: a change there does not reach the PDF unless
// it is made here as well.
QColor pdfSheetFill(const QString& paper)
{
    if (isSlatePaper(paper))
        return QColor::fromRgbF(0.12f, 0.12f, 0.12f);
    if (paper == QLatin1String("white"))
        return QColor::fromRgbF(1, 1, 1);
    return QColor::fromRgbF(0.98f, 0.96f, 0.91f);
}

QColor pdfLineColor(const QString& paper)
{
    return isSlatePaper(paper) ? QColor::fromRgbF(1, 1, 1, 0.12f) : QColor::fromRgbF(0.58f, 0.56f, 0.53f, 0.25f);
}

QColor pdfMarginColor()
{
    return QColor::fromRgbF(0.72f, 0.23f, 0.17f, 0.25f);
}

QColor pdfTextColor(const QString& paper)
{
    return isSlatePaper(paper) ? QColor::fromRgbF(0.94f, 0.94f, 0.94f) : pdfFallbackInk();
}

QColor pdfFallbackInk()
{
    return QColor::fromRgbF(0.17f, 0.16f, 0.15f);
}

} // namespace kavori::pagePalette
