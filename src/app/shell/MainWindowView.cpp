#include "MainWindowView.h"

#include "AccountFooter.h"
#include "AccountMenuPopup.h"
#include "AppNavigation.h"
#include "CommandPaletteView.h"
#include "DeviceOwnerAuthenticator.h"
#include "NotificationCenter.h"
#include "PlaceholderScreen.h"
#include "SettingsPanel.h"
#include "SidebarView.h"
#include "SignedInDevicesSheet.h"
#include "TopHeaderView.h"
#include "UpdatePill.h"
#include "account/AccountSession.h"
#include "admin/AdminView.h"
#include "cloud/CloudAPI.h"
#include "cloud/ServicePage.h"
#include "focus/AmbientAudioEngine.h"
#include "focus/AmbientSoundKind.h"
#include "focus/DeskDisplayView.h"
#include "focus/FocusView.h"
#include "focus/SoundPlayer.h"
#include "help/HelpSheetView.h"
#include "progress/ProgressView.h"
#include "today/TodayView.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "ui/ModalSheets.h"
#include "ui/MotionEffect.h"
#include "ui/MotionTransition.h"
#include "ui/Painting.h"
#include "ui/PlainText.h"
#include "ui/SaveFailureBanner.h"
#include "updater/Updater.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace kavori {

namespace {

// A coroutine of its own, so the guard lives in its frame and not in a lambda that may be gone.
QCoro::Task<bool> lockCanUnlock(QPointer<DeviceOwnerAuthenticator> authenticator)
{
    if (!authenticator)
        co_return false;
    co_return co_await authenticator->isAvailable();
}

QCoro::Task<AppLockAuthResult> confirmLockOwner(QPointer<DeviceOwnerAuthenticator> authenticator)
{
    if (!authenticator)
        co_return AppLockAuthResult::failure(DeviceOwnerAuthenticator::unavailableMessage());
    co_return co_await authenticator->evaluate(SettingsPanel::tr("Turn on the app lock"));
}

// What Settings reaches of the other screens and this computer, handed over by the window: the
// tone player, the help guides, and the app lock offered when `appLock` (the one the lock screen
// uses) can unlock.
SettingsServices settingsServices(Workspace& workspace, DeviceOwnerAuthenticator* appLock)
{
    SettingsServices services;
    services.playAlert = [](const QString& name) { SoundPlayer::shared().playAlert(name); };
    services.helpSheet = [&workspace](std::function<void()> close, QWidget* parent) -> QWidget* {
        return new HelpSheetView(workspace.selectedLanguage(), std::move(close), parent);
    };
    // The lock screen's own check answers: a stand-in without its password prompt would say no on
    // a desktop where the lock does unlock.
    if (appLock) {
        QPointer<DeviceOwnerAuthenticator> guard(appLock);
        services.appLockAvailable = [guard] { return lockCanUnlock(guard); };
        services.confirmAppLock = [guard] { return confirmLockOwner(guard); };
    }
    return services;
}

// How long after the window first shows, or after Settings closes, the Settings card is built
// ahead.
constexpr int settingsAheadDelayMs = 2000;
// How quiet it stays before a change to the card built ahead is drawn ahead too, and how often.
constexpr int settingsAheadQuietMs = 1000;
constexpr int settingsAheadRedraws = 3;
// The desk display's opacity on its way out below which the screens beneath show enough that
// the rows of their picture not drawn yet (its ground in their place) would show: a tenth at most.
constexpr qreal deskDrawnBefore = 0.9;

// A full-window layer that fills itself with a colour and calls back on a click.
class ClickLayer final : public QWidget {
public:
    ClickLayer(std::function<QColor()> fill, std::function<void()> onClick, QWidget* parent)
        : QWidget(parent)
        , m_fill(std::move(fill))
        , m_onClick(std::move(onClick))
    {
    }

    // The fill's share of its full opacity, which follows the entrance of what the layer holds.
    // Draws over the fill what lies beneath a card it holds (the card's shadow while it rests).
    void setUnderCard(std::function<void(QPainter&)> under) { m_underCard = std::move(under); }

    void setFade(qreal fade)
    {
        if (fade == m_fade)
            return;
        // The last steps of a spring change no pixel of the fill: no repaint of all it holds.
        const int alpha = m_fill().alpha();
        const bool same = qRound(alpha * std::clamp(m_fade, 0.0, 1.0)) == qRound(alpha * std::clamp(fade, 0.0, 1.0));
        m_fade = fade;
        if (!same)
            update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QColor fill = m_fill();
        fill.setAlphaF(fill.alphaF() * float(std::clamp(m_fade, 0.0, 1.0)));
        p.fillRect(rect(), fill);
        if (m_underCard)
            m_underCard(p);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr && m_onClick)
            m_onClick();
    }
    // Escape that nothing inside handled closes the layer, as a click outside it would.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_onClick) {
            m_onClick();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    // Tab and Shift+Tab go round the layer's own controls, never out to the window behind it.
    bool focusNextPrevChild(bool next) override
    {
        QWidget* start = QApplication::focusWidget();
        if (!start || !isAncestorOf(start))
            start = this;
        QWidget* w = start;
        do {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (w != this && isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && !w->focusProxy()) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        } while (w && w != start);
        return false;
    }

private:
    std::function<QColor()> m_fill;
    std::function<void()> m_onClick;
    std::function<void(QPainter&)> m_underCard;
    qreal m_fade = 1;
};

// Sees every area of the screens beneath the window draws while it is shown: stacked just above
// them, under everything else, it is asked to paint wherever they were just drawn, and draws
// nothing itself.
class BeneathTap final : public QWidget {
public:
    BeneathTap(QWidget* parent, std::function<void(const QRegion&)> drawn)
        : QWidget(parent)
        , m_drawn(std::move(drawn))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* event) override { m_drawn(event->region()); }

private:
    std::function<void(const QRegion&)> m_drawn;
};

// Whether the window takes a widget as covering its rectangle, so that it draws nothing under it.
bool coversWhatLiesUnder(const QWidget* widget)
{
    if (widget->graphicsEffect())
        return false;
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent) || widget->testAttribute(Qt::WA_PaintOnScreen))
        return true;
    if (!widget->autoFillBackground())
        return false;
    const QBrush& fill = widget->palette().brush(widget->backgroundRole());
    return fill.style() == Qt::SolidPattern && fill.isOpaque();
}

// The part of a widget (in its own coordinates) under which the window draws nothing.
QRegion coveringArea(const QWidget* widget)
{
    if (coversWhatLiesUnder(widget))
        return widget->rect();
    QRegion area;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isVisible())
            area += coveringArea(w).translated(w->pos());
    }
    return area & widget->rect();
}

