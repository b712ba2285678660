#pragma once

class QEvent;
class QFocusEvent;
class QWidget;

namespace kavori::activationLook {

// Whether the event is the window gaining or losing activation and the widget looks the same
// either way: its palette's inactive colours are the active ones. Item views draw all their rows
// again on every such change, which mostly comes just after a window's first frame and on every
// alt-tab.
bool changesNothing(const QWidget* widget, const QEvent* event);

// Whether a focus event only follows the window's activation (the widget keeps the keyboard
// within its window).
bool followsActivation(const QFocusEvent* event);

} // namespace kavori::activationLook
