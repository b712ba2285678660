#pragma once

#include "KavoriWell.h"

namespace kavori {

// An opaque panel: the surface fill and a hairline outline with the given corner radius, drawn
// for the current appearance. Its children and layout are the owner's.
class KavoriPanel : public KavoriWell {
    Q_OBJECT
public:
    explicit KavoriPanel(qreal cornerRadius, QWidget* parent = nullptr);
};

} // namespace kavori
