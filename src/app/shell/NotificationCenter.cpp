/*
 * Builds the shared centre on first use and keeps it until exit.
 */
#include "NotificationCenter.h"

namespace kavori {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

} // namespace kavori
