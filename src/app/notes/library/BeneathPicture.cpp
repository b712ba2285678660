#include "BeneathPicture.h"

#include "ui/Appearance.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {
// A band a frame: at a density of 1 the screen comes back over about eight frames, each
// repainting an eighth of it.
constexpr int revealBands = 8;
constexpr int revealStepMs = 16;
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
    connect(&Appearance::shared(), &Appearance::changed, this, &BeneathPicture::drop);
}

void BeneathPicture::hold(QWidget* screen, QWidget* above, const QColor& ground)
{
    if (!screen || screen->parentWidget() != parentWidget())
        return;
    m_step.stop();
    const qreal dpr = devicePixelRatioF();
    QPixmap picture(screen->size() * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(ground);
    screen->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    m_picture = picture;
    m_screen = screen;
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
    if (isHidden())
        return;
    hide();
    m_picture = QPixmap();
}

void BeneathPicture::reveal()
{
    if (isHidden() || m_step.isActive())
        return;
    if (!isVisible()) {
        drop();
        return;
    }
    m_step.start();
}

void BeneathPicture::revealStep()
{
    // As many rows of device pixels at every scale: at twice the density a band of the same
    // height would cost four times the drawing in its frame.
    const int bands = revealBands * int(std::ceil(devicePixelRatioF()));
    const int band = std::max(1, (m_screen ? m_screen->height() : height()) / bands + 1);
    if (height() <= band) {
        drop();
        return;
    }
    resize(width(), height() - band);
}

void BeneathPicture::paintEvent(QPaintEvent* event)
{
    // Pixel for pixel: the picture was taken at this widget's size and density.
    const QRect area = event->rect();
    const qreal dpr = m_picture.devicePixelRatio();
    QPainter(this).drawPixmap(area, m_picture, QRectF(QPointF(area.topLeft()) * dpr, QSizeF(area.size()) * dpr));
}

void BeneathPicture::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        drop();
}

bool BeneathPicture::eventFilter(QObject* watched, QEvent* event)
{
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

} // namespace kavori
