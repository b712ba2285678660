/*
 * Turns button clicks and arrow keys into requests for a neighbouring value. Both go through
 * press(), which takes its target from steppedValue() and emits stepRequested() without touching
 * m_value. The shown number moves only when the owner answers with setValue(); until then another
 * press asks for the same target again.
 */
#include "SettingsStepper.h"

#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace kavori {

SettingsStepper::SettingsStepper(int minimum, int maximum, int step, QWidget* parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_step(step)
    , m_text(new QLabel(this))
    , m_minus(KavoriButton::secondary(QStringLiteral("−"), true, this))
    , m_plus(KavoriButton::secondary(QStringLiteral("+"), true, this))
{
    setFocusPolicy(Qt::StrongFocus);
    m_text->setTextFormat(Qt::PlainText);
    QFont font = KavoriFont::ui(13, QFont::Medium);
    m_text->setFont(font);
    m_text->setMinimumWidth(56);
    m_text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_text);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(m_minus);
    buttons->addWidget(m_plus);
    row->addLayout(buttons);
    // The buttons refuse focus so that the stepper is a single tab stop and the arrow keys reach
    // its own keyPressEvent().
    m_minus->setFocusPolicy(Qt::NoFocus);
    m_plus->setFocusPolicy(Qt::NoFocus);
    m_minus->setAccessibleName(tr("Decrease"));
    m_plus->setAccessibleName(tr("Increase"));
    connect(m_minus, &QAbstractButton::clicked, this, [this] { press(-1); });
    connect(m_plus, &QAbstractButton::clicked, this, [this] { press(+1); });
}

QString SettingsStepper::text() const
{
    return m_text->text();
}

void SettingsStepper::setValue(int value, const QString& text)
{
    m_value = value;
    m_text->setText(text);
    m_text->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(kavoriInk(Appearance::shared().scheme()).name()));
    // steppedValue() reads m_value, so the new value must be stored before this. A button whose
    // press would change nothing is switched off.
    m_minus->setEnabled(steppedValue(-1) != value);
    m_plus->setEnabled(steppedValue(+1) != value);
}

int SettingsStepper::steppedValue(int direction) const
{
    // From a value outside the range the first press lands on the nearer bound's side.
    const int next = m_value + direction * m_step;
    // With a range of 5 to 60 and a step of 5, 58 steps up to 63, clamped to 60. A stored 90 steps
    // down to 85, clamped to 60, while stepping up leaves it at 90.
    if (direction < 0)
        return m_value <= m_minimum ? m_value : std::clamp(next, m_minimum, m_maximum);
    return m_value >= m_maximum ? m_value : std::clamp(next, m_minimum, m_maximum);
}

void SettingsStepper::press(int direction)
{
    const int next = steppedValue(direction);
    if (next != m_value)
        Q_EMIT stepRequested(next);
}

void SettingsStepper::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys count as handled even at a bound, so they don't travel on to the parent widget.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right)
        press(+1);
    else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left)
        press(-1);
    else
        QWidget::keyPressEvent(event);
}

} // namespace kavori
