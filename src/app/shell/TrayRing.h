#pragma once

#include <QColor>
#include <QImage>

namespace kavori {

// The countdown ring of the tray icon: the part of the round that remains, in 61 steps, drawn
// once per (step, paused) pair and kept for the life of the process. Main thread only.
namespace trayRing {

// 0 for progress below 0 or not a number, else round(min(progress, 1) × 60) half away from zero.
int step(double progress);
// step × 2, plus 1 when paused: 0…121.
int key(double progress, bool paused);
// The share of the circle the arc covers: what remains, never less than 0.04.
double arcFraction(int step);

// A 15 × 15 point black template at scale 2 (30 × 30 pixels): the track at opacity 0.35 and the
// arc from twelve o'clock clockwise at 1.0 (0.5 when paused). Cached by key.
QImage image(double progress, bool paused);
// The template recoloured for the tray's background.
QImage tinted(const QImage& templateImage, const QColor& color);
// The template in `color` with a ring of `outline` one point wide around its shape, so it reads
// on a light background and a dark one.
QImage outlined(const QImage& templateImage, const QColor& color, const QColor& outline);
// How many images the cache holds.
int cachedImageCount();

} // namespace trayRing
} // namespace kavori
