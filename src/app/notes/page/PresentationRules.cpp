/*
 * Turns a raw page index and a page count into the page shown, the target of a step, the button
 * states and the label, all by way of shownIndex so that they agree.
 */
#include "app/notes/page/PresentationRules.h"

#include "core/kit/Digits.h"

#include <QCoreApplication>
#include <algorithm>

namespace kavori::presentation {

int shownIndex(int pageIndex, int count)
{
    if (count <= 0)
        return 0;
    return std::min(std::max(pageIndex, 0), count - 1);
}

int stepTarget(int pageIndex, int count, int delta)
{
    // Added in 64 bits, so a large delta can't overflow before the clamp.
    const qint64 target = qint64(shownIndex(pageIndex, count)) + delta;
    return int(std::min<qint64>(std::max<qint64>(target, 0), std::max(count - 1, 0)));
}

bool canStepBack(int pageIndex, int count)
{
    return count > 0 && shownIndex(pageIndex, count) > 0;
}

bool canStepForward(int pageIndex, int count)
{
    // Needs no check for an empty notebook: 0 < -1 is false.
    return shownIndex(pageIndex, count) < count - 1;
}

QString pageLabel(int pageIndex, int count)
{
    // Uses the overlay's translation context, since this is a free function without tr().
    return QCoreApplication::translate("kavori::PresentPageOverlay", "Page %1 of %2")
        .arg(text::shownNumber(shownIndex(pageIndex, count) + 1), text::shownNumber(count));
}

} // namespace kavori::presentation
