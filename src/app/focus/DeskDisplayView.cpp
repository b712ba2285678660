/*
 * Shows the focus timer as a quiet full page and repaints as little of it as it can. frameAt lays
 * out everything for one moment as a Frame, changedArea compares two of them, and paintPage draws
 * one. Workspace signals and the one-second tick lead to refresh, which compares the present with
 * m_painted, the frame last drawn into the window, and asks for just the difference. paintEvent
 * then stores the new frame. Clicks and Space go through touch, which lifts the dimming before the
 * timer is started or paused.
 */
#include "DeskDisplayView.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/OnScreen.h"
#include "app/ui/Painting.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QBackingStore>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>
#include <QVariantAnimation>

namespace kavori {

namespace {

constexpr qreal padH = 44;
constexpr qreal padV = 32;

QFont deskFont(qreal size, QFont::Weight weight)
{
    return KavoriFont::ui(size, weight);
}

QString shortTime(Instant at)
{
    // Time only, without seconds even where the locale's short form carries them.
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(at.toDateTime().toLocalTime().time(), format);
}

} // namespace

// The minute until dimming is counted from construction, as if the view had just been touched.
DeskDisplayView::DeskDisplayView(Workspace& workspace, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_onClose(std::move(onClose))
    , m_lastTouch(workspace.clock().now())
    , m_dimAnimation(new QVariantAnimation(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted (its ground first): nothing under it is drawn again with its seconds.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Desk display timer"));
    // One coarse wake-up a second while shown, none while hidden or minimised.
    m_second.setParent(this);
    m_second.setObjectName(QStringLiteral("deskSecond"));
    m_second.setTimerType(Qt::CoarseTimer);
    m_second.setInterval(1000);
    connect(&m_second, &QTimer::timeout, this, &DeskDisplayView::tick);
    m_dimAnimation->setDuration(2000);
    m_dimAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_dimAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_opacity = v.toReal();
        update();
    });
    for (auto signal : { &Workspace::remainingSecondsChanged, &Workspace::runningChanged, &Workspace::midSessionChanged,
             &Workspace::isBreakChanged, &Workspace::dataChanged })
        connect(&workspace, signal, this, &DeskDisplayView::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    const auto label = [this] { setAccessibleName(tr("Desk display timer %1").arg(m_workspace.formattedRemaining())); };
    // The accessible name carries the remaining time, so it is set again whenever that changes,
    // and once here for the time at the start.
    connect(&workspace, &Workspace::remainingSecondsChanged, this, label);
    label();
}

void DeskDisplayView::setDarkScheme(bool dark)
{
    m_darkOverride = dark;
    update();
}

QColor DeskDisplayView::groundColor() const
{
    return (isNightAt(m_workspace.clock().now()) ? DeskColors::night() : DeskColors::day()).bg;
}

// Uses the local hour. An override from setDarkScheme takes the place of the app's scheme, but a
// light one still turns to night from 20:00 to 05:59.
bool DeskDisplayView::isNightAt(Instant now) const
{
    const bool dark = m_darkOverride.value_or(Appearance::shared().scheme() == ColorScheme::dark);
    return desk::isNight(now.toDateTime().toLocalTime().time().hour(), dark);
}

bool DeskDisplayView::isDimmedAt(Instant now) const
{
    return desk::isDimmed(now, m_lastTouch);
}

QString DeskDisplayView::statusText() const
{
    const std::optional<FocusTask> task = m_workspace.activeTask();
    return desk::statusText(m_workspace.running(), m_workspace.midSession(), m_workspace.isBreak(),
        task ? std::optional<QString>(task->title) : std::nullopt);
}

QString DeskDisplayView::hintText(Instant now) const
{
    // A scheduled task takes the place of the click hint. Since the answer depends on now, the
    // text can change without any signal from the workspace; the refresh at each new minute
    // catches that.
    if (const std::optional<DeskNextTask> next = deskNextTask(m_workspace.data().tasks, now))
        return tr("Next · %1, %2").arg(next->task.title, shortTime(next->at));
    return desk::clickHint(m_workspace.running(), m_workspace.midSession());
}

// The width is 12 of padding, an 11 wide icon, a gap of 5, the text and 12 again; paintPage starts
// the text at 28, the sum of the first three. The rectangle is without the burn-in shift, so hit
// tests must add it themselves.
QRectF DeskDisplayView::exitButtonRect() const
{
    const qreal w = 12 + 11 + 5 + QFontMetricsF(deskFont(12.5, QFont::Medium)).horizontalAdvance(tr("Exit")) + 12;
    const qreal h = 28;
    return QRectF(width() - padH - w, padV, w, h);
}

void DeskDisplayView::touch()
{
    m_lastTouch = m_workspace.clock().now();
    // Ticking at once starts lifting the dimming now instead of with the next timer beat, up to a
    // second later.
    tick();
}

void DeskDisplayView::tick()
{
    // A minimised window hides nothing from Qt's point of view: the seconds stop here, and the
    // paint that brings the window back starts them again.
    if (!onScreen::isShowing(*this)) {
        m_second.stop();
        return;
    }
    const bool dimmed = isDimmedAt(m_workspace.clock().now());
    if (dimmed != m_dimmed) {
        m_dimmed = dimmed;
        const qreal target = dimmed ? 0.55 : 1.0;
        m_dimAnimation->stop();
        if (Appearance::shared().reduceMotion()) {
            m_opacity = target;
        } else {
            // The fade starts from the present opacity, so a touch halfway through dimming, at 0.8
            // say, goes from there back to 1.0 without a jump.
            m_dimAnimation->setStartValue(m_opacity);
            m_dimAnimation->setEndValue(target);
            m_dimAnimation->start();
        }
    }
    // What it shows from the time (the wall clock, the shift, the palette, the next task) changes
    // with the minute; a running round repaints it with each of its seconds anyway.
    if (desk::minutesSince1970(m_workspace.clock().now()) != m_paintedMinute)
        refresh();
}

void DeskDisplayView::refresh()
{
    // Before the first paint into the window there is nothing to compare with, so the whole view
    // is asked for.
    if (!m_painted) {
        update();
        return;
    }
    // The comparison is with the frame on screen, not with the last one asked for. Several
    // refreshes before one paint therefore each name their full difference, and Qt joins the
    // areas.
    const QRegion changed = changedArea(*m_painted, frameAt(m_workspace.clock().now()));
    if (!changed.isEmpty())
        update(changed);
}

void DeskDisplayView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_second.start();
}

void DeskDisplayView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_second.stop();
}

