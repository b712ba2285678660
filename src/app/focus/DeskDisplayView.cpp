#include "DeskDisplayView.h"

#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriIcons.h"
#include "ui/Painting.h"
#include "workspace/Workspace.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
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
    // One coarse wake-up a second while shown, none while hidden.
    m_second.setTimerType(Qt::CoarseTimer);
    m_second.setInterval(1000);
    connect(&m_second, &QTimer::timeout, this, &DeskDisplayView::tick);
    m_dimAnimation->setDuration(2000);
    m_dimAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_dimAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_opacity = v.toReal();
        update();
    });
    for (auto signal : { &Workspace::remainingSecondsChanged, &Workspace::runningChanged,
             &Workspace::midSessionChanged, &Workspace::isBreakChanged, &Workspace::dataChanged })
        connect(&workspace, signal, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    const auto label = [this] { setAccessibleName(tr("Desk display timer %1").arg(m_workspace.formattedRemaining())); };
    connect(&workspace, &Workspace::remainingSecondsChanged, this, label);
    label();
}

void DeskDisplayView::setDarkScheme(bool dark)
{
    m_darkOverride = dark;
    update();
}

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
    if (const std::optional<DeskNextTask> next = deskNextTask(m_workspace.data().tasks, now))
        return tr("Next · %1, %2").arg(next->task.title, shortTime(next->at));
    return desk::clickHint(m_workspace.running(), m_workspace.midSession());
}

QRectF DeskDisplayView::exitButtonRect() const
{
    const qreal w = 12 + 11 + 5 + QFontMetricsF(deskFont(12.5, QFont::Medium)).horizontalAdvance(tr("Exit")) + 12;
    const qreal h = 28;
    return QRectF(width() - padH - w, padV, w, h);
}

void DeskDisplayView::touch()
{
    m_lastTouch = m_workspace.clock().now();
    tick();
}

void DeskDisplayView::tick()
{
    const bool dimmed = isDimmedAt(m_workspace.clock().now());
    if (dimmed != m_dimmed) {
        m_dimmed = dimmed;
        const qreal target = dimmed ? 0.55 : 1.0;
        m_dimAnimation->stop();
        if (Appearance::shared().reduceMotion()) {
            m_opacity = target;
        } else {
            m_dimAnimation->setStartValue(m_opacity);
            m_dimAnimation->setEndValue(target);
            m_dimAnimation->start();
        }
    }
    // What it shows from the time (the wall clock, the shift, the palette, the next task) changes
    // with the minute; a running round repaints it with each of its seconds anyway.
    if (desk::minutesSince1970(m_workspace.clock().now()) != m_paintedMinute)
        update();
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

void DeskDisplayView::paintEvent(QPaintEvent*)
{
    const Instant now = m_workspace.clock().now();
    m_paintedMinute = desk::minutesSince1970(now);
    const DeskColors& colors = isNightAt(now) ? DeskColors::night() : DeskColors::day();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), colors.bg);
    const QPoint shift = desk::burnInShift(desk::minutesSince1970(now));
    p.setOpacity(m_opacity);
    p.translate(shift);
    paintPage(p, colors, now, QRectF(rect()).adjusted(padH, padV, -padH, -padV));
}

