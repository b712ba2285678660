#pragma once

#include <QString>

// The page arithmetic of the presentation, without widgets. The bound page index may hold any
// integer; what is shown is that index held inside the pages.
namespace kavori::presentation {

// pageIndex clamped to 0 … count − 1; 0 without pages.
int shownIndex(int pageIndex, int count);
// The index a step writes: from the shown page, by delta, held inside the pages (no wrap).
int stepTarget(int pageIndex, int count, int delta);
bool canStepBack(int pageIndex, int count);
bool canStepForward(int pageIndex, int count);
// "Page 3 of 7".
QString pageLabel(int pageIndex, int count);

} // namespace kavori::presentation
