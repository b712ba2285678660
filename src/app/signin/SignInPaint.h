#pragma once

#include "app/ui/Colors.h"

#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

// Drawing shared by the sign-in card and the lock screen.
namespace kavori::signin {

// Registers the screen's own symbols; safe to call more than once.
void ensureResources();

// The card's fixed accent, whatever accent the user chose: the pomodoro red written out.
QColor pomodoroRed(ColorScheme scheme);

// The application logo fitted into square, else the mark at 85 % of its side.
void paintBundledLogo(QPainter& painter, const QRectF& square, ColorScheme scheme);
// The Discord logo fitted into rect, else a blue speech-bubble symbol.
void paintDiscordMark(QPainter& painter, const QRectF& rect);

// The horizontal offset of a shake at the animated counter value: two full swings of ±6 points
// per step of the counter, at rest on whole numbers.
qreal shakeOffset(qreal animatableData);

// What the code boxes keep of typed or pasted text: numerals only (any script), the first six.
QString codeBoxDigits(const QString& text);

// One box of the code entry.
struct CodeBoxCell {
    std::optional<QString> character;
    bool isCurrent = false;
    bool hasError = false;
    QColor accent;
    // The caret's opacity, 0…1, while it blinks.
    qreal caretOpacity = 1;
    // The character's way in or out: drawn at this opacity and at 0.85 + 0.15 × it of its size.
    qreal characterPresence = 1;

    void paint(QPainter& painter, const QRectF& rect, ColorScheme scheme) const;
};

} // namespace kavori::signin
