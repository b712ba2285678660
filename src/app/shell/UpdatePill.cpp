/*
 * Shows the updater's state as a small capsule and turns a click into dismissing, restarting or
 * asking first. Signals from the updater and the workspace lead to refresh(), which asks decide()
 * what to show, stores that with its text and tooltip, and starts the way in or out. sizeHint()
 * and paintEvent() then go by the stored kind, so a change of state reaches the screen through
 * refresh(). The paddings and lead sizes are written out in the constructor, sizeHint() and
 * paintEvent() and must be changed together.
 */
#include "UpdatePill.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"
#include "core/updater/Updater.h"
#include "core/workspace/Workspace.h"

#include <QMouseEvent>
#include <QPainter>

namespace kavori {

UpdatePill::UpdatePill(Workspace& workspace, Updater& updater, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_updater(updater)
{
    setFixedHeight(26);
    m_motion = new MotionTransition(this, { 0.94 });
    // In the lead's place while checking or downloading.
    m_spinner = new KavoriSpinner(12, this);
    m_spinner->setLook(KavoriSpinner::Look::openArc);
    // 11 is the left padding paintEvent() uses for these kinds; (26 − 12) / 2 = 7 centres the
    // spinner in the height.
    m_spinner->move(11, (26 - 12) / 2);
    m_spinner->hide();
    connect(&updater, &Updater::stateChanged, this, &UpdatePill::refresh);
    connect(&updater, &Updater::showStatusToastChanged, this, &UpdatePill::refresh);
    connect(&workspace, &Workspace::runningChanged, this, &UpdatePill::refresh);
    connect(&workspace, &Workspace::dataChanged, this, &UpdatePill::refresh);
    // A theme change alters colours but not the text or size, so a repaint is enough.
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    refresh();
}

UpdatePill::Shown UpdatePill::decide(const UpdateState& state, bool showStatusToast, bool dndDuringFocus, bool running)
{
    // Comes first, so it hides every kind, a failure or a staged release included, until the round
    // stops running.
    if (dndDuringFocus && running)
        return Shown::none;
    using Kind = UpdateState::Kind;
    switch (state.kind) {
    case Kind::idle:
        return Shown::none;
    case Kind::checking:
        return showStatusToast ? Shown::checking : Shown::none;
    case Kind::upToDate:
        return showStatusToast ? Shown::upToDate : Shown::none;
    // Like a staged release, shown whatever showStatusToast says.
    case Kind::downloading:
        return Shown::downloading;
    case Kind::readyToRestart:
        return Shown::restart;
    case Kind::failed:
        return showStatusToast ? Shown::failed : Shown::none;
    }
    return Shown::none;
}

QString UpdatePill::text() const
{
    const UpdateState& state = m_updater.state();
    switch (m_shown) {
    case Shown::none:
        return {};
    case Shown::checking:
        return tr("Checking for updates…");
    case Shown::upToDate:
        return tr("Up to date · v") + state.version;
    case Shown::downloading:
        return tr("Updating to v") + state.version + QStringLiteral("…");
    case Shown::restart:
        return tr("Restart to update");
    case Shown::failed:
        return state.message.text();
    }
    return {};
}

void UpdatePill::refresh()
{
    // With no value set, do-not-disturb during focus counts as off.
    const Shown shown = decide(m_updater.state(), m_updater.showStatusToast(),
        m_workspace.data().dndDuringFocus.value_or(false), m_workspace.running());
    const Shown before = std::exchange(m_shown, shown);
    const QString tip
        = shown == Shown::restart ? tr("Restart Kavori to install v") + m_updater.state().version : QString();
    // Most calls change nothing shown (every workspace edit asks): those cost no relayout and no
    // repaint of the header behind the pill.
    if (m_refreshed && shown == before && text() == m_shownText && tip == m_shownTip)
        return;
    if (shown == Shown::none && before != Shown::none) {
        // The way out shows what was on screen (the last text included): drawn as it was, then
        // forgotten.
        m_shown = before;
        // m_shownText still holds the old text here, and paintEvent() draws from it, so it is
        // replaced only after leave().
        m_motion->leave();
        m_shown = Shown::none;
    }
    // Lets the first call through the early return above, when the kind and both strings may equal
    // their initial values.
    m_refreshed = true;
    m_shownText = text();
    m_shownTip = tip;
    m_spinner->setVisible(shown == Shown::checking || shown == Shown::downloading);
    const bool clickable = shown == Shown::upToDate || shown == Shown::failed || shown == Shown::restart;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    plainText::setToolTip(this, tip);
    setAccessibleName(m_shownText);
    updateGeometry();
    update();
    if (shown == Shown::none) {
        // While the way out is running the widget is not hidden here, which would cut it short.
        if (!m_motion->isLeaving())
            hide();
    } else if (!isVisible() || m_motion->isLeaving()) {
        // Also while the window is not on screen: the pill is then simply there when it shows.
        m_motion->enter();
    }
}

void UpdatePill::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // refresh() sees the newly translated text differ from the stored one and so goes past its
    // early return.
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

QSize UpdatePill::sizeHint() const
{
    // A pill on its way out is still given its last size; before the first showing there is none,
    // so the width is 0.
    if (m_shown == Shown::none)
        return m_shownSize.isValid() ? m_shownSize : QSize(0, 26);
    const bool restart = m_shown == Shown::restart;
    const QFont font = KavoriFont::ui(12, restart ? QFont::DemiBold : QFont::Medium);
    const qreal textW = QFontMetricsF(font).horizontalAdvance(text());
    const bool lead = m_shown != Shown::failed;
    const qreal pad = restart ? 12 : 11;
    // Both paddings, the text and a lead of 12 plus a gap of 6, rounded up: for restart with a
    // text 100.2 wide, 24 + 100.2 + 18 = 142.2 gives 143. A failure has no lead and saves the 18.
    m_shownSize = QSize(qCeil(2 * pad + textW + (lead ? 12 + 6 : 0)), 26);
    return m_shownSize;
}

void UpdatePill::paintEvent(QPaintEvent*)
{
    if (m_shown == Shown::none)
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = accent::color(accent::resolve(m_workspace.data().accentName), scheme);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath capsule = painting::capsule(r);
    const bool restart = m_shown == Shown::restart;
    if (restart) {
        p.fillPath(capsule, accent);
    } else {
        p.fillPath(capsule, kavoriSurface(scheme));
        p.setPen(QPen(kavoriOutline(scheme), 1));
        p.drawPath(capsule);
    }
    qreal x = restart ? 12 : 11;
    const qreal cy = height() / 2.0;
    const QColor fg
        = restart ? (scheme == ColorScheme::dark ? QColor(33, 26, 24) : QColor(Qt::white)) : kavoriInkSoft(scheme);
    switch (m_shown) {
    case Shown::checking:
    case Shown::downloading:
        // The spinner child stands here.
        x += 12 + 6;
        break;
    case Shown::upToDate:
        icons::paint(p, QRectF(x, cy - 5.5, 11, 11), QStringLiteral("checkmark.circle.fill"), accent);
        x += 11 + 5;
        break;
    case Shown::restart:
        icons::paint(p, QRectF(x, cy - 5.75, 11.5, 11.5), QStringLiteral("arrow.down.circle.fill"), fg);
        x += 11.5 + 6;
        break;
    default:
        break;
    }
    p.setFont(KavoriFont::ui(12, restart ? QFont::DemiBold : QFont::Medium));
    p.setPen(m_shown == Shown::upToDate ? kavoriInk(scheme) : fg);
    // Ends at the right padding, so a pill laid out narrower than its hint shortens the text with
    // an ellipsis.
    const QRectF textRect(x, 0, width() - x - (restart ? 12 : 11), height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetricsF(p.font()).elidedText(m_shownText, Qt::ElideRight, textRect.width()));
}

void UpdatePill::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the pill cancels the click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
}

void UpdatePill::activate()
{
    switch (m_shown) {
    case Shown::upToDate:
    case Shown::failed:
        m_updater.dismissToast();
        break;
    case Shown::restart:
        // A paused round counts too: the pill only asks here, and installing is left to whoever
        // receives the signal.
        if (m_workspace.running() || m_workspace.midSession()) {
            Q_EMIT confirmUpdateDuringFocus();
            return;
        }
        if (m_updater.installAndRelaunch())
            Q_EMIT terminateRequested();
        break;
    default:
        break;
    }
}

} // namespace kavori
