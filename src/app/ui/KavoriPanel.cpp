/*
 * Sets up a surface-filled well, its outline given as a function.
 */
#include "KavoriPanel.h"

namespace kavori {

KavoriPanel::KavoriPanel(qreal cornerRadius, QWidget* parent)
    : KavoriWell(cornerRadius, parent, Fill::surface)
{
    setOutline(kavoriOutline);
}

} // namespace kavori
