/*
 * Small calculations for page turning, zoom, list lines and the split view's choice of notebook,
 * each working from its arguments alone. Zoom steps are rounded first and clamped after.
 */
#include "app/notes/page/NotebookPageRules.h"

#include "core/kit/Digits.h"

#include <algorithm>
#include <cmath>

namespace kavori::notebookPageRules {

qint64 clampedPageIndex(qint64 index, qint64 pageCount)
{
    return std::min(std::max<qint64>(index, 0), std::max<qint64>(pageCount - 1, 0));
}

namespace {
// Rounds to hundredths; std::round takes halves away from zero.
double hundredths(double value)
{
    return std::round(value * 100) / 100;
}
} // namespace

double zoomedOut(double zoom)
{
    return std::max(hundredths(zoom - 0.15), minZoom);
}

double zoomedIn(double zoom)
{
    return std::min(hundredths(zoom + 0.15), maxZoom);
}

bool canZoomOut(double zoom)
{
    // The limit lies a hundredth inside the real one, so an inexact double near 0.75 counts as the
    // end. Stepping out from 1.0 gives 0.85, then 0.70 raised to 0.75, where this turns false.
    return zoom > 0.76;
}

bool canZoomIn(double zoom)
{
    return zoom < 1.99;
}

QString zoomLabel(double zoom)
{
    return text::shownPercent(qint64(std::round(zoom * 100)));
}

bool scrollsHorizontally(double zoom)
{
    return zoom > 1.01;
}

double maxCanvasWidth(double zoom, bool split)
{
    return zoom * (split ? 560 : 680);
}

qint64 indexAfterDelete(qint64 index, qint64 pageCount)
{
    // pageCount is the count before the delete, so the last index left is pageCount - 2: of 5
    // pages, deleting index 4 shows 3, deleting 1 shows the page that moved into its place.
    return std::min(index, std::max<qint64>(pageCount - 2, 0));
}

QString appendListLine(const QString& text, const QString& prefix)
{
    if (text.isEmpty())
        return prefix;
    if (text.endsWith(u'\n'))
        return text + prefix;
    return text + u'\n' + prefix;
}

QString firstSplitNotebookID(const std::vector<Notebook>& notebooks, const QString& openID)
{
    for (const Notebook& n : notebooks) {
        if (n.id != openID)
            return n.id;
    }
    return openID;
}

std::optional<size_t> splitNotebookIndex(
    const std::vector<Notebook>& notebooks, const std::optional<QString>& splitID, const QString& openID)
{
    // A chosen notebook that is gone falls through to the same choice as none chosen.
    if (splitID) {
        for (size_t i = 0; i < notebooks.size(); ++i) {
            if (notebooks[i].id == *splitID)
                return i;
        }
    }
    for (size_t i = 0; i < notebooks.size(); ++i) {
        if (notebooks[i].id != openID)
            return i;
    }
    for (size_t i = 0; i < notebooks.size(); ++i) {
        if (notebooks[i].id == openID)
            return i;
    }
    return std::nullopt;
}

} // namespace kavori::notebookPageRules
