#pragma once

#include <QColor>
#include <QStringView>

namespace kavori {

// The two appearances every colour is a function of.
enum class ColorScheme { light, dark };

// The palette tokens: opaque sRGB, the dark value only for the dark scheme. Computed on every
// call so an appearance change recolours whatever redraws next.
QColor kavoriPaper(ColorScheme scheme);
QColor kavoriInk(ColorScheme scheme);
QColor kavoriInkSoft(ColorScheme scheme);
QColor kavoriSurface(ColorScheme scheme);
QColor kavoriOutline(ColorScheme scheme);
QColor kavoriContainerHigh(ColorScheme scheme);
QColor kavoriContainerRaised(ColorScheme scheme);
QColor kavoriSidebar(ColorScheme scheme);
QColor kavoriBreak(ColorScheme scheme);
QColor kavoriStage(ColorScheme scheme);

// Label colour on an accent fill: white in light, a warm near-black in dark.
QColor onAccent(ColorScheme scheme);

// An opacity held to 0…1: an eased value passes either end on a spring's way (-0.0003 as a fade
// settles), and a colour takes no alpha outside it. Not a number counts as none.
qreal unitOpacity(qreal opacity);

// `color` at the given opacity, held to 0…1.
QColor withOpacity(QColor color, qreal opacity);

// The colour of a notebook cover by its exact (case-sensitive) name; terracotta for anything else.
QColor notebookCover(QStringView name);

// A colour from "#RRGGBB"-style text: outer non-alphanumerics are trimmed; six characters read
// as hex (digits up to the first non-hex one), any other length gives the light ink colour.
QColor colorFromHexString(QStringView text);

} // namespace kavori
