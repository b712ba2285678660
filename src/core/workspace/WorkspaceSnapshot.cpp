#include "WorkspaceSnapshot.h"

#include "kit/Uuid.h"

namespace kavori {

QString WorkspaceSnapshot::newDeviceID()
{
    return newUuidText();
}

} // namespace kavori
