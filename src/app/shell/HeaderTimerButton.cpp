#include "HeaderTimerButton.h"

#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/OnScreen.h"
#include "app/ui/Painting.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kavori {

HeaderTimerButton::HeaderTimerButton(Workspace& workspace, QWidget* parent)
    : QAbstractButton(parent)
    , m_workspace(workspace)
    , m_hover(new AnimatedValue(0, this))
{
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(28);
    // The capsule's corners show the header's paper, painted here: the button is opaque, so its
    // repaints (each second, each breath) stop at the button instead of repainting the header,
    // the main view and the window behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    m_digits = new DigitRoll(this);
    for (auto signal : { &Workspace::runningChanged, &Workspace::midSessionChanged, &Workspace::remainingSecondsChanged,
             &Workspace::isBreakChanged, &Workspace::dataChanged })
        connect(&workspace, signal, this, &HeaderTimerButton::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &HeaderTimerButton::refresh);
    refresh();
}

bool HeaderTimerButton::event(QEvent* event)
{
    const bool handled = QAbstractButton::event(event);
    // The style's polish turns opaque painting off for buttons; it is set again after it.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

qreal HeaderTimerButton::pulseOpacity(qint64 elapsedMs)
{
    // Forward and back along an ease-in-out sine is one cosine period of 2.4 s.
    return 0.7 + 0.3 * std::cos(M_PI * double(elapsedMs % 2400) / 1200.0);
}

qint64 HeaderTimerButton::pulseStep(qint64 elapsedMs)
{
    return (elapsedMs + pulseFrameMs / 2) / pulseFrameMs;
}

qreal HeaderTimerButton::pulseStepOpacity(qint64 elapsedMs)
{
    return pulseOpacity(pulseStep(elapsedMs) * pulseFrameMs);
}

HeaderTimerButton::Form HeaderTimerButton::form() const
{
    if (m_workspace.running())
        return Form::running;
    if (m_workspace.midSession())
        return Form::paused;
    return Form::idle;
}

QString HeaderTimerButton::label() const
{
    if (form() == Form::idle)
        return tr("Start %1 min").arg(text::shownNumber(m_workspace.data().focusMinutes));
    return m_workspace.formattedRemaining();
}

QSize HeaderTimerButton::sizeHint() const
{
    const QFont font = KavoriFont::ui(12.5, QFont::Medium);
    const qreal textW
        = form() == Form::idle ? QFontMetricsF(font).horizontalAdvance(label()) : fixedDigitsWidth(font, label());
    return QSize(qCeil(12 + 10 + 6 + textW + 12), 28);
}

void HeaderTimerButton::refresh()
{
    setAccessibleName(label());
    // Idle shows a sentence, not a time: nothing rolls into or out of it.
    m_digits->setText(form() == Form::idle ? QString() : label());
    const bool showing = onScreen::isShowing(*this);
    setDotPulsing(form() == Form::running && showing && !Appearance::shared().reduceMotion());
    // Most seconds keep the width (the digits are fixed-width): the header is laid out again
    // only when it changes. A hidden button (on Focus) takes no room: its width is measured when
    // it shows (showEvent()), not each second, which would lay out a new line of text each time.
    if (!isVisible())
        return;
    const QSize hint = sizeHint();
    if (hint != m_laidOutHint) {
        m_laidOutHint = hint;
        updateGeometry();
    }
    // A minimised window is painted afresh, with the current time, when it is shown again.
    if (showing)
        update();
}

void HeaderTimerButton::setDotPulsing(bool pulsing)
{
    if (m_dotPulsing == pulsing)
        return;
    m_dotPulsing = pulsing;
    if (pulsing) {
        m_pulseStartMs = m_workspace.clock().monotonicMs();
        m_drawnStep = -1;
        schedulePulseStep();
    } else if (m_pulseStep) {
        m_workspace.clock().cancel(*std::exchange(m_pulseStep, std::nullopt));
    }
}

qint64 HeaderTimerButton::pulseElapsedMs() const
{
    return m_workspace.clock().monotonicMs() - m_pulseStartMs;
}

void HeaderTimerButton::schedulePulseStep()
{
    // Due at the next step of the breath, whenever the last one ran.
    const qint64 elapsed = pulseElapsedMs();
    const qint64 wait = std::max<qint64>((pulseStep(elapsed) + 1) * pulseFrameMs - elapsed, 1);
    m_pulseStep = m_workspace.clock().schedule(std::chrono::milliseconds(wait), this, [this] {
        m_pulseStep.reset();
        // Only the dot: the rest of the button is unchanged between breaths. A second's repaint
        // may have drawn this step already.
        if (pulseStep(pulseElapsedMs()) != m_drawnStep)
            update(breathRect());
        schedulePulseStep();
    });
}

void HeaderTimerButton::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    refresh();
}

