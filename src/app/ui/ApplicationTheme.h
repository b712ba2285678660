#pragma once

#include "Colors.h"
#include "KavoriAccent.h"

#include <QObject>
#include <QPalette>
#include <QString>

namespace kavori {

class Appearance;

// The one place where the colour tokens become the application palette, drawn with the app's
// style (ApplicationStyle), so the standard widgets (tooltips, menus and the menu strip, scroll
// bars, combo lists, line edits, message boxes) follow light and dark like the painted ones. Installed once by the
// application; it applies itself now and again on every appearance change. Once installed, the
// application palette is this one: with no theme preference and no desktop preference the
// scheme stays the one it was (the palette only repeats it).
class ApplicationTheme : public QObject {
    Q_OBJECT
public:
    explicit ApplicationTheme(Appearance& appearance, QObject* parent = nullptr);

    static QPalette palette(ColorScheme scheme, KavoriAccent accent);

    // The accent the palette highlights with (the user's choice); applies at once when it moves.
    KavoriAccent accent() const { return m_accent; }
    void setAccent(KavoriAccent accent);

    // Applies the palette of the appearance's current scheme and the accent.
    void apply();

private:
    Appearance& m_appearance;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    bool m_applying = false;
};

} // namespace kavori
