#pragma once

#include "DeskDisplayFormulas.h"
#include "core/kit/Instant.h"

#include <QFont>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace kavori {

class Workspace;

// The full-window desk clock of the focus timer: big thin digits, a thin bar, the phase or
// task, today's minutes against the daily goal, the rounds of the current set and the next
// scheduled task. Night palette by the hour, dims after a minute untouched, shifts a few points
// every minute against burn-in. A click or Space starts or pauses; Esc or Exit closes.
class DeskDisplayView : public QWidget {
    Q_OBJECT
public:
    DeskDisplayView(Workspace& workspace, std::function<void()> onClose, QWidget* parent = nullptr);

    // The palette and dimming of the frame at `now` (the second's tick).
    bool isNightAt(Instant now) const;
    bool isDimmedAt(Instant now) const;
    // The colour of its ground now, under the clock and the texts.
    QColor groundColor() const;
    Instant lastTouch() const { return m_lastTouch; }
    QString statusText() const;
    QString hintText(Instant now) const;
    QRectF exitButtonRect() const;
    // Overrides the desktop's appearance (tests, screenshots): dark forces night.
    void setDarkScheme(bool dark);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What a frame shows and where (in the page's coordinates, before the burn-in shift): two
    // frames compared give the area that changed between them.
    struct Frame {
        QSize size;
        QPoint shift;
        qreal opacity = 1;
        bool night = false;
        QColor phase;
        QRectF exit;
        QRectF top; // status, clock and exit button
        QString status;
        bool statusInPhase = false;
        QString clock;
        QRectF clockRect;
        QRectF statusRect;
        QRectF footer;
        bool wide = false;
        qreal line = 0;
        QString roundsText;
        qint64 filledDots = 0;
        QString minutes;
        QString hint;
        QFont timeFont;
        QString remaining;
        QRectF timeRect;
        QRectF bar;
        double filled = 0;
    };

    void touch();
    void tick();
    // Repaints the parts of the window whose drawing differs from the frame last painted.
    void refresh();
    Frame frameAt(Instant now) const;
    QRegion changedArea(const Frame& from, const Frame& to) const;
    // Draws what meets `exposed` (in the page's coordinates) and may draw more.
    void paintPage(QPainter& p, const DeskColors& colors, const Frame& frame, const QRectF& exposed);

    Workspace& m_workspace;
    std::function<void()> m_onClose;
    Instant m_lastTouch;
    std::optional<bool> m_darkOverride;
    QTimer m_second;
    bool m_dimmed = false;
    // The minute of the time its last paint showed.
    qint64 m_paintedMinute = -1;
    std::optional<Frame> m_painted;
    qreal m_opacity = 1;
    QVariantAnimation* m_dimAnimation;
};

} // namespace kavori
