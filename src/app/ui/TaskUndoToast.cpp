#include "TaskUndoToast.h"

#include "Appearance.h"
#include "KavoriButton.h"
#include "KavoriFont.h"
#include "KavoriIcons.h"
#include "MotionEffect.h"
#include "MotionTransition.h"
#include "Painting.h"
#include "core/workspace/Workspace.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

namespace kavori {

namespace {

constexpr qreal titleWidth = 220;

QColor doneGreen(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(159, 202, 165) : QColor(66, 102, 73);
}

QFont headingFont()
{
    return KavoriFont::ui(13, QFont::DemiBold);
}

QFont titleFont()
{
    return KavoriFont::ui(11.5, QFont::Normal);
}

// The check mark and the two lines: "Task completed" over the task's title cut to one line.
class ToastText final : public QWidget {
public:
    ToastText(Workspace& workspace, QWidget* parent)
        : QWidget(parent)
        , m_workspace(workspace)
    {
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF heading(headingFont());
        const QFontMetricsF title(titleFont());
        const qreal textWidth = std::max(heading.horizontalAdvance(QObject::tr("Task completed")),
            std::min(titleWidth, title.horizontalAdvance(titleText())));
        return QSize(int(std::ceil(16 + 12 + textWidth)), int(std::ceil(heading.height() + 1 + title.height())));
    }