// Draws a picture of the window taken a moment ago. Opaque, so nothing under it repaints while it
// shows; it takes no clicks and no focus. While an overlay stays up over the screens it keeps the
// picture as the window draws them, so the overlay's exit (or another overlay coming in) shows
// it as it is instead of drawing all the screens again.
class BeneathSnapshot final : public QWidget {
public:
    explicit BeneathSnapshot(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Shrinking repaints only what it uncovers, not the picture itself.
        setAttribute(Qt::WA_StaticContents);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        m_step.setInterval(revealStepMs);
        m_step.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_step, &QTimer::timeout, this, [this] { revealStep(); });
        m_bands.setInterval(0);
        QObject::connect(&m_bands, &QTimer::timeout, this, [this] { bandStep(); });
        m_tap = new BeneathTap(parent, [this](const QRegion& drawn) { keepDrawn(drawn); });
        m_tap->stackUnder(this);
    }

    // Notes what the window shows of `beneath` now, before anything comes over it: the window
    // draws whatever is still to be drawn, and where something else covers `beneath` (an overlay,
    // an earlier picture) is marked to be drawn anew.
    void noteShown(QWidget* beneath)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
        m_redraw = QRegion();
        for (QObject* child : parentWidget()->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && widget != beneath && widget != m_tap && !widget->isHidden())
                m_redraw += widget->geometry();
        }
        m_shownValid = true;
    }
    void forgetShown() { m_shownValid = false; }

    // Takes the picture of `beneath` as it is drawn now, over the window's paper. A picture kept
    // since the last one is used as it is, but where an overlay hides the screens from the window;
    // otherwise what the window already shows (noted just before) is copied from it. The rest is
    // drawn anew.
    void take(QWidget* beneath)
    {
        m_step.stop();
        const qreal dpr = devicePixelRatioF();
        QRegion redraw;
        if (isCurrent(dpr)) {
            // What is still to be drawn beneath (the keyboard given back to a screen) is drawn
            // first, so the picture has it.
            QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
            redraw = isCurrent(dpr) ? unseen() + (m_unseen.translated(-pos()) & rect()) : QRegion(rect());
        } else {
            reserve(size(), dpr);
            redraw = m_shownValid && copyShown() ? m_redraw.translated(-pos()) & rect() : QRegion(rect());
        }
        m_shownValid = false;
        // Under the picture the window draws nothing: what changes there is not seen until it has gone.
        m_current = false;
        if (!redraw.isEmpty()) {
            {
                QPainter p(&m_shot);
                p.setClipRegion(redraw);
                p.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
            }
            const QRegion source = redraw.translated(pos() - beneath->pos());
            beneath->render(
                &m_shot, source.boundingRect().topLeft() + beneath->pos() - pos(), source, QWidget::DrawChildren);
        }
    }
    // Makes the memory for a picture of this size now. It is kept from one picture to the next:
    // on some systems first touching a window's worth of fresh memory costs more than drawing it.
    void reserve(QSize size, qreal dpr)
    {
        const QSize pixels(qRound(size.width() * dpr), qRound(size.height() * dpr));
        if (m_shot.size() == pixels && m_shot.devicePixelRatio() == dpr)
            return;
        stopKeeping();
        m_shot = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_shot.setDevicePixelRatio(dpr);
        m_shot.fill(Qt::transparent);
    }
    void clear()
    {
        m_step.stop();
        stopBands();
        stopKeeping();
    }
    bool isRevealing() const { return m_step.isActive(); }
    // Draws the picture of `beneath` anew while it shows, a band of rows a turn of the event loop,
    // from the top: rows not drawn yet show `ground` meanwhile. For an exit that starts opaque over
    // the whole window (the desk display), whose first frames show little of what lies beneath,
    // so that it need not wait for the whole picture to move. failed() once the picture no longer
    // fits the window (a resize): nothing of it is to be shown.
    void drawInBands(QWidget* beneath, const QColor& ground, std::function<void()> failed)
    {
        stopBands();
        m_step.stop();
        setGeometry(parentWidget()->rect());
        reserve(size(), devicePixelRatioF());
        m_shownValid = false;
        m_current = false;
        m_bandsOf = beneath;
        m_ground = ground;
        m_bandsFailed = std::move(failed);
        m_bandsTop = 0;
        m_bands.start();
    }
    bool hasBandsLeft() const { return m_bands.isActive(); }
    // Draws the bands still to be drawn now, in this turn.
    void finishBands()
    {
        while (m_bands.isActive())
            bandStep();
    }
    // Stops drawing in bands: nothing more is called.
    void stopBands()
    {
        m_bands.stop();
        m_bandsOf = nullptr;
        m_bandsFailed = nullptr;
    }
    // Gives the window back to what lies under the picture a band at a time from the bottom, a
    // band a frame: where nothing changed meanwhile the picture matches it and nothing moves, and
    // no frame repaints the whole window at once. Hidden once all of it is uncovered.
    void reveal()
    {
        if (isVisible() && !m_step.isActive())
            m_step.start();
    }
    // From now on (the picture just taken), what the window draws of the screens is copied into
    // the picture, until stopKeeping().
    void startKeeping()
    {
        if (m_keeping)
            return;
        m_tap->setGeometry(geometry());
        m_tap->show();
        m_keeping = true;
    }
    // Hiding the tap repaints what it spans: done while the picture covers it, that is nothing more.
    void stopKeeping()
    {
        m_keeping = false;
        m_current = false;
        m_tap->hide();
    }
    // The overlays above the picture are drawn live again over `area` (in the parent's
    // coordinates), with the screens beneath: one that came in was left on screen as its motion's
    // last picture (MotionEffect::setQuietRest()), and is given back a band a frame with them.
    void redrawOverlays(const QRect& area)
    {
        const QObjectList& siblings = parentWidget()->children();
        for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
            auto* widget = qobject_cast<QWidget*>(siblings.at(i));
            if (widget && !widget->isWindow() && widget->isVisible())
                MotionEffect::redrawLive(widget, area.translated(-widget->pos()));
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        QRect drawn = event->rect();
        if (m_bands.isActive()) {
            p.fillRect(drawn & QRect(0, m_bandsTop, width(), height() - m_bandsTop), m_ground);
            drawn &= QRect(0, 0, width(), m_bandsTop);
        }
        if (!drawn.isEmpty())
            p.drawImage(drawn, m_shot,
                QRectF(QPointF(drawn.topLeft()) * m_shot.devicePixelRatio(),
                    QSizeF(drawn.size()) * m_shot.devicePixelRatio()));
    }

