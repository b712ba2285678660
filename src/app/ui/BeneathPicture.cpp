#include "BeneathPicture.h"

#include "app/ui/Appearance.h"
#include "app/ui/BeneathTap.h"
#include "app/ui/Colors.h"
#include "app/ui/MotionEffect.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kavori {

namespace {

constexpr int revealStepMs = 16;
// A band a frame: at a density of 1 a held screen comes back over about eight frames, each
// repainting an eighth of it; a window's screens over eleven, each band under a tenth of the
// window (its frame stays short) while the overlay settles in fewer frames (sixteen kept the
// window busy for a quarter of a second after the motion at 1×, half a second at 2×).
constexpr int screenRevealBands = 8;
constexpr int windowRevealBands = 11;
// Bands of a picture drawn in turns: at a density of 1 a quarter of the window each.
constexpr int pictureBands = 4;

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

} // namespace

BeneathPicture::BeneathPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Shrinking repaints only what it uncovers, not the picture itself.
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_step.setInterval(revealStepMs);
    m_step.setTimerType(Qt::PreciseTimer);
    connect(&m_step, &QTimer::timeout, this, &BeneathPicture::revealStep);
    m_bands.setInterval(0);
    connect(&m_bands, &QTimer::timeout, this, &BeneathPicture::bandStep);
    // A held screen's picture goes with the look it was taken in; the overlay host drops its own.
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        if (m_holding)
            drop();
    });
}

void BeneathPicture::hold(QWidget* screen, QWidget* above, const QColor& ground)
{
    if (!screen || screen->parentWidget() != parentWidget())
        return;
    m_step.stop();
    const qreal dpr = devicePixelRatioF();
    QImage picture(screen->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(ground);
    screen->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    m_shot = picture;
    m_screen = screen;
    m_holding = true;
    setGeometry(screen->geometry());
    if (above && above->parentWidget() == parentWidget())
        stackUnder(above);
    show();
    // Input aimed at the screen shows its effect at once, not once the fade has ended.
    qApp->installEventFilter(this);
    parentWidget()->installEventFilter(this);
}

void BeneathPicture::drop()
{
    m_step.stop();
    qApp->removeEventFilter(this);
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    m_screen = nullptr;
    m_holding = false;
    if (isHidden())
        return;
    hide();
    m_shot = QImage();
}

void BeneathPicture::reveal()
{
    if (m_holding) {
        if (isHidden() || m_step.isActive())
            return;
        if (!isVisible()) {
            drop();
            return;
        }
        m_step.start();
        return;
    }
    if (isVisible() && !m_step.isActive())
        m_step.start();
}

void BeneathPicture::noteShown(QWidget* beneath)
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

void BeneathPicture::take(QWidget* beneath)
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
        redraw = m_shownValid && copyFromWindow(this, rect()) ? m_redraw.translated(-pos()) & rect() : QRegion(rect());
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

void BeneathPicture::reserve(QSize size, qreal dpr)
{
    const QSize pixels(qRound(size.width() * dpr), qRound(size.height() * dpr));
    if (m_shot.size() == pixels && m_shot.devicePixelRatio() == dpr)
        return;
    stopKeeping();
    m_shot = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_shot.setDevicePixelRatio(dpr);
    m_shot.fill(Qt::transparent);
}

void BeneathPicture::clear()
{
    m_step.stop();
    stopBands();
    stopKeeping();
}

void BeneathPicture::drawInBands(QWidget* beneath, const QColor& ground, std::function<void()> failed)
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

void BeneathPicture::finishBands()
{
    while (m_bands.isActive())
        bandStep();
}

void BeneathPicture::stopBands()
{
    m_bands.stop();
    m_bandsOf = nullptr;
    m_bandsFailed = nullptr;
}

void BeneathPicture::startKeeping()
{
    if (m_keeping)
        return;
    if (!m_tap) {
        m_tap = new BeneathTap(parentWidget(), [this](const QRegion& drawn) { keepDrawn(drawn); });
        m_tap->stackUnder(this);
    }
    m_tap->setGeometry(geometry());
    m_tap->show();
    m_keeping = true;
}

void BeneathPicture::stopKeeping()
{
    m_keeping = false;
    m_current = false;
    if (m_tap)
        m_tap->hide();
}

void BeneathPicture::redrawOverlays(const QRect& area)
{
    const QObjectList& siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        auto* widget = qobject_cast<QWidget*>(siblings.at(i));
        if (widget && !widget->isWindow() && widget->isVisible())
            MotionEffect::redrawLive(widget, area.translated(-widget->pos()));
    }
}

void BeneathPicture::paintEvent(QPaintEvent* event)
{
    // Pixel for pixel: the picture was taken at this widget's size and density.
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

void BeneathPicture::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_holding)
        drop();
}

bool BeneathPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_holding)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == parentWidget())
            drop();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: // a key that a shortcut takes arrives as this alone
    case QEvent::Wheel:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && m_screen && (widget == m_screen || m_screen->isAncestorOf(widget)))
            drop();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BeneathPicture::bandStep()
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

void BeneathPicture::revealStep()
{
    // A band is as many rows of device pixels at every scale: at twice the density a band of the
    // same height would cost four times the drawing in its frame.
    const int dprSteps = int(std::ceil(devicePixelRatioF()));
    if (m_holding) {
        const int band = std::max(1, (m_screen ? m_screen->height() : height()) / (screenRevealBands * dprSteps) + 1);
        if (height() <= band) {
            drop();
            return;
        }
        resize(width(), height() - band);
        return;
    }
    const int band
        = std::max(1, (parentWidget() ? parentWidget()->height() : height()) / (windowRevealBands * dprSteps) + 1);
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

bool BeneathPicture::isCurrent(qreal dpr) const
{
    const QWindow* handle = window()->windowHandle();
    return m_current && m_keeping && m_tap && handle && handle->isExposed() && m_tap->geometry() == geometry()
        && m_shot.devicePixelRatio() == dpr && m_shot.size() == QSize(qRound(width() * dpr), qRound(height() * dpr));
}

QRegion BeneathPicture::unseen() const
{
    return unseenInParent().translated(-pos()) & rect();
}

QRegion BeneathPicture::unseenInParent() const
{
    QRegion area;
    const QObjectList& siblings = parentWidget()->children();
    // What lies above the tap, which sits just under the picture (or above the picture itself).
    const qsizetype first = m_tap ? siblings.indexOf(m_tap) + 1 : siblings.indexOf(this);
    for (qsizetype i = first; i < siblings.size(); ++i) {
        auto* widget = qobject_cast<QWidget*>(siblings.at(i));
        if (widget && widget != this && !widget->isWindow() && widget->isVisible())
            area += coveringArea(widget).translated(widget->pos());
    }
    return area & parentWidget()->rect();
}

void BeneathPicture::keepDrawn(const QRegion& drawn)
{
    // The picture spans the tap (this widget shrinks as it gives the window back).
    if (m_keeping && !copyFromWindow(m_tap, drawn & m_tap->rect()))
        stopKeeping();
}

bool BeneathPicture::copyFromWindow(const QWidget* over, const QRegion& area)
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

} // namespace kavori
