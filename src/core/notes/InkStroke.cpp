/*
 * Builds strokes with the width clamped, so 0.2 becomes 0.05 and 0 becomes 0.001; the other values
 * are moved in unchanged.
 */
#include "InkStroke.h"

#include "core/kit/Numbers.h"

namespace kavori {

double InkStroke::clampedWidth(double width)
{
    return numbers::clamped(width, 0.001, 0.05);
}

InkStroke InkStroke::make(
    QString id, QString tool, QString color, double width, std::optional<QString> nib, InkPoints points)
{
    return { std::move(id), std::move(tool), std::move(color), clampedWidth(width), std::move(nib), std::move(points) };
}

} // namespace kavori
