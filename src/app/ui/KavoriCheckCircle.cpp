/*
 * Draws a round check button from two animated values, hover and done, and repaints whenever
 * either one moves or the appearance changes. After construction m_done changes only in setDone(),
 * which also starts the done animation and renames the control for assistive technology; a click
 * alone does not alter it. Mouse entry and exit drive the hover value, and hitButton() limits
 * clicks to the inscribed circle.
 */
#include "KavoriCheckCircle.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "TaskRowPainter.h"

#include <QPainter>
#include <algorithm>

namespace kavori {
namespace {

// sizeHint() in the header repeats this number, so the two must change together.
constexpr qreal side = 19;

} // namespace

KavoriCheckCircle::KavoriCheckCircle(bool done, const QColor& accent, QWidget* parent)
    : QAbstractButton(parent)
    , m_done(done)
    , m_accent(accent)
    , m_hover(new AnimatedValue(0, this))
    , m_doneProgress(new AnimatedValue(done ? 1 : 0, this))
{
    setFixedSize(int(side), int(side));
    // Tab can focus the circle but a click cannot, so clicking leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_doneProgress, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    updateAccessibleName();
}

void KavoriCheckCircle::setDone(bool done)
{
    if (done == m_done)
        return;
    m_done = done;
    m_doneProgress->animateTo(done ? 1 : 0, KavoriMotion::quick(), Appearance::shared().reduceMotion());
    updateAccessibleName();
    update();
}

void KavoriCheckCircle::setAccent(const QColor& accent)
{
    m_accent = accent;
    update();
}

qreal KavoriCheckCircle::doneProgress() const
{
    return m_doneProgress->value();
}

void KavoriCheckCircle::updateAccessibleName()
{
    setAccessibleName(m_done ? tr("Mark as not done") : tr("Mark as done"));
}

void KavoriCheckCircle::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, side, side);

    // The one circle of every task list, painted or placed.
    TaskRowPainter::paintCheck(
        p, box, m_done, m_doneProgress->value(), m_accent, scheme, m_done ? 0 : m_hover->value());
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        // The animated value, not m_done, picks the ring, so it switches halfway through the
        // change.
        if (m_doneProgress->value() >= 0.5) {
            // On the filled circle of a done task an accent ring would vanish: it takes the
            // tick's colour, inside the edge.
            p.setPen(QPen(withOpacity(onAccent(scheme), 0.9), 1.2));
            p.drawEllipse(box.adjusted(2.2, 2.2, -2.2, -2.2));
        } else {
            p.setPen(QPen(m_accent, 1.5));
            p.drawEllipse(box.adjusted(0.75, 0.75, -0.75, -0.75));
        }
    }
}

void KavoriCheckCircle::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    m_hover->animateTo(1, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::enterEvent(event);
}

void KavoriCheckCircle::leaveEvent(QEvent* event)
{
    m_hovered = false;
    m_hover->animateTo(0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QAbstractButton::leaveEvent(event);
}

bool KavoriCheckCircle::hitButton(const QPoint& pos) const
{
    // Measured from the middle of the pixel: (9, 0) gives (0, -9) and 81, within 90.25, while the
    // corner (0, 0) gives 81 + 81 = 162 and misses.
    const QPointF d = QPointF(pos) + QPointF(0.5, 0.5) - QRectF(0, 0, side, side).center();
    return d.x() * d.x() + d.y() * d.y() <= (side / 2) * (side / 2);
}

} // namespace kavori