private:
    static constexpr int revealStepMs = 16;
    static constexpr int revealBands = 16;
    // Bands of a picture drawn in turns: at a density of 1 a quarter of the window each.
    static constexpr int pictureBands = 4;

    void bandStep()
    {
        const qreal dpr = devicePixelRatioF();
        if (!m_bandsOf || geometry() != parentWidget()->rect() || m_shot.devicePixelRatio() != dpr
            || m_shot.size() != QSize(qRound(width() * dpr), qRound(height() * dpr))) {
            std::function<void()> failed = std::move(m_bandsFailed);
            stopBands();
            if (failed)
                failed();
            return;
        }
        // As many rows of device pixels a band at every scale.
        const int band = std::max(1, height() / (pictureBands * int(std::ceil(dpr))) + 1);
        const QRect rows(0, m_bandsTop, width(), std::min(band, height() - m_bandsTop));
        {
            QPainter p(&m_shot);
            p.fillRect(rows, kavoriPaper(Appearance::shared().scheme()));
        }
        const QRegion source = QRegion(rows.translated(pos() - m_bandsOf->pos())) & m_bandsOf->rect();
        if (!source.isEmpty())
            m_bandsOf->render(
                &m_shot, source.boundingRect().topLeft() + m_bandsOf->pos() - pos(), source, QWidget::DrawChildren);
        // Not repainted here: the motion over it repaints the window each frame.
        m_bandsTop = rows.bottom() + 1;
        if (m_bandsTop >= height())
            stopBands();
    }

    void revealStep()
    {
        // A band is as many rows of device pixels at every scale: at twice the density a band of
        // the same height would cost four times the drawing in its frame.
        const int bands = revealBands * int(std::ceil(devicePixelRatioF()));
        const int band = std::max(1, (parentWidget() ? parentWidget()->height() : height()) / bands + 1);
        if (height() <= band) {
            redrawOverlays(geometry());
            hide();
            m_step.stop();
            // Every part of the screens has been drawn again since the picture was taken, and
            // copied into it: it is what the window shows beneath. Not under an overlay's opaque
            // parts (a field whose caret blinks alone), which the window draws instead: the
            // picture no longer follows the screens there, and is drawn afresh there when taken.
            m_current = m_keeping;
            m_unseen = unseenInParent();
            return;
        }
        redrawOverlays(QRect(x(), y() + height() - band, width(), band));
        resize(width(), height() - band);
    }

    // Whether the kept picture shows the screens as the window last drew them, at this size and
    // scale. A window off the screen draws nothing: what changed meanwhile is not in the picture.
    bool isCurrent(qreal dpr) const
    {
        const QWindow* handle = window()->windowHandle();
        return m_current && m_keeping && handle && handle->isExposed() && m_tap->geometry() == geometry()
            && m_shot.devicePixelRatio() == dpr
            && m_shot.size() == QSize(qRound(width() * dpr), qRound(height() * dpr));
    }

    // Where the window draws nothing of the screens now: under the opaque parts of the overlays.
    QRegion unseen() const { return unseenInParent().translated(-pos()) & rect(); }
    // The same over the whole parent, in its coordinates (this widget shrinks as it reveals).
    QRegion unseenInParent() const
    {
        QRegion area;
        const QObjectList& siblings = parentWidget()->children();
        for (qsizetype i = siblings.indexOf(m_tap) + 1; i < siblings.size(); ++i) {
            auto* widget = qobject_cast<QWidget*>(siblings.at(i));
            if (widget && widget != this && !widget->isWindow() && widget->isVisible())
                area += coveringArea(widget).translated(widget->pos());
        }
        return area & parentWidget()->rect();
    }

    // The picture spans the tap (this widget shrinks as it gives the window back).
    void keepDrawn(const QRegion& drawn)
    {
        if (m_keeping && !copyFromWindow(m_tap, drawn & m_tap->rect()))
            stopKeeping();
    }

    bool copyShown() { return copyFromWindow(this, rect()); }

    // Copies the part of the window's own memory under `area` of `over` (the widget the picture
    // spans, in its coordinates) into the picture: what the window last drew there. False where
    // the window is not kept as an image at this scale.
    bool copyFromWindow(const QWidget* over, const QRegion& area)
    {
        QBackingStore* store = window()->isVisible() ? window()->backingStore() : nullptr;
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image)
            return false;
        const auto* image = static_cast<const QImage*>(device);
        const qreal dpr = m_shot.devicePixelRatio();
        const QRect logical(over->mapTo(window(), QPoint(0, 0)), over->size());
        const QRect whole(QPoint(qRound(logical.x() * dpr), qRound(logical.y() * dpr)), m_shot.size());
        if (image->devicePixelRatio() != dpr || !image->rect().contains(whole) || store->size() != window()->size()
            || m_shot.size() != QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr)))
            return false;
        const bool all = area == QRegion(over->rect());
        // The window's opaque pixels are laid out as the picture's: copied row by row.
        if (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) {
            // A part of a logical pixel at a fractional scale is drawn by its neighbours too.
            if (!all && dpr != std::floor(dpr))
                return false;
            for (const QRect& rect : area) {
                const QRect pixels = QRect(QPoint(qRound(rect.x() * dpr), qRound(rect.y() * dpr)),
                                         QSize(qRound(rect.width() * dpr), qRound(rect.height() * dpr)))
                    & m_shot.rect();
                const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
                for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                    std::memcpy(m_shot.scanLine(y) + qsizetype(pixels.x()) * 4,
                        image->constScanLine(whole.y() + y) + qsizetype(whole.x() + pixels.x()) * 4, rowBytes);
            }
        } else if (all) {
            m_shot = image->copy(whole).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            m_shot.setDevicePixelRatio(dpr);
        } else {
            return false;
        }
        return true;
    }

    QImage m_shot;
    QTimer m_step;
    // A picture drawn in bands: of what, the next band's top row, and what rows below it show.
    QTimer m_bands;
    QPointer<QWidget> m_bandsOf;
    int m_bandsTop = 0;
    QColor m_ground;
    std::function<void()> m_bandsFailed;
    QRegion m_redraw; // in the parent's coordinates
    bool m_shownValid = false;
    BeneathTap* m_tap;
    // The tap copies what the window draws of the screens into the picture.
    bool m_keeping = false;
    // And all of the picture has been drawn so since it was last on screen, but this part (in
    // the parent's coordinates), which lay under an overlay's opaque part meanwhile.
    bool m_current = false;
    QRegion m_unseen;
};

// A drop shadow of black whose strength follows light and dark.
void followShadow(MotionTransition* motion, qreal darkOpacity, qreal lightOpacity, qreal blur, qreal down)
{
    motion->effect()->setBlurRadius(blur);
    motion->effect()->setOffset(0, down);
    // The effect in place then: a card without it at rest gets a fresh one for each motion.
    auto recolour = [motion, darkOpacity, lightOpacity] {
        const bool dark = Appearance::shared().scheme() == ColorScheme::dark;
        motion->effect()->setColor(QColor::fromRgbF(0, 0, 0, float(dark ? darkOpacity : lightOpacity)));
    };
    recolour();
    QObject::connect(&Appearance::shared(), &Appearance::changed, motion, recolour);
}

// Takes an overlay off the screen: it lets clicks through at once, leaves along its motion and
// is deleted when gone.
void retire(QWidget* layer, MotionTransition* motion)
{
    layer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (QWidget* focused = QApplication::focusWidget(); focused && layer->isAncestorOf(focused))
        focused->clearFocus();
    if (!motion) {
        layer->deleteLater();
        layer->hide();
        return;
    }
    motion->leave([layer] {
        layer->hide();
        layer->deleteLater();
    });
}

// A rounded panel on the surface colour with an outline, for screens shown above the window.
class ModalPanel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.fillPath(painting::roundedRect(r, 16), kavoriPaper(scheme));
        p.setPen(QPen(kavoriOutline(scheme), 1));
        p.drawPath(painting::roundedRect(r, 16));
    }
};

// A vertical or horizontal hairline in the outline colour.
class Hairline final : public QWidget {
public:
    Hairline(qreal opacity, QWidget* parent)
        : QWidget(parent)
        , m_opacity(opacity)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), withOpacity(kavoriOutline(Appearance::shared().scheme()), m_opacity));
    }

private:
    qreal m_opacity;
};

