#pragma once

#include <QString>

class QWidget;

namespace kavori::gallery {

// A page showing the design system's controls, for looking at them as a user would.
QWidget* makeGallery(const QString& title);

} // namespace kavori::gallery
