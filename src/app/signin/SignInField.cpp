/*
 * Wraps a line edit made by the caller in a labelled box that this widget paints itself. The
 * edit's focus events are caught by an event filter, which drives an animated value between 0 and
 * 1; its changes trigger a repaint, and the paint step blends the border from that value. A change
 * of appearance goes through a restyle, which reloads the palettes of the label and the edit and
 * repaints the frame.
 */
#include "SignInField.h"

#include "SignInPaint.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

// The field must not be null, as it is used at once. It becomes a child of this widget and is
// destroyed with it.
SignInField::SignInField(const QString& label, QLineEdit* field, std::optional<QColor> accent, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_field(field)
    , m_accent(accent)
    , m_focus(new AnimatedValue(0, this))
{
    signin::ensureResources();
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(KavoriFont::ui(11.5, QFont::Medium));
    m_field->setParent(this);
    m_field->setFrame(false);
    // The field's box is this widget's own drawing: the line edit inside draws none, whatever
    // style or application sheet is in force.
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    m_field->setFont(KavoriFont::ui(14.5, QFont::Normal));
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 9, 14, 9);
    column->setSpacing(3);
    column->addWidget(m_label);
    column->addWidget(m_field);
    setMinimumHeight(54);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focus events go to the line edit and not to this frame, so the frame has to watch them from
    // outside.
    m_field->installEventFilter(this);
    // The label and the padding belong to the field: a click anywhere on it types into it.
    setFocusProxy(m_field);
    setCursor(Qt::IBeamCursor);
    connect(m_focus, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, &SignInField::restyle);
    // The signal above reports later changes alone, so the first colours are set by hand.
    restyle();
}

QColor SignInField::focusColor() const
{
    // A given accent stays the same in light and dark; the fallback red is looked up on every call
    // and so follows the scheme.
    return m_accent.value_or(signin::pomodoroRed(Appearance::shared().scheme()));
}

void SignInField::restyle()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
    m_label->setPalette(pal);
    QPalette fieldPal = m_field->palette();
    fieldPal.setColor(QPalette::Base, Qt::transparent);
    fieldPal.setColor(QPalette::Text, kavoriInk(scheme));
    fieldPal.setColor(QPalette::PlaceholderText, withOpacity(kavoriInkSoft(scheme), 0.8));
    fieldPal.setColor(QPalette::Highlight, withOpacity(signin::pomodoroRed(scheme), 0.3));
    fieldPal.setColor(QPalette::HighlightedText, kavoriInk(scheme));
    m_field->setPalette(fieldPal);
    update();
}

// The event is observed and then passed to the base, so the edit still handles its own focus
// change.
bool SignInField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_focus->animateTo(
            event->type() == QEvent::FocusIn ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    return QWidget::eventFilter(watched, event);
}

void SignInField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_field->isEnabled()) {
        m_field->setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    // Other buttons, and presses while the field is disabled, get the default handling.
    QWidget::mousePressEvent(event);
}

void SignInField::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset is half of the widest border, 1.5, so the stroke is not cut at the widget's edge.
    const QRectF bounds = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QPainterPath shape = painting::roundedRect(bounds, 12);
    p.fillPath(shape, withOpacity(kavoriContainerHigh(scheme), scheme == ColorScheme::dark ? 0.9 : 0.55));
    const qreal f = m_focus->value();
    const QColor outline = kavoriOutline(scheme);
    const QColor ring = focusColor();
    // A straight blend per channel: at f 0.5 a channel going from 0.2 to 0.8 gives 0.5, with a pen
    // 1.25 wide.
    const QColor border = QColor::fromRgbF(outline.redF() + (ring.redF() - outline.redF()) * f,
        outline.greenF() + (ring.greenF() - outline.greenF()) * f,
        outline.blueF() + (ring.blueF() - outline.blueF()) * f);
    p.setPen(QPen(border, 1 + 0.5 * f));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

} // namespace kavori