// The first widget inside root that Tab would stop at, or null.
QWidget* firstTabStop(QWidget* root)
{
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (root->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

} // namespace

MainWindowView::MainWindowView(Workspace& workspace, AccountSession& session, DocumentLibrary& documentLibrary,
    Updater& updater, AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_documentLibrary(documentLibrary)
    , m_updater(updater)
    , m_navigation(navigation)
{
    SettingsPanel::restoreReminders(m_workspace);
    m_mainRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_mainRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The sidebar sits in a column of its own: its slide switches its motion effect on and off,
    // and Qt repaints the whole parent of a widget whose effect does so. In the main row that
    // parent was the detail column too, which cost the slide's first and last frames a repaint
    // of the whole screen beside it.
    m_sidebarColumn = new QWidget(m_mainRow);
    auto* sidebarColumn = new QVBoxLayout(m_sidebarColumn);
    sidebarColumn->setContentsMargins(0, 0, 0, 0);
    sidebarColumn->setSpacing(0);
    m_sidebar = new SidebarView(workspace, session, navigation, m_sidebarColumn);
    sidebarColumn->addWidget(m_sidebar);
    m_sidebarDivider = new Hairline(0.75, m_mainRow);
    m_sidebarDivider->setFixedWidth(1);
    m_sidebarMotion = new MotionTransition(
        m_sidebar, { 1, { 0.5, 0.5 }, QPointF(layoutDirection() == Qt::RightToLeft ? 233 : -233, 0) });
    m_sidebarMotion->jumpTo(true);
    // (A motion starting from where it is settles there first: only its end counts.)
    connect(m_sidebarMotion, &MotionTransition::settled, this, [this] {
        if (!m_sidebarMotion->isRunning())
            m_sidebar->setSliding(false);
    });
    m_beneath = new BeneathSnapshot(this);
    m_beneath->hide();
    auto* detailColumn = new QWidget(m_mainRow);
    auto* column = new QVBoxLayout(detailColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new TopHeaderView(workspace, updater, navigation, detailColumn);
    auto* headerDivider = new Hairline(0.6, detailColumn);
    headerDivider->setFixedHeight(1);
    m_detailHolder = new QWidget(detailColumn);
    auto* holder = new QVBoxLayout(m_detailHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_header);
    column->addWidget(headerDivider);
    column->addWidget(new SaveFailureBanner(workspace, detailColumn)); // hidden while saves succeed
    column->addWidget(m_detailHolder, 1);
    row->addWidget(m_sidebarColumn);
    row->addWidget(m_sidebarDivider);
    row->addWidget(detailColumn, 1);

    m_menuCatcher = new ClickLayer([] { return QColor(0, 0, 0, 0); },
        [this] {
            m_accountMenu->setShowLanguageList(false);
            setShowAccountMenu(false);
        },
        this);
    m_accountMenu = new AccountMenuPopup(workspace, session, m_menuCatcher);
    m_accountMenu->installEventFilter(this);
    m_menuCatcher->hide();
    // It grows out of its bottom-leading corner, just above the account footer.
    m_menuMotion = new MotionTransition(m_accountMenu, { 0.96, QPointF(0, 1) });
    m_menuMotion->effect()->setCardShape(12);

    // Sidebar and header requests.
    connect(m_sidebar, &SidebarView::hideRequested, this, [this] { setSidebarVisible(false); });
    connect(m_header, &TopHeaderView::showSidebarRequested, this, [this] { setSidebarVisible(true); });
    connect(m_sidebar, &SidebarView::newTaskRequested, this, [this] {
        m_pendingNewTaskFocus = true;
        m_navigation.setSelectedTab(Destination::tasks);
        m_navigation.renewNewTaskFocusToken();
    });
    connect(m_sidebar, &SidebarView::notebookRequested, this, [this](const QString& id) { openNotebook(id, 0); });
    connect(m_sidebar->footer(), &AccountFooter::accountClicked, this, [this] {
        m_accountMenu->setShowLanguageList(false);
        setShowAccountMenu(!m_showAccountMenu);
    });
    connect(m_sidebar->footer(), &AccountFooter::devicesClicked, this, [this] {
        setShowAccountMenu(false);
        m_showDevicesSheet = true;
        syncOverlays();
    });
    connect(
        m_header->updatePill(), &UpdatePill::confirmUpdateDuringFocus, this, &MainWindowView::confirmUpdateDuringFocus);
    connect(
        m_header->updatePill(), &UpdatePill::terminateRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    // Account menu rows.
    connect(m_accountMenu, &AccountMenuPopup::settingsRequested, this, [this] {
        setShowAccountMenu(false);
        setShowSettingsModal(true);
    });
    connect(m_accountMenu, &AccountMenuPopup::helpRequested, this, [this] {
        setShowAccountMenu(false);
        m_showHelpSheet = true;
        syncOverlays();
    });
    connect(m_accountMenu, &AccountMenuPopup::plansRequested, this, [this] {
        setShowAccountMenu(false);
        const QUrl url = servicePageURL(m_session.api().origin(), ServicePage::plans);
        if (url.isValid())
            QDesktopServices::openUrl(url);
    });
    connect(m_accountMenu, &AccountMenuPopup::logOutRequested, this, [this] {
        setShowAccountMenu(false);
        m_session.signOut();
    });
    connect(m_accountMenu, &AccountMenuPopup::languageChosen, this, [this] { setShowAccountMenu(false); });

    // Observers.
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.observe(notificationName::openSettings, this, [this](const QVariantMap&) {
        setShowAccountMenu(false);
        if (m_navigation.selectedTab() == Destination::settings && !m_showSettingsModal)
            return;
        setShowSettingsModal(!m_showSettingsModal);
    });
    center.observe(notificationName::openNotebookPage, this, [this](const QVariantMap& info) {
        const QVariant id = info.value(QStringLiteral("noteId"));
        if (id.typeId() != QMetaType::QString || id.toString().isEmpty())
            return;
        // An integer or another number counts; anything else, text holding digits included, is 0.
        const QVariant pageValue = info.value(QStringLiteral("page"));
        static const QSet<int> numberTypes { QMetaType::Int, QMetaType::UInt, QMetaType::LongLong, QMetaType::ULongLong,
            QMetaType::Long, QMetaType::ULong, QMetaType::Short, QMetaType::UShort, QMetaType::Double,
            QMetaType::Float };
        const qint64 page = numberTypes.contains(pageValue.typeId()) ? pageValue.toLongLong() : 0;
        openNotebook(id.toString(), int(std::clamp<qint64>(page, 0, std::numeric_limits<int>::max())));
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // The activation that comes with the window's first appearance is the launch, which the
        // boot after the first paint covers; a sync pass here would write the workspace before
        // the window has drawn anything. The activation often lands just after the first paint,
        // while the file's heavy parts are still being read on their thread: a pass then would
        // read and save the whole file on this one, freezing the new window.
        if (state == Qt::ApplicationActive && m_painted && m_workspace.isLoaded())
            m_session.syncOnForeground();
    });
    connect(&navigation, &AppNavigation::newTaskFocusTokenChanged, this, [this] { m_pendingNewTaskFocus = true; });
    connect(&workspace, &Workspace::runningChanged, this, &MainWindowView::runningChanged);
    connect(&workspace, &Workspace::midSessionChanged, this, [this] {
        if (!m_workspace.midSession())
            AmbientAudioEngine::shared().stop();
    });
    connect(&navigation, &AppNavigation::selectedTabChanged, this, &MainWindowView::showSelectedScreen);
    connect(&ModalSheets::shared(), &ModalSheets::changed, this, &MainWindowView::updateModality);
    connect(&navigation, &AppNavigation::showSearchChanged, this, &MainWindowView::syncOverlays);
    connect(&navigation, &AppNavigation::showDeskDisplayChanged, this, &MainWindowView::syncOverlays);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, &MainWindowView::dropBeneath);

    m_settingsAheadTimer = new QTimer(this);
    m_settingsAheadTimer->setSingleShot(true);
    m_settingsAheadTimer->setInterval(settingsAheadDelayMs);
    connect(m_settingsAheadTimer, &QTimer::timeout, this, [this] {
        // Not while something moves: building the card stalled its frames for a good part of a
        // second (the palette opened just after Settings closed). It waits until all is still.
        if (MotionTransition::anyRunning() || static_cast<BeneathSnapshot*>(m_beneath)->isRevealing()) {
            m_settingsAheadTimer->start();
            return;
        }
        // Start-up has not settled while the workspace still reads its heavy parts: the card is
        // built a while after the read ends. Built during it, its pictures added to the read's
        // peak, and whether they were in memory when the workspace was whole depended on which
        // ended first.
        m_settingsAheadAfterRead = !m_workspace.isLoaded();
        if (!m_settingsAheadAfterRead)
            buildSettingsAheadInSteps();
    });
    connect(&workspace, &Workspace::dataChanged, this, [this] {
        if (m_settingsAheadAfterRead && m_workspace.isLoaded()) {
            m_settingsAheadAfterRead = false;
            m_settingsAheadTimer->start();
        }
    });

    // Once the window has settled after a change (start-up, an edit, the appearance, a resize).
    m_notesAhead = new QTimer(this);
    m_notesAhead->setSingleShot(true);
    m_notesAhead->setTimerType(Qt::CoarseTimer);
    m_notesAhead->setInterval(500);
    connect(m_notesAhead, &QTimer::timeout, this, &MainWindowView::prepareNotesAhead);
    connect(&workspace, &Workspace::dataChanged, m_notesAhead, qOverload<>(&QTimer::start));
    connect(&Appearance::shared(), &Appearance::changed, m_notesAhead, qOverload<>(&QTimer::start));

    startTaskReminders();
    showSelectedScreen();
    syncOverlays();
}

MainWindowView::~MainWindowView() = default;

void MainWindowView::setAppLock(DeviceOwnerAuthenticator* appLock)
{
    m_appLock = appLock;
}

QWidget* MainWindowView::buildScreen(Destination dest)
{
    if (dest == Destination::today)
        return new TodayView(
            m_workspace, m_session, [this] { m_navigation.setSelectedTab(Destination::focus); },
            [](const QString& id, int page) {
                NotificationCenter::defaultCenter().post(notificationName::openNotebookPage,
                    { { QStringLiteral("noteId"), id }, { QStringLiteral("page"), page } });
            });
    if (dest == Destination::tasks)
        return buildTasksScreen();
    if (dest == Destination::notes)
        return buildNotesScreen();
    if (dest == Destination::focus)
        return new FocusView(
            m_workspace, AmbientAudioEngine::shared(), [this] { m_navigation.setShowDeskDisplay(true); });
    if (dest == Destination::progress)
        return new ProgressView(m_workspace, &m_session);
    if (dest == Destination::admin)
        return new AdminView(m_session, accent::resolve(m_workspace.data().accentName));
    if (dest == Destination::settings)
        return SettingsPanel::forMainWindow(
            m_workspace, m_session, m_updater, settingsServices(m_workspace, m_appLock), {}, nullptr);
    return new PlaceholderScreen(destination::title(dest));
}

void MainWindowView::showSelectedScreen()
{
    const Destination dest = m_navigation.selectedTab();
    if (m_detailFor == dest && m_detail)
        return;
    // A sheet open on the screen holds it (what was typed there would go with the screen): the
    // choice of another one, from a shortcut, the tray or a link, is taken back.
    if (m_detail && m_detailFor && ModalSheets::shared().topIn(m_detail)) {
        m_navigation.setSelectedTab(*m_detailFor);
        return;
    }
    // A screen chosen from an overlay on its way out shows at once, not after it has gone.
    dropBeneath();
    // The screen that was shown goes with its view state; the new one starts afresh. Today is
    // only hidden, and starts afresh when it comes back: it is read again only if something it
    // shows changed meanwhile, so a later visit mostly just shows it.
    if (m_detail && m_detail == m_today)
        m_detail->hide();
    else
        delete m_detail;
    if (dest == Destination::today && m_today) {
        m_today->startAfresh();
        m_detail = m_today;
    } else {
        m_detail = buildScreen(dest);
        if (dest == Destination::today)
            m_today = qobject_cast<TodayView*>(m_detail);
    }
    m_detailFor = dest;
    if (m_detailHolder->layout()->indexOf(m_detail) < 0)
        m_detailHolder->layout()->addWidget(m_detail);
    m_detail->show();
    focusContent();
}

void MainWindowView::focusContent()
{
    if (!m_detail || topOverlay())
        return;
    QWidget* current = window()->focusWidget();
    if (current && m_detail->isAncestorOf(current))
        return;
    m_detail->setFocus(Qt::OtherFocusReason);
}

void MainWindowView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once start-up has drawn and settled, while nothing is asked of the app yet.
    if (m_settingsAheadDue)
        m_settingsAheadTimer->start();
    if (m_notesAheadDue)
        m_notesAhead->start();
    window()->installEventFilter(this);
    focusContent();
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_overlayUp && m_modalTop) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            // A key meant for a screen under the overlay goes to the overlay instead.
            if (isBehindOverlay(watched)) {
                focusTopOverlay();
                QWidget* target = QApplication::focusWidget();
                if (!m_redirectingKey && target && !isBehindOverlay(target)) {
                    m_redirectingKey = true;
                    QCoreApplication::sendEvent(target, event);
                    m_redirectingKey = false;
                }
                // Accepted, so it does not climb on to the parents behind the overlay.
                event->accept();
                return true;
            }
            break;
        case QEvent::Shortcut:
            if (isBehindOverlay(watched))
                return true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // A sheet covers only its screen: the sidebar beside it takes no clicks meanwhile.
            if (isBehindOverlay(watched))
                return true;
            break;
        case QEvent::FocusIn:
            if (isBehindOverlay(watched))
                QMetaObject::invokeMethod(this, &MainWindowView::focusTopOverlay, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    if (watched == window() && event->type() == QEvent::WindowActivate)
        focusContent();
    // A window brought back from the taskbar builds the Settings card it left unbuilt.
    if (watched == window() && event->type() == QEvent::WindowStateChange && !window()->isMinimized()) {
        if (m_settingsAheadDue)
            m_settingsAheadTimer->start();
        if (m_notesAheadDue)
            m_notesAhead->start();
    }
    // The account menu keeps its bottom edge when its language list opens or closes.
    if (watched == m_accountMenu && event->type() == QEvent::Resize)
        placeAccountMenu();
    return QWidget::eventFilter(watched, event);
}

void MainWindowView::placeAccountMenu()
{
    // Above the account footer, moved up as far as needed to stay inside the window.
    const int bottom = height() - 54;
    m_accountMenu->move(8, std::max(8, bottom - m_accountMenu->height()));
}

void MainWindowView::setSidebarVisible(bool visible)
{
    if (m_sidebarVisible == visible)
        return;
    m_sidebarVisible = visible;
    // It slides in from the leading edge while fading, and out the same way; the detail area
    // takes its room once it is gone.
    if (visible) {
        m_sidebarColumn->show();
        m_sidebarDivider->show();
        m_sidebarMotion->enter();
    } else {
        m_sidebarMotion->leave([this] {
            m_sidebarDivider->hide();
            m_sidebarColumn->hide();
        });
    }
    m_sidebar->setSliding(m_sidebarMotion->isRunning());
    m_header->setSidebarVisible(visible);
    syncOverlays();
}

void MainWindowView::setShowAccountMenu(bool show)
{
    if (m_showAccountMenu == show)
        return;
    m_showAccountMenu = show;
    m_sidebar->footer()->setMenuOpen(show);
    syncOverlays();
}

void MainWindowView::setShowSettingsModal(bool show)
{
    if (m_showSettingsModal == show)
        return;
    m_showSettingsModal = show;
    syncOverlays();
}

bool MainWindowView::accountMenuShown() const
{
    return m_showAccountMenu && m_sidebarVisible;
}

void MainWindowView::openNotebook(const QString& id, int page)
{
    m_requestedSharedNotebook.reset();
    m_requestedNotebookPage = page;
    m_requestedNotebookID = id;
    m_navigation.setSelectedTab(Destination::notes);
    Q_EMIT notebookRequested();
}

void MainWindowView::openSharedNotebook(const SharedNotebookSummary& item)
{
    m_requestedNotebookID.reset();
    m_requestedNotebookPage = 0;
    m_requestedSharedNotebook = item;
    m_navigation.setSelectedTab(Destination::notes);
    Q_EMIT notebookRequested();
}

void MainWindowView::runningChanged()
{
    if (!m_workspace.running()) {
        AmbientAudioEngine::shared().stop();
        return;
    }
    const auto kind = ambientKind::fromRaw(m_workspace.data().ambientSound);
    if (kind && *kind != AmbientSoundKind::off)
        AmbientAudioEngine::shared().set(*kind, m_workspace.data().ambientVolume);
}

void MainWindowView::syncOverlays()
{
    // A picture still drawn in bands under the desk display's exit is finished first: what comes
    // in takes it as whole.
    static_cast<BeneathSnapshot*>(m_beneath)->finishBands();
    // An overlay coming in puts a picture of the screens beneath under it, taken from what the
    // window shows before it changes.
    static_cast<BeneathSnapshot*>(m_beneath)->noteShown(m_mainRow);
    // What comes in starts moving once it is laid out in its place, so its first drawing is made
    // before the motion's clock starts.
    QList<MotionTransition*> entering;
    if (accountMenuShown() && (!m_menuCatcher->isVisible() || m_menuMotion->isLeaving())) {
        m_menuCatcher->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_menuCatcher->show();
        entering.append(m_menuMotion);
    } else if (!accountMenuShown() && m_menuCatcher->isVisible() && !m_menuMotion->isLeaving()) {
        m_menuCatcher->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_menuMotion->leave([this] {
            m_menuCatcher->hide();
            m_menuCatcher->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        });
    }

    // The settings panel and the two sheets share one modal layer; each closes with its own flag.
    const bool modal = m_showSettingsModal || m_showDevicesSheet || m_showHelpSheet;
    if (modal && !m_settingsLayer) {
        ModalLayer parts;
        if (m_showSettingsModal && m_settingsAhead.layer && m_settingsAhead.host == m_session.api().origin().host()
            && m_settingsAhead.scheme == Appearance::shared().scheme()) {
            parts = std::exchange(m_settingsAhead, {});
            if (static_cast<SettingsPanel*>(parts.content.data())->changedWhileHeld())
                parts.motion->effect()->markPreparedStale();
        } else
            parts = makeModalLayer(m_showSettingsModal);
        if (m_settingsAhead.layer && m_showSettingsModal) {
            // Made for another service or look: built again, as it is now.
            delete m_settingsAhead.layer;
            m_settingsAhead = {};
        }
        m_settingsAheadDue = m_settingsAheadDue && !m_showSettingsModal;
        m_settingsLayer = parts.layer;
        m_settingsPanel = parts.panel;
        m_modalContent = parts.content;
        m_settingsMotion = parts.motion;
        QWidget* layer = parts.layer;
        MotionTransition* motion = parts.motion;
        layer->show();
        entering.append(motion);
        static_cast<ClickLayer*>(layer)->setFade(motion->progress());
    } else if (!modal && m_settingsLayer) {
        QWidget* layer = m_settingsLayer;
        const bool settings = qobject_cast<SettingsPanel*>(m_modalContent.data()) != nullptr;
        m_settingsLayer = nullptr;
        m_settingsPanel = nullptr;
        m_modalContent = nullptr;
        retire(layer, m_settingsMotion);
        // The next opening starts afresh as before, on a card built ahead once things are quiet
        // again instead of at its click.
        if (settings) {
            m_settingsAheadDue = true;
            m_settingsAheadTimer->start();
        }
    }

    // Each opening of the palette starts with an empty query.
    if (m_navigation.showSearch() && !m_palette) {
        CommandPaletteView::Callbacks callbacks;
        callbacks.onSelectTab = [this](Destination dest) { m_navigation.setSelectedTab(dest); };
        callbacks.onOpenNotebook = [this](const QString& id) { openNotebook(id, 0); };
        callbacks.onStartTask = [this](const QUuid& id) {
            m_workspace.start(id);
            m_navigation.setSelectedTab(Destination::focus);
        };
        callbacks.onEndRound = [this] {
            m_workspace.finishCurrentRound(m_workspace.clock().now());
            m_navigation.setSelectedTab(Destination::focus);
        };
        callbacks.onDismiss = [this] { m_navigation.setShowSearch(false); };
        auto* palette = new CommandPaletteView(m_workspace, std::move(callbacks), this);
        // The backdrop fades while the panel grows from 0.98 about its centre and fades in.
        auto* motion = new MotionTransition(palette->panelWidget(), { 0.98 });
        motion->effect()->setCardShape(18);
        connect(motion, &MotionTransition::progressChanged, palette,
            [palette, motion] { palette->setBackdropOpacity(motion->progress()); });
        m_palette = palette;
        m_paletteMotion = motion;
        palette->show();
        entering.append(motion);
        palette->setBackdropOpacity(motion->progress());
    } else if (!m_navigation.showSearch() && m_palette) {
        QWidget* palette = m_palette;
        m_palette = nullptr;
        retire(palette, m_paletteMotion);
    }

    if (m_navigation.showDeskDisplay() && !m_desk) {
        m_desk = new DeskDisplayView(
            m_workspace, [this] { m_navigation.setShowDeskDisplay(false); }, this);
        m_deskMotion = new MotionTransition(m_desk, {});
        // Settled, it covers the whole window: its seconds repaint it alone, not the screens.
        m_deskMotion->setOpaqueAtRest(true);
        entering.append(m_deskMotion);
    } else if (!m_navigation.showDeskDisplay() && m_desk) {
        QWidget* desk = m_desk;
        m_desk = nullptr;
        if (!leaveDeskOverPicture(desk))
            retire(desk, m_deskMotion);
    }
    layoutOverlays();
    for (MotionTransition* motion : std::as_const(entering))
        motion->enter();
    updateModality();
    holdBeneath(!entering.isEmpty());
    // Nothing left up and no picture on its way: the picture is followed no longer. (With one on
    // its way, that waits until it covers the window.)
    if (!topOverlay() && !m_beneathDue)
        static_cast<BeneathSnapshot*>(m_beneath)->stopKeeping();
}

bool MainWindowView::leaveDeskOverPicture(QWidget* desk)
{
    // At rest the desk display covers the window, which draws nothing of the screens under it
    // meanwhile: its exit needs them all drawn anew into the picture, and drawn before it moved
    // (at once or in turns) that held its first frame back. It fades from opaque, so its first
    // frames show little of them: it moves at once, over the picture drawn a band a turn
    // meanwhile, where rows not drawn yet show its own ground (as though it were still opaque
    // there).
    MotionTransition* motion = m_deskMotion;
    auto* deskView = qobject_cast<DeskDisplayView*>(desk);
    const QWindow* handle = window()->windowHandle();
    if (!motion || !deskView || motion->isRunning() || motion->isLeaving() || Appearance::shared().reduceMotion()
        || !desk->testAttribute(Qt::WA_OpaquePaintEvent) || desk->geometry() != rect() || !handle
        || !handle->isExposed() || m_sidebarMotion->isRunning() || m_beneath->isVisible())
        return false;
    auto* snapshot = static_cast<BeneathSnapshot*>(m_beneath);
    snapshot->drawInBands(m_mainRow, deskView->groundColor(), [this] { dropBeneath(); });
    // Under the desk display, still opaque and at rest, showing the picture draws nothing, nor
    // does starting or stopping to keep it.
    snapshot->show();
    if (topOverlay())
        snapshot->startKeeping();
    else
        snapshot->stopKeeping();
    m_beneathFor = size();
    m_beneathDue = false;
    retire(desk, motion);
    m_heldBy.append(motion);
    motion->effect()->setQuietRest(true);
    connect(motion, &MotionTransition::settled, this, &MainWindowView::releaseBeneath, Qt::UniqueConnection);
    // Once it has faded enough for the rows not drawn yet to show, they are drawn before its frame.
    connect(motion, &MotionTransition::progressChanged, snapshot, [snapshot, motion] {
        if (motion->progress() < deskDrawnBefore && snapshot->hasBandsLeft())
            snapshot->finishBands();
    });
    return true;
}

MainWindowView::ModalLayer MainWindowView::makeModalLayer(bool settings)
{
    auto close = [this] {
        m_showSettingsModal = m_showDevicesSheet = m_showHelpSheet = false;
        syncOverlays();
    };
    auto* layer = new ClickLayer(
        [] { return QColor(0, 0, 0, Appearance::shared().scheme() == ColorScheme::dark ? 143 : 71); }, close, this);
    layer->hide();
    auto* panel = new ModalPanel(layer);
    panel->setObjectName(QStringLiteral("modalPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* content = nullptr;
    if (settings) {
        // The panel draws its own header and close button (Escape); the outline stays visible
        // around it and its square corners are cut to the card's.
        column->setContentsMargins(1, 1, 1, 1);
        content = SettingsPanel::forMainWindow(
            m_workspace, m_session, m_updater, settingsServices(m_workspace, m_appLock), close, panel);
        panel->setProperty("sheetSize", QSize(780, 560));
    } else {
        // The two sheets bring their own "Done" and their own size.
        content = m_showDevicesSheet ? static_cast<QWidget*>(
                      new SignedInDevicesSheet(m_session, accent::resolve(m_workspace.data().accentName), close, panel))
                                     : new HelpSheetView(m_workspace.selectedLanguage(), close, panel);
        panel->setProperty("sheetSize", content->sizeHint());
    }
    column->addWidget(content, 1);
    // The dim fades while the panel grows from 0.97 about its centre and fades in.
    auto* motion = new MotionTransition(panel, { 0.97 });
    followShadow(motion, 0.55, 0.20, 28, 12);
    motion->effect()->setCardShape(16);
    connect(motion, &MotionTransition::progressChanged, layer, [layer, motion] { layer->setFade(motion->progress()); });
    if (settings) {
        // Its search field's caret blinks while the card rests: each blink repaints the field
        // alone, not the card, the dim and the screens beneath. For that the card rests without
        // its effect, and the dim draws its shadow as the effect would.
        layer->setUnderCard([panel, motion](QPainter& p) {
            if (panel->isVisible() && !panel->graphicsEffect())
                CardShadow::paint(
                    p, QRectF(panel->geometry()), motion->effect()->cardStyle(), p.device()->devicePixelRatio());
        });
        motion->setEffectOffAtRest(true);
        motion->addOpaqueInside(static_cast<SettingsPanel*>(content)->searchField());
    }
    return { layer, panel, content, motion, m_session.api().origin().host(), Appearance::shared().scheme() };
}

void MainWindowView::buildSettingsAhead()
{
    if (!startSettingsAhead())
        return;
    laySettingsAheadOut();
    drawSettingsAhead();
    reserveBeneathForSettingsAhead();
}

void MainWindowView::buildSettingsAheadInSteps()
{
    if (!startSettingsAhead())
        return;
    // Guarded by the layer: a card taken or dropped meanwhile takes its steps with it.
    QPointer<QWidget> layer = m_settingsAhead.layer;
    QTimer::singleShot(0, layer, [this, layer] {
        laySettingsAheadOut();
        QTimer::singleShot(0, layer, [this, layer] {
            drawSettingsAhead();
            QTimer::singleShot(0, layer, [this] { reserveBeneathForSettingsAhead(); });
        });
    });
}

bool MainWindowView::startSettingsAhead()
{
    // A window put away builds it when it shows again.
    if (!m_settingsAheadDue || m_settingsLayer || m_settingsAhead.layer || !isVisible() || window()->isMinimized())
        return false;
    m_settingsAheadDue = false;
    m_settingsAhead = makeModalLayer(true);
    static_cast<SettingsPanel*>(m_settingsAhead.content.data())->holdUntilShown();
    placeModalPanel(m_settingsAhead.layer, m_settingsAhead.panel, m_settingsAhead.content, true);
    // What changes while it waits (start-up's first requests answering) is drawn ahead too, once
    // things are quiet again; a few times at most, so waiting costs nothing for long.
    auto* panel = static_cast<SettingsPanel*>(m_settingsAhead.content.data());
    auto* quiet = new QTimer(m_settingsAhead.layer);
    quiet->setSingleShot(true);
    quiet->setInterval(settingsAheadQuietMs);
    auto redraws = std::make_shared<int>(0);
    connect(panel, &SettingsPanel::heldContentChanged, quiet, [quiet, panel, redraws] {
        if (*redraws < settingsAheadRedraws && panel->isHeld())
            quiet->start();
    });
    connect(quiet, &QTimer::timeout, panel, [this, quiet, panel, motion = m_settingsAhead.motion, redraws] {
        if (!panel->isHeld() || !motion)
            return;
        // Nothing is drawn for a window put away: the opening catches up instead.
        if (!isVisible() || window()->isMinimized())
            return;
        // Nor while something moves, whose frames it would stall.
        if (MotionTransition::anyRunning()) {
            quiet->start();
            return;
        }
        ++*redraws;
        panel->catchUpWhileHeld();
        motion->effect()->markPreparedStale();
        motion->effect()->prepare();
    });
    return true;
}

void MainWindowView::laySettingsAheadOut()
{
    if (!m_settingsAhead.layer || !isVisible() || window()->isMinimized())
        return;
    // The style's look for every widget of the card and their places, which its drawing would
    // otherwise work out first.
    m_settingsAhead.layer->ensurePolished();
    const QList<QWidget*> widgets = m_settingsAhead.layer->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (QLayout* layout = widget->layout())
            layout->activate();
    }
}

void MainWindowView::drawSettingsAhead()
{
    if (!m_settingsAhead.layer || !m_settingsAhead.motion || !isVisible() || window()->isMinimized())
        return;
    // Drawn now as its opening draws it, with its shadow, at the window's scale: the opening shows
    // that drawing, or draws it again in the same memory if anything in it changed meanwhile.
    m_settingsAhead.motion->effect()->prepare();
}

void MainWindowView::reserveBeneathForSettingsAhead()
{
    // The memory for the picture of the screens beneath, which the opening takes.
    if (!m_settingsAhead.layer || !isVisible() || window()->isMinimized())
        return;
    static_cast<BeneathSnapshot*>(m_beneath)->reserve(size(), devicePixelRatioF());
}

void MainWindowView::placeModalPanel(QWidget* layer, QWidget* panel, QWidget* content, bool settings)
{
    layer->setGeometry(rect());
    const QSize wanted = panel->property("sheetSize").toSize().expandedTo(QSize(0, 0));
    const QSize size = wanted.isEmpty() ? QSize(std::min(780, width() - 40), std::min(560, height() - 40))
                                        : wanted.boundedTo(QSize(width() - 40, height() - 40));
    panel->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    if (settings && content) {
        panel->layout()->activate();
        const QRectF inner(QPointF(0, 0), QSizeF(content->size()));
        content->setMask(QRegion(painting::roundedRect(inner, 15).toFillPolygon().toPolygon()));
    }
}

void MainWindowView::holdBeneath(bool entering)
{
    // The sidebar's own slide plays beneath: a picture would hold it still.
    if (m_sidebarMotion->isRunning()) {
        dropBeneath();
        return;
    }
    bool started = false;
    for (MotionTransition* motion :
        { m_menuMotion, m_settingsMotion.data(), m_paletteMotion.data(), m_deskMotion.data() }) {
        if (!motion || !motion->isRunning() || m_heldBy.contains(motion))
            continue;
        m_heldBy.append(motion);
        // Its coming to rest repaints nothing: the picture, given back a band at a time, shows
        // it live.
        motion->effect()->setQuietRest(true);
        connect(motion, &MotionTransition::settled, this, &MainWindowView::releaseBeneath, Qt::UniqueConnection);
        started = true;
    }
    auto* snapshot = static_cast<BeneathSnapshot*>(m_beneath);
    if (!started || (snapshot->isVisible() && !snapshot->isRevealing())) {
        snapshot->forgetShown();
        if (entering && m_beneathDue)
            showBeneath();
        return;
    }
    // A screen just chosen is laid out before its picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    snapshot->setGeometry(rect());
    snapshot->take(m_mainRow);
    m_beneathFor = size();
    m_beneathDue = true;
    if (entering) {
        // What comes in is drawn over the whole window in its first frame: the screens beneath
        // come from the picture from that frame on.
        showBeneath();
        return;
    }
    // Only something going: until its first step nothing changes on screen, and showing the
    // picture now would only have that unchanged frame draw the window whole, the overlays at
    // rest included. It goes up with the first step.
    for (const QPointer<MotionTransition>& motion : std::as_const(m_heldBy)) {
        if (motion)
            connect(
                motion, &MotionTransition::progressChanged, this, &MainWindowView::showBeneath, Qt::UniqueConnection);
    }
}

void MainWindowView::showBeneath()
{
    for (const QPointer<MotionTransition>& motion : std::as_const(m_heldBy)) {
        if (motion)
            disconnect(motion, &MotionTransition::progressChanged, this, &MainWindowView::showBeneath);
    }
    if (!m_beneathDue)
        return;
    m_beneathDue = false;
    auto* snapshot = static_cast<BeneathSnapshot*>(m_beneath);
    snapshot->show();
    // While an overlay stays up, the picture follows what the window draws of the screens, for
    // the next overlay's motion; once none is, nothing would show it. The picture covers the
    // window now: starting or stopping repaints nothing more.
    if (topOverlay())
        snapshot->startKeeping();
    else
        snapshot->stopKeeping();
}

void MainWindowView::releaseBeneath()
{
    for (const QPointer<MotionTransition>& motion : std::as_const(m_heldBy)) {
        if (motion && !motion->isRunning())
            motion->effect()->setQuietRest(false);
    }
    m_heldBy.removeIf([](const QPointer<MotionTransition>& motion) { return !motion || !motion->isRunning(); });
    if (!m_heldBy.isEmpty())
        return;
    // What is given back is whole first.
    static_cast<BeneathSnapshot*>(m_beneath)->finishBands();
    // Settled before its first step: the picture never went up.
    if (m_beneathDue) {
        dropBeneath();
        return;
    }
    static_cast<BeneathSnapshot*>(m_beneath)->reveal();
}

void MainWindowView::dropBeneath()
{
    for (const QPointer<MotionTransition>& motion : std::as_const(m_heldBy)) {
        if (motion) {
            motion->effect()->setQuietRest(false);
            disconnect(motion, &MotionTransition::progressChanged, this, &MainWindowView::showBeneath);
        }
    }
    m_heldBy.clear();
    m_beneathDue = false;
    auto* snapshot = static_cast<BeneathSnapshot*>(m_beneath);
    // Whatever drops it repaints the window whole (a change of screen, size, look or language):
    // the picture is no longer followed.
    snapshot->clear();
    if (!m_beneath->isVisible())
        return;
    // Hiding it repaints everything it covered, the overlays with it, their opaque parts too.
    snapshot->redrawOverlays(m_beneath->geometry());
    m_beneath->hide();
}

MotionTransition* MainWindowView::settingsMotion() const
{
    return m_settingsLayer ? m_settingsMotion.data() : nullptr;
}

MotionTransition* MainWindowView::paletteMotion() const
{
    return m_palette ? m_paletteMotion.data() : nullptr;
}

MotionTransition* MainWindowView::deskMotion() const
{
    return m_desk ? m_deskMotion.data() : nullptr;
}

QWidget* MainWindowView::topOverlay() const
{
    if (m_desk)
        return m_desk;
    if (m_palette)
        return m_palette;
    if (m_settingsLayer)
        return m_settingsLayer;
    if (accountMenuShown())
        return m_menuCatcher;
    // A sheet the shown screen laid over itself.
    return ModalSheets::shared().topIn(m_detail);
}

void MainWindowView::updateModality()
{
    // Only the topmost overlay takes the keyboard: keys, focus and the shortcuts of whatever lies
    // under it are held back by the application filter below while it is up. The screens behind
    // stay enabled, so they keep their look under the dim.
    QWidget* top = topOverlay();
    // An overlay that was deleted has already nulled m_modalTop; the flag remembers it was up.
    const bool wasUp = m_overlayUp;
    if (top == m_modalTop && (top != nullptr) == wasUp)
        return;
    QWidget* focused = QApplication::focusWidget();
    // Not a widget of the overlay itself, which may still be on screen on its way out.
    if (!wasUp && focused && isAncestorOf(focused) && !(top && top->isAncestorOf(focused)))
        m_focusBeforeModal = focused; // where focus returns when the last overlay closes
    if (!wasUp && top)
        qApp->installEventFilter(this);
    else if (wasUp && !top)
        qApp->removeEventFilter(this);
    m_overlayUp = top != nullptr;
    m_modalTop = top;
    if (top) {
        focusTopOverlay();
        return;
    }
    if (m_focusBeforeModal && m_focusBeforeModal->isVisible() && m_focusBeforeModal->isEnabled())
        m_focusBeforeModal->setFocus(Qt::OtherFocusReason);
    else
        focusContent();
    m_focusBeforeModal = nullptr;
}

void MainWindowView::focusTopOverlay()
{
    QWidget* top = m_modalTop;
    if (!top)
        return;
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == top || top->isAncestorOf(focused)))
        return;
    // Settings takes the keyboard in its search field, its first control: letters typed as soon
    // as it opens search its tabs instead of going nowhere.
    if (auto* settings = top == m_settingsLayer ? qobject_cast<SettingsPanel*>(m_modalContent.data()) : nullptr;
        settings && settings->searchField()->isVisible() && settings->searchField()->isEnabled()) {
        settings->searchField()->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* proxy = top == m_settingsLayer ? m_modalContent.data() : top == m_menuCatcher ? m_accountMenu : top;
    if (proxy && (proxy->focusProxy() || proxy->focusPolicy() != Qt::NoFocus))
        proxy->setFocus(Qt::OtherFocusReason);
    else if (QWidget* first = firstTabStop(top))
        first->setFocus(Qt::OtherFocusReason);
    else
        top->setFocus(Qt::OtherFocusReason);
}

bool MainWindowView::isBehindOverlay(const QObject* object) const
{
    const QWidget* top = m_modalTop;
    if (!top || !object)
        return false;
    auto behind = [&](const QObject* o) {
        const QWidget* w = qobject_cast<const QWidget*>(o);
        // The view itself is not behind: keys left unhandled in the overlay climb up to it.
        return w && isAncestorOf(w) && w != top && !top->isAncestorOf(w);
    };
    if (object->isWidgetType())
        return behind(object);
    // A shortcut belongs where its widget is; an action where all of its widgets are.
    if (const auto* shortcut = qobject_cast<const QShortcut*>(object))
        return behind(shortcut->parent());
    if (const auto* action = qobject_cast<const QAction*>(object)) {
        const QList<QObject*> owners = action->associatedObjects();
        return !owners.isEmpty() && std::all_of(owners.begin(), owners.end(), behind);
    }
    return false;
}

void MainWindowView::layoutOverlays()
{
    if (m_beneathFor != size()) {
        if (m_beneath->isVisible())
            dropBeneath();
        else
            static_cast<BeneathSnapshot*>(m_beneath)->stopKeeping();
    }
    m_mainRow->setGeometry(rect());
    m_menuCatcher->setGeometry(rect());
    m_accountMenu->adjustSize();
    placeAccountMenu();
    if (m_settingsLayer)
        placeModalPanel(m_settingsLayer, m_settingsPanel, m_modalContent, m_showSettingsModal);
    // Bottom to top: account menu, settings, palette, desk display.
    m_menuCatcher->raise();
    if (m_settingsLayer)
        m_settingsLayer->raise();
    if (m_palette) {
        m_palette->setGeometry(rect());
        m_palette->raise();
    }
    if (m_desk) {
        m_desk->setGeometry(rect());
        m_desk->raise();
    }
}

void MainWindowView::confirmUpdateDuringFocus()
{
    if (m_confirmUpdateDuringFocus)
        return;
    m_confirmUpdateDuringFocus = true;
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(tr("Focus round in progress"));
    box.setText(tr("Focus round in progress"));
    box.setInformativeText(
        tr("A focus round is active. Restarting Kavori to install the update will stop your current timer."));
    plainText::makePlain(box);
    QPushButton* keep = box.addButton(tr("Keep focusing"), QMessageBox::RejectRole);
    QPushButton* restart = box.addButton(tr("Restart to update"), QMessageBox::DestructiveRole);
    box.setDefaultButton(keep);
    box.exec();
    m_confirmUpdateDuringFocus = false;
    if (box.clickedButton() == restart)
        restartForUpdate();
}

void MainWindowView::restartForUpdate()
{
    if (m_updater.installAndRelaunch())
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWindowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutOverlays();
    if (m_notesAhead)
        m_notesAhead->start();
}

void MainWindowView::paintEvent(QPaintEvent*)
{
    if (!m_painted && m_notesAhead)
        m_notesAhead->start();
    m_painted = true;
    QPainter painter(this);
    painter.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

void MainWindowView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        dropBeneath();
    if (event->type() != QEvent::LanguageChange || m_retranslatePending)
        return;
    // The screen shown is built again in the new language, once for the translators that came
    // and went together. Settings rebuilds its own panes and keeps the one that is open.
    m_retranslatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_retranslatePending = false;
        if (m_today != m_detail)
            delete m_today; // kept in the old language
        if (m_detailFor == Destination::settings)
            return;
        delete m_detail;
        m_detail = nullptr;
        showSelectedScreen();
    });
}

} // namespace kavori
