/*
 * Supplies the random device id that a default-made snapshot starts with.
 */
#include "WorkspaceSnapshot.h"

#include "core/kit/Uuid.h"

namespace kavori {

QString WorkspaceSnapshot::newDeviceID()
{
    return newUuidText();
}

} // namespace kavori
