#pragma once

class QWidget;

namespace kavori::onScreen {

// True while the widget can be seen: shown, and its window not minimised. Animations and clocks
// that only move pixels run only while this holds.
bool isShowing(const QWidget& widget);

} // namespace kavori::onScreen
