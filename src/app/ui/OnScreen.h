#pragma once

#include <functional>

class QWidget;

namespace kavori::onScreen {

// True while the widget can be seen: shown, and its window not minimised. Animations and clocks
// that only move pixels run only while this holds.
bool isShowing(const QWidget& widget);

// Makes a change Qt answers with a repaint of `widget` (an effect put on or taken off, a child
// hidden or deleted) where the screen already shows its outcome: updates of `widget` are held
// while it runs, and given back without a repaint. With no widget, or updates already held by
// someone else, the change simply runs.
void withRepaintsHeld(QWidget* widget, const std::function<void()>& change);

} // namespace kavori::onScreen
