#include "page/PagePalette.h"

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

} // namespace kavori::pagePalette
