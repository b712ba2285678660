#pragma once

#include <QColor>
#include <QString>

namespace kavori::pagePalette {

// What is drawn on a notebook page takes its colours from the page's paper, never from the
// light or dark appearance, so a page looks the same on screen, in a presentation and in a PDF.
// Paper names are compared exactly: "slate" is the dark paper, "white" the white one, anything
// else is cream.

bool isSlatePaper(const QString& paper);

QColor paperFill(const QString& paper);
// Title, typed text and default ink.
QColor inkColor(const QString& paper);
// Template marks and the outline of text boxes.
QColor lineColor(const QString& paper);
QColor marginLineColor();
// Accent marks drawn on the page (the recorded-audio badge, selections).
QColor accentColor(const QString& paper);

} // namespace kavori::pagePalette
