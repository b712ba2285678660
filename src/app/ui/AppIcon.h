#pragma once

#include <QIcon>

namespace kavori {

// The application's icon: the icon theme's "org.kavori.app" where it is installed, else the
// same drawing bundled with the program, in every size it is drawn at.
QIcon appIcon();
// The application's icon for the windows: the bundled pictures of 16, 32, 48, 64 and 128 pixels,
// whatever the icon theme holds. The display is handed every size of a window's icon in one
// request, which the main thread writes whole: these come to about 94 KB, which a socket takes
// at once, while the 256-pixel picture alone adds 256 KB, and the thread would wait for a busy
// display server to read it. Launchers and window switchers draw the desktop entry's icon
// (StartupWMClass) at their large sizes; the window's own serves title bars and task lists.
QIcon appWindowIcon();

} // namespace kavori
