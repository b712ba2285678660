/*
 * Creates blank notebook pages and works out a page's width-to-height ratio.
 */
#include "NotePage.h"

#include "core/kit/Uuid.h"

#include <cmath>

namespace kavori {

NotePage NotePage::defaultPage()
{
    NotePage page;
    page.id = newUuidText();
    page.templateName = QStringLiteral("ruled");
    page.paper = QStringLiteral("cream");
    return page;
}

double NotePage::widthToHeightRatio() const
{
    if (aspect && std::isfinite(*aspect) && *aspect >= 0.2 && *aspect <= 5)
        return 1.0 / *aspect;
    double base = 0.707;
    if (format == QLatin1String("landscape"))
        base = 1.6;
    else if (format == QLatin1String("square"))
        base = 1.0;
    else if (format == QLatin1String("phone"))
        base = 0.6;
    // A larger extent makes the page taller: landscape with extent 2 gives 1.6 / 2 = 0.8. The cap
    // at 8 keeps even an infinite extent from bringing the ratio to 0.
    if (extent && *extent > 1) // NaN fails the comparison and keeps the base ratio
        return base / std::min(*extent, 8.0);
    return base;
}

} // namespace kavori
