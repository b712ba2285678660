#pragma once

#include <QIcon>

namespace kavori {

// The application's icon: the icon theme's "org.kavori.app" where it is installed, else the
// same drawing bundled with the program, in every size it is drawn at.
QIcon appIcon();

} // namespace kavori