bool DeskDisplayView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QPoint shift = desk::burnInShift(desk::minutesSince1970(m_workspace.clock().now()));
        // The button is drawn with the shift of the minute, so the pointer is tested against the
        // shifted rectangle. Anywhere else an open tooltip is closed.
        if (exitButtonRect().translated(shift).contains(help->pos()))
            QToolTip::showText(help->globalPos(), tr("Exit desk display (Esc)"), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void DeskDisplayView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint shift = desk::burnInShift(desk::minutesSince1970(m_workspace.clock().now()));
    // The exit button is tested before the rest of the page, which is one large start and pause
    // button; otherwise closing would also start or pause the timer. Nothing more is done with the
    // view after the callback.
    if (exitButtonRect().translated(shift).contains(event->position())) {
        if (m_onClose)
            m_onClose();
        return;
    }
    touch();
    m_workspace.startOrPause();
}

void DeskDisplayView::keyPressEvent(QKeyEvent* event)
{
    // Space counts only without modifiers, while Escape closes with any of them. Other keys go on
    // to QWidget.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        touch();
        m_workspace.startOrPause();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (m_onClose)
            m_onClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Computes a full layout without drawing, so refresh can call it just to compare. Positions are
// without the burn-in shift, which is kept in the frame and applied by the painter. Anything new
// that is drawn must have its value here and its test in changedArea, or a change to it may stay
// off the screen.
DeskDisplayView::Frame DeskDisplayView::frameAt(Instant now) const
{
    Frame f;
    f.size = size();
    const qint64 minute = desk::minutesSince1970(now);
    f.shift = desk::burnInShift(minute);
    f.opacity = m_opacity;
    f.night = isNightAt(now);
    const DeskColors& c = f.night ? DeskColors::night() : DeskColors::day();
    f.phase = m_workspace.isBreak() ? c.leaf : c.tomato;
    const bool running = m_workspace.running();
    const bool mid = m_workspace.midSession();

    const QRectF page = QRectF(rect()).adjusted(padH, padV, -padH, -padV);
    const qreal W = page.width();
    const qreal H = page.height();
    f.wide = desk::isWide(W);
    const QFont small = deskFont(f.wide ? 15 : 14, QFont::Normal);

    // Top bar: status, wall clock, exit button.
    f.exit = exitButtonRect();
    f.clock = shortTime(now);
    const qreal clockWidth = fixedDigitsWidth(small, f.clock);
    // The top bar is laid out from the right: the exit button, the clock 14 to its left, and the
    // status in what remains after another 16. A longer clock text thus shortens the status, which
    // paintPage elides.
    f.clockRect = QRectF(f.exit.left() - 14 - clockWidth, f.exit.top(), clockWidth, f.exit.height());
    f.statusRect = QRectF(page.left(), f.exit.top(), f.clockRect.left() - 16 - page.left(), f.exit.height());
    f.status = statusText();
    f.statusInPhase = mid && !running;
    // Every item is drawn inside its band; the bands reach past the page for the burn-in shift.
    f.top = QRectF(-padH, -padV, width() + 2 * padH, f.exit.bottom() + padV + 6);

    // Footer, laid out first so the centre block can sit in the space between.
    const desk::RoundsRow rounds = desk::roundsRow(m_workspace.completedRoundsToday(), running || mid);
    f.roundsText = tr("Round %1 of %2").arg(text::shownNumber(rounds.number), text::shownNumber(4));
    f.filledDots = rounds.filledDots;
    f.minutes = desk::minutesText(m_workspace.todayFocusMinutes(), m_workspace.data().weeklyGoalMinutes);
    f.hint = hintText(now);
    f.line = QFontMetricsF(small).height();
    // The narrow footer stacks rounds, minutes and a hint of up to two lines, with a gap of 6
    // after each of the first two: at a line height of 18 that makes 84. paintPage uses the same
    // steps.
    const qreal footerHeight = f.wide ? f.line : f.line * 4 + 12;
    const qreal footerTop = page.bottom() - footerHeight;
    // The band begins 6 above the text; paintPage adds the 6 back to find the first line, so both
    // must change together.
    f.footer = QRectF(-padH, footerTop - 6, width() + 2 * padH, height() - footerTop + 6 + padV);

    // Centre block: the time, shrunk to fit its line down to 45 %, and the bar under it.
    const qreal base = desk::timeFontSize(W, H);
    const auto makeTimeFont = [](qreal s) {
        QFont font = deskFont(s, QFont::ExtraLight);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -2);
        return font;
    };
    f.remaining = m_workspace.formattedRemaining();
    // What is left for the time after 12 of space under the exit button and above the footer, the
    // gap of 14 and the bar of 4.
    const qreal available = footerTop - 12 - (f.exit.bottom() + 12) - 14 - 4;
    qreal fontSize = base;
    f.timeFont = makeTimeFont(fontSize);
    // Each step takes off 5 %: a base of 200 goes to 190, then 180.5, and stops at 90 at the
    // latest. The max lands exactly on that floor, which ends the loop even if the text still
    // doesn't fit.
    while (fontSize > base * 0.45
        && (fixedDigitsWidth(f.timeFont, f.remaining) > W || QFontMetricsF(f.timeFont).height() > available)) {
        fontSize = std::max(base * 0.45, fontSize * 0.95);
        f.timeFont = makeTimeFont(fontSize);
    }
    const QFontMetricsF tm(f.timeFont);
    const qreal blockHeight = tm.height() + 14 + 4;
    // The block is centred in the free space. If it is taller than that, the max keeps its top 12
    // below the exit button and it runs over downwards instead.
    const qreal blockTop
        = f.exit.bottom() + 12 + std::max<qreal>(0, (footerTop - 12 - f.exit.bottom() - 12 - blockHeight) / 2);
    f.timeRect = QRectF(page.left(), blockTop, W, tm.height());
    f.bar = QRectF(page.left(), blockTop + tm.height() + 14, W, 4);
    const double pr = desk::progress(running || mid, m_workspace.remainingSeconds(), m_workspace.durationSeconds());
    f.filled = desk::progressWidth(W, pr);
    return f;
}

