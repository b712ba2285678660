#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kavori {

class BeneathTap;

// A still picture of what lies under an overlay, standing in for it while the overlay comes or
// goes: a frame of the motion then draws two pictures instead of repainting every widget beneath.
// Opaque, so nothing under it repaints while it shows; it takes no clicks and no focus.
//
// Two ways to use it. hold() pictures one screen and lets go on its own (the screen draws live
// again) on a click, key or wheel turn aimed at the screen, on a resize, or on a theme or language
// change. take() pictures a window's screens for the window's overlay host, which decides when it
// goes; while an overlay stays up it can keep the picture as the window draws them (startKeeping()),
// so the overlay's exit, or another overlay coming in, shows it as it is instead of drawing all
// the screens again.
class BeneathPicture final : public QWidget {
    Q_OBJECT
public:
    explicit BeneathPicture(QWidget* parent);

    // --- one screen, letting go on its own ------------------------------------------------------
    // Takes the picture of `screen` (a child of the parent) as drawn now over `ground`, covers it
    // and stacks itself just under `above`.
    void hold(QWidget* screen, QWidget* above, const QColor& ground);
    // Lets go at once: the whole screen repaints in the next frame.
    void drop();
    // Lets go a band a frame from the bottom: each frame repaints only the band it uncovers, where
    // what lies beneath matches the picture unless something changed under it meanwhile. Hidden
    // once all of it is uncovered; any reason to drop at once still does.
    void reveal();
    bool isHolding() const { return !isHidden(); }
    bool isRevealing() const { return m_step.isActive(); }

    // --- a window's screens, for its overlay host -----------------------------------------------
    // Notes what the window shows of `beneath` now, before anything comes over it: the window
    // draws whatever is still to be drawn, and where something else covers `beneath` (an overlay,
    // an earlier picture) is marked to be drawn anew.
    void noteShown(QWidget* beneath);
    void forgetShown() { m_shownValid = false; }
    // Takes the picture of `beneath` as it is drawn now, over the window's paper. A picture kept
    // since the last one is used as it is, but where an overlay hides the screens from the window;
    // otherwise what the window already shows (noted just before) is copied from it. The rest is
    // drawn anew.
    void take(QWidget* beneath);
    // Makes the memory for a picture of this size now. It is kept from one picture to the next:
    // on some systems first touching a window's worth of fresh memory costs more than drawing it.
    void reserve(QSize size, qreal dpr);
    // Stops every step under way and the keeping; the picture stays as it is.
    void clear();
    // Draws the picture of `beneath` anew while it shows, a band of rows a turn of the event loop,
    // from the top: rows not drawn yet show `ground` meanwhile. For an exit that starts opaque over
    // the whole window (the desk display), whose first frames show little of what lies beneath,
    // so that it need not wait for the whole picture to move. failed() once the picture no longer
    // fits the window (a resize): nothing of it is to be shown.
    void drawInBands(QWidget* beneath, const QColor& ground, std::function<void()> failed);
    bool hasBandsLeft() const { return m_bands.isActive(); }
    // Draws the bands still to be drawn now, in this turn.
    void finishBands();
    // Stops drawing in bands: nothing more is called.
    void stopBands();
    // From now on (the picture just taken), what the window draws of the screens is copied into
    // the picture, until stopKeeping().
    void startKeeping();
    // Hiding the tap repaints what it spans: done while the picture covers it, that is nothing more.
    void stopKeeping();
    // The overlays above the picture are drawn live again over `area` (in the parent's
    // coordinates), with the screens beneath: one that came in was left on screen as its motion's
    // last picture (MotionEffect::setQuietRest()), and is given back a band a frame with them.
    void redrawOverlays(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bandStep();
    void revealStep();
    // Whether the kept picture shows the screens as the window last drew them, at this size and
    // scale. A window off the screen draws nothing: what changed meanwhile is not in the picture.
    bool isCurrent(qreal dpr) const;
    // Where the window draws nothing of the screens now: under the opaque parts of the overlays.
    QRegion unseen() const;
    // The same over the whole parent, in its coordinates (this widget shrinks as it reveals).
    QRegion unseenInParent() const;
    void keepDrawn(const QRegion& drawn);
    // Copies the part of the window's own memory under `area` of `over` (the widget the picture
    // spans, in its coordinates) into the picture: what the window last drew there. False where
    // the window is not kept as an image at this scale.
    bool copyFromWindow(const QWidget* over, const QRegion& area);

    QImage m_shot;
    QTimer m_step;
    // Held by hold(): the screen pictured, which lets the picture go on its own.
    bool m_holding = false;
    QPointer<QWidget> m_screen;
    // A picture drawn in bands: of what, the next band's top row, and what rows below it show.
    QTimer m_bands;
    QPointer<QWidget> m_bandsOf;
    int m_bandsTop = 0;
    QColor m_ground;
    std::function<void()> m_bandsFailed;
    QRegion m_redraw; // in the parent's coordinates
    bool m_shownValid = false;
    // Made the first time the picture is kept.
    BeneathTap* m_tap = nullptr;
    // The tap copies what the window draws of the screens into the picture.
    bool m_keeping = false;
    // And all of the picture has been drawn so since it was last on screen, but this part (in
    // the parent's coordinates), which lay under an overlay's opaque part meanwhile.
    bool m_current = false;
    QRegion m_unseen;
};

} // namespace kavori