    // The slot's title, and after the slot empties the last one, which the toast keeps showing
    // on its way out.
    QString titleText() const
    {
        const auto& slot = m_workspace.lastCompletedTaskForUndo();
        if (slot)
            m_lastTitle = slot->title;
        return m_lastTitle;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal midY = height() / 2.0;
        icons::paint(p, QRectF(0, midY - 8, 16, 16), QStringLiteral("checkmark.circle.fill"), doneGreen(scheme));
        const QFontMetricsF heading(headingFont());
        const QFontMetricsF title(titleFont());
        const qreal x = 28;
        const qreal w = width() - x;
        p.setFont(headingFont());
        p.setPen(kavoriInk(scheme));
        p.drawText(QRectF(x, 0, w, heading.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QObject::tr("Task completed"));
        p.setFont(titleFont());
        p.setPen(kavoriInkSoft(scheme));
        const QString elided = title.elidedText(titleText(), Qt::ElideRight, std::min(w, titleWidth));
        p.drawText(QRectF(x, heading.height() + 1, w, title.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
    }

private:
    Workspace& m_workspace;
    mutable QString m_lastTitle;
};

} // namespace

TaskUndoToast::TaskUndoToast(Workspace& workspace, QWidget* host)
    : QWidget(host)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("taskUndoToast"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 9, 10, 9);
    row->setSpacing(12);
    m_text = new ToastText(workspace, this);
    m_undo = KavoriButton::primary(tr("Undo"), accent::resolve(workspace.data().accentName), true);
    m_close = KavoriButton::icon(QStringLiteral("xmark"), 24, 10.5);
    m_close->setToolTip(tr("Dismiss"));
    m_close->setAccessibleName(tr("Dismiss"));
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    row->addWidget(m_undo, 0, Qt::AlignVCenter);
    row->addWidget(m_close, 0, Qt::AlignVCenter);

    // It comes up from the bottom edge and goes back down, fading, on the quick spring; the
    // shift is set from its height when it is placed.
    m_motion = new MotionTransition(this, {});
    MotionEffect* shadow = m_motion->effect();
    shadow->setBlurRadius(14);
    shadow->setOffset(0, 6);
    auto recolour = [this, shadow] {
        const bool dark = Appearance::shared().scheme() == ColorScheme::dark;
        shadow->setColor(QColor(0, 0, 0, int(255 * (dark ? 0.38 : 0.12))));
        m_undo->setAccent(accent::resolve(m_workspace.data().accentName));
        update();
    };
    recolour();
    connect(&Appearance::shared(), &Appearance::changed, this, recolour);

    connect(m_undo, &QAbstractButton::clicked, this, [this] { m_workspace.undoLastTaskCompletion(); });
    connect(
        m_close, &QAbstractButton::clicked, this, [this] { m_workspace.setLastCompletedTaskForUndo(std::nullopt); });
    connect(&workspace, &Workspace::lastCompletedTaskForUndoChanged, this, &TaskUndoToast::slotChanged);
    connect(&workspace, &Workspace::dataChanged, this, [this] {
        if (isVisible())
            m_undo->setAccent(accent::resolve(m_workspace.data().accentName));
    });
    host->installEventFilter(this);

    const auto& slot = workspace.lastCompletedTaskForUndo();
    m_shownID = slot ? std::optional<QUuid>(slot->id) : std::nullopt;
    setVisible(slot.has_value());
    m_motion->jumpTo(slot.has_value());
    place();
    // A slot still filled from another screen gets its full 5 seconds again here.
    restartDismissal();
}

TaskUndoToast::~TaskUndoToast()
{
    if (m_dismissal)
        m_workspace.clock().cancel(*m_dismissal);
}

bool TaskUndoToast::isShown() const
{
    return isVisible() && !m_motion->isLeaving();
}

QString TaskUndoToast::title() const
{
    return static_cast<ToastText*>(m_text)->titleText();
}

QSize TaskUndoToast::sizeHint() const
{
    return layout()->sizeHint();
}

void TaskUndoToast::slotChanged()
{
    const auto& slot = m_workspace.lastCompletedTaskForUndo();
    const std::optional<QUuid> id = slot ? std::optional<QUuid>(slot->id) : std::nullopt;
    m_text->updateGeometry();
    place();
    // The toast's own state, not whether it shows now: a screen kept hidden hears of the slot
    // too, and must not come back with a toast for a slot emptied meanwhile.
    const bool up = !isHidden() && !m_motion->isLeaving();
    if (slot && !up)
        m_motion->enter();
    else if (!slot && up)
        m_motion->leave();
    update();
    m_text->update();
    if (id == m_shownID)
        return;
    m_shownID = id;
    restartDismissal();
}

void TaskUndoToast::restartDismissal()
{
    if (m_dismissal) {
        m_workspace.clock().cancel(*m_dismissal);
        m_dismissal.reset();
    }
    if (!m_shownID)
        return;
    const QUuid remembered = *m_shownID;
    m_dismissal = m_workspace.clock().schedule(showFor, this, [this, remembered] {
        m_dismissal.reset();
        const auto& slot = m_workspace.lastCompletedTaskForUndo();
        // Only the identifier counts: a newer completion has its own 5 seconds.
        if (slot && slot->id == remembered)
            m_workspace.setLastCompletedTaskForUndo(std::nullopt);
    });
}

void TaskUndoToast::place()
{
    QWidget* host = parentWidget();
    if (!host || !m_motion)
        return;
    const QSize size = sizeHint();
    resize(size);
    move((host->width() - size.width()) / 2, host->height() - size.height() - 20);
    m_motion->setHidden({ 1, { 0.5, 0.5 }, QPointF(0, size.height() + 20) });
    // A capsule: its shadow is placed from pieces blurred once, so the toast is drawn with it
    // before its clock starts instead of blurred afresh in its first moving frame.
    if (MotionEffect* effect = m_motion->effect(); effect->cardRadius() != size.height() / 2.0)
        effect->setCardShape(size.height() / 2.0);
    raise();
}

bool TaskUndoToast::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // A screen kept hidden shows again: a slot still filled gets its full 5 seconds here, as on
    // a screen built anew.
    if (watched == parentWidget() && event->type() == QEvent::Show && m_shownID)
        restartDismissal();
    return QWidget::eventFilter(watched, event);
}

void TaskUndoToast::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painting::paintPanel(p, r, r.height() / 2, Appearance::shared().scheme());
}

} // namespace kavori