// Gives the area, in widget coordinates, in which two frames look different. A box that moved is
// added at both its old and its new place, to clear the one and draw the other.
QRegion DeskDisplayView::changedArea(const Frame& from, const Frame& to) const
{
    // What moves or recolours everything is drawn whole.
    if (from.size != to.size || from.shift != to.shift || from.opacity != to.opacity || from.night != to.night)
        return rect();
    QRegion area;
    // A couple of pixels round each box for the antialiased edges.
    const auto add
        = [&](const QRectF& box) { area += box.translated(to.shift).toAlignedRect().adjusted(-2, -2, 2, 2); };
    // The phase colour matters here only while the status is drawn in it; comparing it at other
    // times would repaint the bar for nothing. The dots in the footer are treated the same way.
    if (from.status != to.status || from.statusInPhase != to.statusInPhase
        || (to.statusInPhase && from.phase != to.phase) || from.clock != to.clock || from.top != to.top) {
        add(from.top);
        add(to.top);
    }
    if (from.footer != to.footer || from.wide != to.wide || from.line != to.line || from.roundsText != to.roundsText
        || from.filledDots != to.filledDots || (to.filledDots > 0 && from.phase != to.phase)
        || from.minutes != to.minutes || from.hint != to.hint) {
        add(from.footer);
        add(to.footer);
    }
    // The time: only the characters that changed, unless its type or place did.
    const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    const QList<QRectF> before = fixedDigitsBoxes(from.timeFont, from.timeRect, align, from.remaining);
    const QList<QRectF> after = fixedDigitsBoxes(to.timeFont, to.timeRect, align, to.remaining);
    const bool retyped = from.timeFont != to.timeFont || from.timeRect != to.timeRect;
    // From “24:59” to “24:58” only the last box is added. When the text gets shorter, the boxes
    // left over from the old one are added too, so its last characters are cleared.
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        const bool same = !retyped && i < before.size() && i < after.size()
            && from.remaining.at(i) == to.remaining.at(i) && before.at(i) == after.at(i);
        if (same)
            continue;
        if (i < before.size())
            add(before.at(i));
        if (i < after.size())
            add(after.at(i));
    }
    // The bar: the span between the two fills, with the round end of each.
    if (from.bar != to.bar || (from.phase != to.phase && (from.filled > 0 || to.filled > 0))) {
        add(from.bar);
        add(to.bar);
    } else if (from.filled != to.filled) {
        // A fill growing from 540 to 540.6 gives a strip from 536 to 544.6: one bar height of 4 is
        // added on both sides, because the round end moves along with the fill. Taking the lower
        // and higher value covers a fill that shrinks, too.
        const double low = std::min(from.filled, to.filled);
        const double high = std::max(from.filled, to.filled);
        add(QRectF(
            to.bar.left() + low - to.bar.height(), to.bar.top(), high - low + 2 * to.bar.height(), to.bar.height()));
    }
    return area & rect();
}

