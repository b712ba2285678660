#include "TrayTimerView.h"

#include "AmbientAudioEngine.h"
#include "FocusDial.h"
#include "FocusFormulas.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/DigitRoll.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriDialTicks.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriMark.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/OnScreen.h"
#include "app/ui/PlainText.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavori {

namespace {

constexpr qreal panelWidth = 300;
constexpr qreal pad = 18;
constexpr qreal headerHeight = 20;
constexpr qreal ring = 148;
constexpr qreal taskLineHeight = 36;
// The arc's circle and line.
constexpr qreal arcDiameter = 124;
constexpr qreal arcLine = 6;

QFont trayTimeFont()
{
    QFont f = KavoriFont::ui(34, QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    return f;
}

std::vector<FocusTask> openTodayTasks(const Workspace& workspace)
{
    std::vector<FocusTask> open;
    for (const FocusTask& task : workspace.todayTasks()) {
        if (!task.completed)
            open.push_back(task);
    }
    return open;
}

} // namespace

TrayTimerView::TrayTimerView(Workspace& workspace, AmbientAudioEngine& ambient, std::function<void()> onOpenApp,
    std::function<void()> onQuit, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_ambient(ambient)
    , m_onOpenApp(std::move(onOpenApp))
    , m_onQuit(std::move(onQuit))
    , m_wasRunning(workspace.running())
    , m_wasMidSession(workspace.midSession())
    , m_timeFont(trayTimeFont())
{
    setFixedWidth(int(panelWidth));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(pad), int(pad), int(pad), int(pad));
    layout->setSpacing(16);
    // Header, ring and task line are painted; the layout leaves their room.
    layout->addSpacing(int(headerHeight + 16 + ring + 16 + taskLineHeight));

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    m_primary = KavoriButton::primary(QString(), KavoriAccent::pomodoro, false, std::nullopt, this);
    m_primary->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_end = KavoriButton::icon(QStringLiteral("stop.fill"), 36, 13, this);
    m_reset = KavoriButton::icon(QStringLiteral("arrow.counterclockwise"), 36, 13, this);
    m_end->setToolTip(tr("End session"));
    m_reset->setToolTip(tr("Reset"));
    controls->addWidget(m_primary, 1);
    controls->addWidget(m_end);
    controls->addWidget(m_reset);
    layout->addLayout(controls);
    connect(m_primary, &QAbstractButton::clicked, this, [this] { m_workspace.startOrPause(); });
    connect(
        m_end, &QAbstractButton::clicked, this, [this] { m_workspace.finishCurrentRound(m_workspace.clock().now()); });
    connect(m_reset, &QAbstractButton::clicked, this, [this] { m_workspace.reset(); });

    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFixedHeight(1);
    layout->addWidget(divider);

    auto* footer = new QHBoxLayout;
    auto* open = KavoriButton::quiet(tr("Open Kavori"), 12.5, this);
    auto* quit = KavoriButton::quiet(tr("Quit"), 12.5, this);
    m_open = open;
    m_quit = quit;
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    open->setToolTip(open->shortcut().toString(QKeySequence::NativeText));
    footer->addWidget(open);
    footer->addStretch();
    footer->addWidget(quit);
    layout->addLayout(footer);
    connect(open, &QAbstractButton::clicked, this, [this] {
        if (m_onOpenApp)
            m_onOpenApp();
    });
    connect(quit, &QAbstractButton::clicked, this, [this] {
        if (m_onQuit)
            m_onQuit();
    });

    connect(&workspace, &Workspace::runningChanged, this, &TrayTimerView::runningChanged);
    connect(&workspace, &Workspace::midSessionChanged, this, &TrayTimerView::midSessionChanged);
    for (auto signal : { &Workspace::isBreakChanged, &Workspace::dataChanged, &Workspace::activeTaskIDChanged,
             &Workspace::runningChanged, &Workspace::midSessionChanged })
        connect(&workspace, signal, this, &TrayTimerView::refresh);
    // The panel paints all of its paper: a repaint of its ring or time stops at the panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each second repaints the time and the arc's end, the time's changed digits rolling in their
    // own cells; nothing runs while hidden.
    m_ring = new AnimatedValue(ringFraction(), this);
    connect(m_ring, &AnimatedValue::valueChanged, this, &TrayTimerView::ringMoved);
    m_time = new DigitRoll(this, [this](const QRect& area) {
        if (onScreen::isShowing(*this))
            update(area);
    });
    m_time->setText(workspace.formattedRemaining());
    connect(&workspace, &Workspace::remainingSecondsChanged, this, &TrayTimerView::secondChanged);
    connect(&Appearance::shared(), &Appearance::changed, this, &TrayTimerView::refresh);
    // A tray panel sits among the desktop's own: it keeps the desktop's scheme, not the app's theme.
    Appearance::followDesktopScheme(window());
    refresh();
}

void TrayTimerView::runningChanged()
{
    const bool running = m_workspace.running();
    if (running == m_wasRunning)
        return;
    m_wasRunning = running;
    if (running) {
        const std::optional<AmbientSoundKind> kind = ambientKind::fromRaw(m_workspace.data().ambientSound);
        if (kind && *kind != AmbientSoundKind::off)
            m_ambient.set(*kind, m_workspace.data().ambientVolume);
    } else {
        m_ambient.stop();
    }
}

void TrayTimerView::midSessionChanged()
{
    const bool mid = m_workspace.midSession();
    if (mid == m_wasMidSession)
        return;
    m_wasMidSession = mid;
    if (!mid)
        m_ambient.stop();
}

QString TrayTimerView::badgeText() const
{
    if (m_workspace.running())
        return tr("Running");
    return m_workspace.midSession() ? tr("Paused") : tr("Ready");
}

bool TrayTimerView::taskLineIsMenu() const
{
    return !m_workspace.running() && !openTodayTasks(m_workspace).empty();
}

bool TrayTimerView::secondTicks(double from, double to)
{
    return std::abs(to - from) * std::numbers::pi * arcDiameter >= 1.0;
}

void TrayTimerView::secondChanged()
{
    // A time of another length is drawn at once in a band of another width.
    const QRect band = timeBand();
    m_time->setText(m_workspace.formattedRemaining());
    const bool showing = onScreen::isShowing(*this);
    const double target = ringFraction();
    {
        const QScopedValueRollback atOnce(m_ringAtOnce, true);
        if (showing && m_workspace.running() && secondTicks(m_ring->value(), target))
            m_ring->animateTo(target, KavoriMotion::tick(), Appearance::shared().reduceMotion());
        else
            m_ring->setImmediately(target);
    }
    // Nothing is drawn for a panel nobody sees; it is drawn whole when it shows again.
    if (!showing)
        return;
    if (m_paintedFraction < 0) {
        update();
        return;
    }
    QRect area;
    // A tick's frames repaint the arc as it moves; a step at once is repainted here.
    if (!m_ring->isAnimating() && m_ring->value() != m_paintedFraction)
        area = arcChange(m_paintedFraction, m_ring->value()).toAlignedRect();
    // Today's minutes change only with the data (which repaints the panel) or a new day, which
    // comes with a new minute of the clock.
    const qint64 minute = qint64(std::floor(m_workspace.clock().now().unixSeconds() / 60));
    if (std::exchange(m_minutesReadAt, minute) != minute && minutesText() != m_shownMinutes)
        area |= headerRect().toAlignedRect();
    // The whole time's line goes with the first frame of a roll, or at once: a kerned pair
    // ("25" against "24") moves the centred line by part of a pixel, the digits that stay too.
    if (m_time->isRolling())
        m_time->repaintWithNextFrame(area | band | timeBand());
    else
        update(area | band | timeBand());
}

void TrayTimerView::ringMoved()
{
    if (m_ringAtOnce || !onScreen::isShowing(*this))
        return;
    if (m_paintedFraction < 0) {
        update();
        return;
    }
    // A frame that would move the end by less than a quarter of a device pixel waits for the
    // next; the last frame is drawn.
    const QPointF from = arcEnd(m_paintedFraction), to = arcEnd(m_ring->value());
    if (std::hypot(to.x() - from.x(), to.y() - from.y()) * devicePixelRatioF() < 0.25
        && m_ring->value() != m_ring->target())
        return;
    update(arcChange(m_paintedFraction, m_ring->value()).toAlignedRect());
}

QPointF TrayTimerView::arcEnd(double fraction) const
{
    const double a = std::clamp(fraction, 0.0, 1.0) * 2 * std::numbers::pi;
    const QPointF c = ringRect().center();
    return QPointF(c.x() + arcDiameter / 2 * std::sin(a), c.y() - arcDiameter / 2 * std::cos(a));
}

QRectF TrayTimerView::arcChange(double from, double to) const
{
    // The pieces between the two ends and the caps at them; each piece lies in the box of its
    // ends but for a bulge of a tenth of a point. Half the line, its round cap, a pixel of
    // antialiasing and the bulge around them.
    const double low = std::clamp(std::min(from, to), 0.0, 1.0), high = std::clamp(std::max(from, to), 0.0, 1.0);
    QPolygonF ends { arcEnd(low), arcEnd(high) };
    for (int i = int(std::floor(low * timerRingPieces)); i < timerRingPieces && double(i) / timerRingPieces < high; ++i)
        ends << arcEnd(double(i) / timerRingPieces);
    // The start's cap, where a whole ring closes.
    if (high >= 1)
        ends << arcEnd(0);
    const qreal reach = arcLine / 2 + 2;
    return ends.boundingRect().adjusted(-reach, -reach, reach, reach);
}

bool TrayTimerView::reachesRing(const QRect& area) const
{
    // From the arc's inner edge out to the ticks' outer end, with antialiasing.
    const QPointF c = ringRect().center();
    const QRectF r(area);
    const qreal nearX = std::clamp(c.x(), r.left(), r.right()), nearY = std::clamp(c.y(), r.top(), r.bottom());
    const qreal farX = std::max(std::abs(r.left() - c.x()), std::abs(r.right() - c.x()));
    const qreal farY = std::max(std::abs(r.top() - c.y()), std::abs(r.bottom() - c.y()));
    const qreal nearest = std::hypot(nearX - c.x(), nearY - c.y()), farthest = std::hypot(farX, farY);
    return nearest <= ring / 2 + 1 && farthest >= arcDiameter / 2 - arcLine / 2 - 1;
}

QRect TrayTimerView::timeBand() const
{
    // The time's line, as wide as the time is with a few pixels for its rolling cells' edges;
    // measured once per text.
    if (m_bandText == m_time->text() && !m_band.isNull())
        return m_band;
    m_bandText = m_time->text();
    const QRectF r = ringRect();
    const qreal w = fixedDigitsWidth(m_timeFont, m_bandText) + 8;
    const qreal h = QFontMetricsF(m_timeFont).height() + 2;
    m_band = QRectF(r.center().x() - w / 2, r.center().y() - h / 2, w, h).toAlignedRect();
    return m_band;
}

double TrayTimerView::ringFraction() const
{
    return focus::compactRingFraction(
        m_workspace.running() || m_workspace.midSession(), m_workspace.progressFraction());
}

void TrayTimerView::refresh()
{
    m_primary->setAccent(accent::resolve(m_workspace.data().accentName));
    m_primary->setText(
        focus::primaryTitle(m_workspace.running(), m_workspace.midSession(), m_workspace.isBreak(), tr("Start")));
    m_end->setVisible(m_workspace.midSession());
    m_reset->setVisible(m_workspace.midSession());
    // Only the running countdown ticks: a new length or phase shows at once.
    if (!m_workspace.running())
        m_ring->setImmediately(ringFraction());
    m_time->setText(m_workspace.formattedRemaining());
    update();
}

QRectF TrayTimerView::headerRect() const
{
    return QRectF(0, pad - 1, panelWidth, headerHeight + 2);
}

QString TrayTimerView::minutesText() const
{
    return tr("%1 min today").arg(text::shownNumber(m_workspace.todayFocusMinutes()));
}

QRectF TrayTimerView::ringRect() const
{
    return QRectF((panelWidth - ring) / 2, pad + headerHeight + 16, ring, ring);
}

QRectF TrayTimerView::taskLineRect() const
{
    return QRectF(pad, ringRect().bottom() + 16, panelWidth - 2 * pad, taskLineHeight);
}

void TrayTimerView::paintEvent(QPaintEvent* event)
{
    const ColorScheme scheme = Appearance::shared().desktopScheme();
    const KavoriAccent accentCase = accent::resolve(m_workspace.data().accentName);
    const QColor ringColor = m_workspace.isBreak() ? kavoriBreak(scheme) : accent::color(accentCase, scheme);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(event->rect(), kavoriPaper(scheme));
    // A second's repaint covers the time and the arc's end: the parts it does not reach are not
    // laid out and drawn again under a clip that hides them.
    const QRect area = event->rect();
    if (area.intersects(headerRect().toAlignedRect()))
        paintHeader(p, scheme, accentCase, ringColor);

    // Ring with ticks and the time.
    const QRectF r = ringRect();
    if (reachesRing(area)) {
        static const std::vector<DialTick> ticks = dialTicks(70, 71.5, 74);
        KavoriDialTicks::paintTicks(p, r.center(), ticks, scheme);
        // The arc's new end is drawn where the paint covers all it changes; a paint that covers
        // only some of it (a roll's frame) draws the arc as it was, the rest staying on screen.
        const double now = m_ring->value();
        if (m_paintedFraction < 0
            || (QRegion(arcChange(m_paintedFraction, now).toAlignedRect()) - event->region()).isEmpty())
            m_paintedFraction = now;
        paintTimerRing(p, r.center(), arcDiameter, arcLine, m_paintedFraction, kavoriOutline(scheme), ringColor);
    }
    if (area.intersects(timeBand())) {
        p.setFont(m_timeFont);
        p.setPen(kavoriInk(scheme));
        m_time->paint(p, r, Qt::AlignCenter, event->region());
    }

    // Task line.
    const QRectF line = taskLineRect();
    if (area.intersects(line.toAlignedRect().adjusted(-1, -1, 1, 1)))
        paintTaskLine(p, scheme, line);

    if (const QWidget* divider = findChild<QWidget*>(QStringLiteral("divider")))
        p.fillRect(divider->geometry(), kavoriOutline(scheme));
}

void TrayTimerView::paintHeader(QPainter& p, ColorScheme scheme, KavoriAccent accentCase, const QColor& ringColor)
{
    // Mark, phase, state badge, today's minutes.
    const qreal hy = pad;
    paintKavoriMark(p, QRectF(pad, hy + 1, 18, 18), accentCase, scheme);
    p.setFont(KavoriFont::ui(13, QFont::DemiBold));
    p.setPen(kavoriInk(scheme));
    const QString phase = m_workspace.isBreak() ? tr("Break") : tr("Focus");
    const qreal phaseWidth = QFontMetricsF(p.font()).horizontalAdvance(phase);
    p.drawText(QRectF(pad + 25, hy, phaseWidth + 2, headerHeight), Qt::AlignVCenter, phase);
    qreal x = pad + 25 + phaseWidth + 7;
    p.setPen(Qt::NoPen);
    p.setBrush(m_workspace.running() ? ringColor : withOpacity(kavoriInkSoft(scheme), 0.6));
    p.drawEllipse(QRectF(x, hy + headerHeight / 2 - 2.5, 5, 5));
    p.setFont(KavoriFont::ui(12, QFont::Normal));
    p.setPen(kavoriInkSoft(scheme));
    p.drawText(QRectF(x + 9, hy, 80, headerHeight), Qt::AlignVCenter, badgeText());
    m_shownMinutes = minutesText();
    const qreal mw = fixedDigitsWidth(p.font(), m_shownMinutes);
    drawFixedDigits(
        p, QRectF(panelWidth - pad - mw, hy, mw, headerHeight), Qt::AlignLeft | Qt::AlignVCenter, m_shownMinutes);
}

void TrayTimerView::paintTaskLine(QPainter& p, ColorScheme scheme, const QRectF& line)
{
    const std::optional<FocusTask> task = m_workspace.activeTask();
    const bool chevron = taskLineIsMenu();
    const QFont titleFont = KavoriFont::ui(13, QFont::Medium);
    const QString title = task ? task->title : tr("No task selected");
    p.setFont(titleFont);
    p.setPen(task ? kavoriInk(scheme) : kavoriInkSoft(scheme));
    const qreal available = line.width() - (chevron ? 14 : 0);
    const QString elided = QFontMetricsF(titleFont).elidedText(title, Qt::ElideRight, available);
    const qreal tw = QFontMetricsF(titleFont).horizontalAdvance(elided);
    const qreal total = tw + (chevron ? 14 : 0);
    const qreal left = line.center().x() - total / 2;
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    p.drawText(QRectF(left, line.top(), tw + 1, titleHeight), Qt::AlignVCenter | Qt::TextSingleLine, elided);
    if (chevron)
        icons::paint(p, QRectF(left + tw + 5, line.top() + titleHeight / 2 - 5, 9, 10),
            QStringLiteral("chevron.up.chevron.down"), kavoriInkSoft(scheme));
    if (task) {
        p.setFont(KavoriFont::ui(11.5, QFont::Normal));
        p.setPen(kavoriInkSoft(scheme));
        p.drawText(QRectF(line.left(), line.top() + titleHeight + 2, line.width(), line.height() - titleHeight - 2),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
            QFontMetricsF(p.font()).elidedText(task->project, Qt::ElideRight, line.width()));
    }
}

void TrayTimerView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !taskLineIsMenu() || !taskLineRect().contains(event->position()))
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::optional<FocusTask> active = m_workspace.activeTask();
    for (const FocusTask& task : openTodayTasks(m_workspace)) {
        QAction* action = menu->addAction(plainText::forMenu(task.title));
        action->setCheckable(true);
        action->setChecked(active && active->id == task.id);
        const QUuid id = task.id;
        connect(action, &QAction::triggered, this, [this, id] { m_workspace.setActiveTaskID(id); });
    }
    menu->popup(mapToGlobal(taskLineRect().bottomLeft().toPoint()));
}

void TrayTimerView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_end->setToolTip(tr("End session"));
    m_reset->setToolTip(tr("Reset"));
    m_open->setText(tr("Open Kavori"));
    m_quit->setText(tr("Quit"));
    refresh();
    update();
}

} // namespace kavori
