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

// The recorded-audio badge.
QColor audioBadgeFill(const QString& paper);
QColor audioBadgeOutline(const QString& paper);

// Page objects take the slate flag instead of the paper name.
QColor objectInk(bool slate);
QColor objectAccent(bool slate);

// Text boxes.
QColor textBoxFill(bool slate);

// Tables.
QColor tableHeaderFill(bool slate);
QColor tableCellFill(bool slate);
QColor tableGrid(bool slate);
QColor tableDeleteBacking(bool slate);

// The living card.
QColor livingSoft(bool slate);
QColor livingBadgeFill(bool slate);
QColor livingCardFill(bool slate);
QColor livingTrack(bool slate);
QColor livingBorder(bool slate);

// The exported PDF's own constants (they differ slightly from the screen's).
QColor pdfSheetFill(const QString& paper);
QColor pdfLineColor(const QString& paper);
QColor pdfMarginColor();
QColor pdfTextColor(const QString& paper);
QColor pdfFallbackInk();

} // namespace kavori::pagePalette