void DeskDisplayView::paintEvent(QPaintEvent* event)
{
    if (!m_second.isActive() && onScreen::isShowing(*this))
        m_second.start();
    const Instant now = m_workspace.clock().now();
    Frame frame = frameAt(now);
    const DeskColors& colors = frame.night ? DeskColors::night() : DeskColors::day();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The ground is filled before the opacity and the shift are set: it stays solid while the
    // content fades over it, and it covers the exposed area including the edges the shift leaves
    // free.
    p.fillRect(event->rect(), colors.bg);
    p.setOpacity(m_opacity);
    p.translate(frame.shift);
    // The exposed area is moved back by the shift, because paintPage compares it with unshifted
    // positions.
    paintPage(p, colors, frame, QRectF(event->rect()).translated(-frame.shift));
    // Only a drawing into the window is what the screen shows; a picture of it (a grab, a frame
    // of its motion) is not, and leaves what was last shown as it was.
    QBackingStore* store = window()->backingStore();
    if (!store || !p.paintEngine() || p.paintEngine()->paintDevice() != store->paintDevice())
        return;
    m_paintedMinute = desk::minutesSince1970(now);
    // What changed since the last frame and lies outside this paint is drawn next.
    const QRegion missed = (m_painted ? changedArea(*m_painted, frame) : QRegion(rect())) - event->region();
    m_painted = std::move(frame);
    if (!missed.isEmpty())
        update(missed);
}

