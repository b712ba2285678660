#pragma once

#include <QIcon>

namespace kavori {

// The application's icon: the icon theme's "org.kavori.app" where it is installed, else the
// same drawing bundled with the program, in every size it is drawn at.
QIcon appIcon();
// The application's icon in its sizes up to 256 pixels, for the windows: the window system is
// handed every size of a window's icon whole, and a larger one would hold the window back (a
// 512-pixel picture is a megabyte).
QIcon appWindowIcon();

} // namespace kavori
