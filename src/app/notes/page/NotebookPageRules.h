#pragma once

#include "core/notes/Notebook.h"

#include <QString>
#include <optional>
#include <vector>

// The rules of the notebook page view, its split view and its text-box editor, kept apart from
// the widgets so they can be checked without painting.
namespace kavori::notebookPageRules {

// The page shown for a raw index: held inside the notebook's pages (0 for an empty list).
qint64 clampedPageIndex(qint64 index, qint64 pageCount);

// Page zoom: 0.75…2.0 in steps of 0.15, rounded to hundredths (halves away from zero).
inline constexpr double minZoom = 0.75;
inline constexpr double maxZoom = 2.0;
double zoomedOut(double zoom);
double zoomedIn(double zoom);
bool canZoomOut(double zoom);
bool canZoomIn(double zoom);
// "100%", "115%"…
QString zoomLabel(double zoom);
// Above this zoom the page scrolls sideways as well.
bool scrollsHorizontally(double zoom);
// Widest page at this zoom: 680 points alone, 560 beside the split view's second notebook.
double maxCanvasWidth(double zoom, bool split);

// The page shown after deleting page `index` of `pageCount` pages.
qint64 indexAfterDelete(qint64 index, qint64 pageCount);

// Appends a list line at the end of the text: the prefix alone, after a line break when the
// text does not already end in one.
QString appendListLine(const QString& text, const QString& prefix);

// What stops the arrow keys and the page buttons from turning pages.
struct PageTurnLock {
    bool addingBox = false;
    bool presenting = false;
    bool editingTableCell = false;
    bool editingBox = false;
    bool sheetOpen = false; // study help, history or share
    bool isOn() const { return addingBox || presenting || editingTableCell || editingBox || sheetOpen; }
};

// The notebook a fresh split view shows: the first other notebook, else the open one.
QString firstSplitNotebookID(const std::vector<Notebook>& notebooks, const QString& openID);
// The notebook of the second pane: the chosen one, else the first other one, else the open one;
// none when none of them exists.
std::optional<size_t> splitNotebookIndex(
    const std::vector<Notebook>& notebooks, const std::optional<QString>& splitID, const QString& openID);

} // namespace kavori::notebookPageRules
