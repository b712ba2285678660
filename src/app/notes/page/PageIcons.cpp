#include "app/notes/page/PageIcons.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPageResources()
{
    Q_INIT_RESOURCE(kavori_page);
}

namespace kavori {

void ensurePageIcons()
{
    static const bool done = (initPageResources(), true);
    Q_UNUSED(done);
}

} // namespace kavori