void HeaderTimerButton::hideEvent(QHideEvent* event)
{
    QAbstractButton::hideEvent(event);
    setDotPulsing(false);
}

void HeaderTimerButton::enterEvent(QEnterEvent* event)
{
    m_hover->animateTo(1, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::enterEvent(event);
}

void HeaderTimerButton::leaveEvent(QEvent* event)
{
    m_hover->animateTo(0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::leaveEvent(event);
}

QRect HeaderTimerButton::breathRect() const
{
    return m_dotRect.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void HeaderTimerButton::paintEvent(QPaintEvent* event)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (form() == Form::running && !m_dotRect.isEmpty() && breathRect().contains(event->rect())) {
        // A breath: only the dot changed. It sits well inside the capsule, on its plain fill, so
        // the capsule's outline and the countdown's text need not be laid out again.
        p.fillRect(event->rect(), kavoriContainerHigh(scheme));
        if (m_hover->value() > 0)
            p.fillRect(
                event->rect(), withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) * m_hover->value()));
        paintDot(p, scheme);
        return;
    }
    const QRectF bounds = QRectF(rect());
    p.fillRect(rect(), kavoriPaper(scheme));
    const QPainterPath shape = painting::capsule(bounds);
    p.fillPath(shape, kavoriContainerHigh(scheme));
    p.setPen(QPen(kavoriOutline(scheme), 1));
    p.drawPath(painting::capsule(bounds.adjusted(0.5, 0.5, -0.5, -0.5)));
    if (m_hover->value() > 0)
        p.fillPath(shape, withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) * m_hover->value()));

    const QFont font = KavoriFont::ui(12.5, QFont::Medium);
    const QString text = label();
    const qreal textW
        = form() == Form::idle ? QFontMetricsF(font).horizontalAdvance(text) : fixedDigitsWidth(font, text);
    const qreal lead = form() == Form::running ? 6 : 10;
    qreal x = (width() - (lead + 6 + textW)) / 2;
    const qreal cy = height() / 2.0;
    switch (form()) {
    case Form::running:
        m_dotRect = QRectF(x, cy - 3, 6, 6);
        paintDot(p, scheme);
        break;
    case Form::paused:
        icons::paint(p, QRectF(x, cy - 5, 10, 10), QStringLiteral("pause.fill"), kavoriInk(scheme));
        break;
    case Form::idle:
        icons::paint(p, QRectF(x, cy - 5, 10, 10), QStringLiteral("play.fill"), kavoriInk(scheme));
        break;
    }
    x += lead + 6;
    p.setFont(font);
    p.setPen(kavoriInk(scheme));
    const QRectF textRect(x, 0, textW + 1, height());
    if (form() == Form::idle)
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    else
        m_digits->paint(p, textRect, Qt::AlignVCenter | Qt::AlignLeft);
}

void HeaderTimerButton::paintDot(QPainter& p, ColorScheme scheme) const
{
    const QColor dot = m_workspace.isBreak() ? kavoriBreak(scheme)
                                             : accent::color(accent::resolve(m_workspace.data().accentName), scheme);
    const qint64 elapsed = m_dotPulsing ? pulseElapsedMs() : 0;
    m_drawnStep = m_dotPulsing ? pulseStep(elapsed) : -1;
    const qreal opacity = m_dotPulsing ? pulseStepOpacity(elapsed) : 1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(dot, opacity));
    p.drawEllipse(m_dotRect);
}

} // namespace kavori