// Draws a frame within the exposed area and skips the bands outside it. The small font must be
// chosen as in frameAt, where the widths and the line height were measured with it.
void DeskDisplayView::paintPage(QPainter& p, const DeskColors& c, const Frame& f, const QRectF& exposed)
{
    const QRectF page = QRectF(rect()).adjusted(padH, padV, -padH, -padV);
    const qreal W = page.width();
    const QFont small = deskFont(f.wide ? 15 : 14, QFont::Normal);

    if (exposed.intersects(f.top)) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.track);
        p.drawPath(painting::capsule(f.exit));
        QColor exitInk = c.ink;
        exitInk.setAlphaF(0.82f);
        icons::paint(
            p, QRectF(f.exit.left() + 12, f.exit.center().y() - 5.5, 11, 11), QStringLiteral("xmark"), exitInk);
        p.setFont(deskFont(12.5, QFont::Medium));
        p.setPen(exitInk);
        p.drawText(QRectF(f.exit.left() + 28, f.exit.top(), f.exit.width() - 28, f.exit.height()), Qt::AlignVCenter,
            tr("Exit"));

        p.setFont(small);
        p.setPen(c.soft);
        drawFixedDigits(p, f.clockRect, Qt::AlignLeft | Qt::AlignVCenter, f.clock);

        const QFont statusFont = deskFont(f.wide ? 18 : 16, QFont::Normal);
        p.setFont(statusFont);
        p.setPen(f.statusInPhase ? f.phase : c.soft);
        p.drawText(f.statusRect, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetricsF(statusFont).elidedText(f.status, Qt::ElideRight, f.statusRect.width()));
    }

    if (exposed.intersects(f.footer)) {
        const QFontMetricsF sm(small);
        const qreal line = f.line;
        const qreal footerTop = f.footer.top() + 6;
        const auto paintRounds = [&](QPointF at) {
            p.setFont(small);
            p.setPen(c.soft);
            const qreal tw = fixedDigitsWidth(small, f.roundsText);
            drawFixedDigits(p, QRectF(at.x(), at.y(), tw, line), Qt::AlignLeft | Qt::AlignVCenter, f.roundsText);
            qreal x = at.x() + tw + 6;
            p.setPen(Qt::NoPen);
            // Four dots, 7 wide and 13 apart from left edge to left edge, centred on the line; the
            // filled ones come first.
            for (int i = 0; i < 4; ++i) {
                p.setBrush(i < f.filledDots ? f.phase : c.track);
                p.drawEllipse(QRectF(x, at.y() + line / 2 - 3.5, 7, 7));
                x += 13;
            }
        };
        p.setFont(small);
        if (f.wide) {
            paintRounds(QPointF(page.left(), footerTop));
            // paintRounds leaves the painter without a pen, so the text colour has to be set again
            // here and in the narrow layout.
            p.setPen(c.soft);
            const qreal mw = fixedDigitsWidth(small, f.minutes);
            drawFixedDigits(p, QRectF(page.center().x() - mw / 2, footerTop, mw, line),
                Qt::AlignLeft | Qt::AlignVCenter, f.minutes);
            // The minutes sit in the middle of the page; the hint gets the space from 20 past them
            // to the right edge and is elided there.
            const qreal hintLeft = page.center().x() + mw / 2 + 20;
            p.drawText(QRectF(hintLeft, footerTop, page.right() - hintLeft, line), Qt::AlignRight | Qt::AlignVCenter,
                sm.elidedText(f.hint, Qt::ElideRight, page.right() - hintLeft));
        } else {
            paintRounds(QPointF(page.left(), footerTop));
            p.setPen(c.soft);
            drawFixedDigits(
                p, QRectF(page.left(), footerTop + line + 6, W, line), Qt::AlignLeft | Qt::AlignVCenter, f.minutes);
            p.drawText(
                QRectF(page.left(), footerTop + 2 * line + 12, W, 2 * line), Qt::AlignLeft | Qt::TextWordWrap, f.hint);
        }
    }

    // The large digits are the dearest to draw: only those in the area painted are.
    p.setFont(f.timeFont);
    p.setPen(c.ink);
    drawFixedDigits(p, f.timeRect, Qt::AlignLeft | Qt::AlignVCenter, f.remaining, exposed);
    if (exposed.intersects(f.bar.adjusted(-2, -2, 2, 2))) {
        p.setPen(Qt::NoPen);
        p.setBrush(c.track);
        p.drawPath(painting::capsule(f.bar));
        // An empty bar gets no fill at all. Otherwise the width is at least 4, the height of the
        // bar, so the two round ends have room.
        if (f.filled > 0) {
            p.setBrush(f.phase);
            p.drawPath(painting::capsule(QRectF(f.bar.left(), f.bar.top(), f.filled, 4)));
        }
    }
}

} // namespace kavori