void DeskDisplayView::paintPage(QPainter& p, const DeskColors& c, Instant now, const QRectF& page)
{
    const qreal W = page.width();
    const qreal H = page.height();
    const bool wide = desk::isWide(W);
    const QFont small = deskFont(wide ? 15 : 14, QFont::Normal);
    const bool running = m_workspace.running();
    const bool mid = m_workspace.midSession();
    const QColor phase = m_workspace.isBreak() ? c.leaf : c.tomato;

    // Top bar: status, wall clock, exit button.
    const QRectF exit = exitButtonRect();
    p.setPen(Qt::NoPen);
    p.setBrush(c.track);
    p.drawPath(painting::capsule(exit));
    QColor exitInk = c.ink;
    exitInk.setAlphaF(0.82f);
    icons::paint(p, QRectF(exit.left() + 12, exit.center().y() - 5.5, 11, 11), QStringLiteral("xmark"), exitInk);
    p.setFont(deskFont(12.5, QFont::Medium));
    p.setPen(exitInk);
    p.drawText(QRectF(exit.left() + 28, exit.top(), exit.width() - 28, exit.height()), Qt::AlignVCenter, tr("Exit"));

    const QString clock = shortTime(now);
    p.setFont(small);
    const qreal clockWidth = fixedDigitsWidth(small, clock);
    const QRectF clockRect(exit.left() - 14 - clockWidth, exit.top(), clockWidth, exit.height());
    p.setPen(c.soft);
    drawFixedDigits(p, clockRect, Qt::AlignLeft | Qt::AlignVCenter, clock);

    const QFont statusFont = deskFont(wide ? 18 : 16, QFont::Normal);
    p.setFont(statusFont);
    p.setPen(mid && !running ? phase : c.soft);
    const QRectF statusRect(page.left(), exit.top(), clockRect.left() - 16 - page.left(), exit.height());
    p.drawText(statusRect, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetricsF(statusFont).elidedText(statusText(), Qt::ElideRight, statusRect.width()));

    // Footer, laid out first so the centre block can sit in the space between.
    const desk::RoundsRow rounds = desk::roundsRow(m_workspace.completedRoundsToday(), running || mid);
    const QString roundsText = tr("Round %1 of %2").arg(rounds.number).arg(4);
    const QString minutes = desk::minutesText(m_workspace.todayFocusMinutes(), m_workspace.data().weeklyGoalMinutes);
    const QString hint = hintText(now);
    const QFontMetricsF sm(small);
    const qreal line = sm.height();
    const qreal footerHeight = wide ? line : line * 4 + 12;
    const qreal footerTop = page.bottom() - footerHeight;

    const auto paintRounds = [&](QPointF at) {
        p.setFont(small);
        p.setPen(c.soft);
        const qreal tw = fixedDigitsWidth(small, roundsText);
        drawFixedDigits(p, QRectF(at.x(), at.y(), tw, line), Qt::AlignLeft | Qt::AlignVCenter, roundsText);
        qreal x = at.x() + tw + 6;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i < rounds.filledDots ? phase : c.track);
            p.drawEllipse(QRectF(x, at.y() + line / 2 - 3.5, 7, 7));
            x += 13;
        }
    };
    p.setFont(small);
    if (wide) {
        paintRounds(QPointF(page.left(), footerTop));
        p.setPen(c.soft);
        const qreal mw = fixedDigitsWidth(small, minutes);
        drawFixedDigits(
            p, QRectF(page.center().x() - mw / 2, footerTop, mw, line), Qt::AlignLeft | Qt::AlignVCenter, minutes);
        const qreal hintLeft = page.center().x() + mw / 2 + 20;
        p.drawText(QRectF(hintLeft, footerTop, page.right() - hintLeft, line), Qt::AlignRight | Qt::AlignVCenter,
            sm.elidedText(hint, Qt::ElideRight, page.right() - hintLeft));
    } else {
        paintRounds(QPointF(page.left(), footerTop));
        p.setPen(c.soft);
        drawFixedDigits(
            p, QRectF(page.left(), footerTop + line + 6, W, line), Qt::AlignLeft | Qt::AlignVCenter, minutes);
        p.drawText(QRectF(page.left(), footerTop + 2 * line + 12, W, 2 * line), Qt::AlignLeft | Qt::TextWordWrap, hint);
    }

    // Centre block: the time, shrunk to fit its line down to 45 %, and the bar under it.
    const qreal base = desk::timeFontSize(W, H);
    const auto makeTimeFont = [](qreal s) {
        QFont f = deskFont(s, QFont::ExtraLight);
        f.setLetterSpacing(QFont::AbsoluteSpacing, -2);
        return f;
    };
    const QString remaining = m_workspace.formattedRemaining();
    const qreal available = footerTop - 12 - (exit.bottom() + 12) - 14 - 4;
    qreal size = base;
    QFont timeFont = makeTimeFont(size);
    while (size > base * 0.45
        && (fixedDigitsWidth(timeFont, remaining) > W || QFontMetricsF(timeFont).height() > available)) {
        size = std::max(base * 0.45, size * 0.95);
        timeFont = makeTimeFont(size);
    }
    const QFontMetricsF tm(timeFont);
    const qreal blockHeight = tm.height() + 14 + 4;
    const qreal blockTop
        = exit.bottom() + 12 + std::max<qreal>(0, (footerTop - 12 - exit.bottom() - 12 - blockHeight) / 2);
    p.setFont(timeFont);
    p.setPen(c.ink);
    drawFixedDigits(p, QRectF(page.left(), blockTop, W, tm.height()), Qt::AlignLeft | Qt::AlignVCenter, remaining);
    const QRectF bar(page.left(), blockTop + tm.height() + 14, W, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(c.track);
    p.drawPath(painting::capsule(bar));
    const double pr = desk::progress(running || mid, m_workspace.remainingSeconds(), m_workspace.durationSeconds());
    const double filled = desk::progressWidth(W, pr);
    if (filled > 0) {
        p.setBrush(phase);
        p.drawPath(painting::capsule(QRectF(bar.left(), bar.top(), filled, 4)));
    }
}

} // namespace kavori
