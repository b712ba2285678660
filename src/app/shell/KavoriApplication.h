#pragma once

namespace kavori {

// The process: application identity, fonts and appearance before any widget, then the object
// graph, the main window and the desktop integration. Returns the event loop's exit code.
int runKavoriApplication(int argc, char** argv);

} // namespace kavori
