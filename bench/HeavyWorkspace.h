#pragma once

#include "core/workspace/WorkspaceSnapshot.h"

#include <QByteArray>

namespace kavori::bench {

// A heavy but realistic workspace, the same for every call: 2,000 tasks with steps, 10,000
// focus records, 20 notebooks of 10 pages with 40 strokes of 40 points each, plus the smaller
// lists a long-time user collects.
WorkspaceSnapshot heavyWorkspace();

} // namespace kavori::bench
