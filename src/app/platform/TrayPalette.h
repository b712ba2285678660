#pragma once

#include <QColor>
#include <optional>

namespace kavori {

// The colours of the panel that shows the tray icons, as the panel itself states them.
class TrayPalette {
public:
    virtual ~TrayPalette() = default;
    // The panel's text colour, which a tray glyph should take; none when the panel says nothing.
    virtual std::optional<QColor> foreground() const = 0;
};

} // namespace kavori
