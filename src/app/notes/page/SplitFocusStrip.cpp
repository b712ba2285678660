/*
 * Paints the state of the workspace's timer and keeps no copy of it: each paint reads status,
 * time, task and progress afresh. The timer signals lead to refresh, which updates the button's
 * text, symbol and place and asks for a repaint. A click only calls startOrPause, and the strip
 * changes when the workspace signals back.
 */
#include "app/notes/page/SplitFocusStrip.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "core/kit/Joiner.h"
#include "core/workspace/Workspace.h"

#include <QPainter>
#include <cmath>

namespace kavori {

namespace {
constexpr int rowHeight = 40;
constexpr int barHeight = 2;
} // namespace

SplitFocusStrip::SplitFocusStrip(Workspace& workspace, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_accent(accent)
    , m_button(KavoriButton::secondary(QString(), true, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_button, &QAbstractButton::clicked, this, [this] { m_workspace.startOrPause(); });
    // The list deduces one type, so a signal with another signature needs a connect of its own.
    for (auto signal : { &Workspace::runningChanged, &Workspace::isBreakChanged, &Workspace::remainingSecondsChanged,
             &Workspace::durationSecondsChanged, &Workspace::activeTaskIDChanged, &Workspace::dataChanged })
        connect(&m_workspace, signal, this, &SplitFocusStrip::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    refresh();
}

QString SplitFocusStrip::statusText() const
{
    return m_workspace.isBreak() ? tr("Break") : tr("Focus");
}

// Empty without an active task; paintEvent then leaves out the joiner mark as well.
QString SplitFocusStrip::taskText() const
{
    const std::optional<FocusTask> task = m_workspace.activeTask();
    return task ? task->title : QString();
}

void SplitFocusStrip::refresh()
{
    const bool running = m_workspace.running();
    m_button->setText(running ? tr("Pause") : tr("Start focus"));
    m_button->setSymbol(running ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"), 11);
    // "Pause" and "Start focus" differ in width, so the button takes its new size first and is
    // then placed by its right edge.
    m_button->resize(m_button->sizeHint());
    // Null is fine here because the handler ignores its event; code that reads the event there
    // would break this call.
    resizeEvent(nullptr);
    update();
}

QSize SplitFocusStrip::sizeHint() const
{
    return { 400, rowHeight + barHeight };
}

void SplitFocusStrip::resizeEvent(QResizeEvent*)
{
    // Ends 18 from the right edge and is centred in the row alone, without the progress bar below
    // it.
    m_button->move(width() - 18 - m_button->width(), (rowHeight - m_button->height()) / 2);
}

// Draws from left to right, with x moving past each part: the dot starts at 18, the status text at
// 18 + 7 + 6 = 31, and the time 12 after the end of the status.
void SplitFocusStrip::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor tint = m_workspace.isBreak() ? kavoriBreak(scheme) : accent::color(m_accent, scheme);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kavoriSurface(scheme));

    const bool running = m_workspace.running();
    // While the timer isn't running, dot and status are dimmed; the progress bar keeps its full
    // tint.
    const QColor status = running ? tint : withOpacity(kavoriInkSoft(scheme), 0.45);
    qreal x = 18;
    const qreal mid = rowHeight / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(status);
    p.drawEllipse(QRectF(x, mid - 3.5, 7, 7));
    x += 7 + 6;
    const QFont statusFont = KavoriFont::ui(11.5, QFont::DemiBold);
    p.setFont(statusFont);
    p.setPen(status);
    // Measured with the font it is drawn in; the extra pixel in the rectangle leaves room for
    // rounding.
    const qreal sw = QFontMetricsF(statusFont).horizontalAdvance(statusText());
    p.drawText(QRectF(x, 0, sw + 1, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, statusText());
    x += sw + 12;

    QFont timeFont = KavoriFont::ui(13.5, QFont::DemiBold);
    timeFont.setStyleHint(QFont::Monospace);
    p.setFont(timeFont);
    p.setPen(kavoriInk(scheme));
    const QString time = m_workspace.formattedRemaining();
    const qreal tw = fixedDigitsWidth(timeFont, time);
    drawFixedDigits(p, QRectF(x, 0, tw, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, time);
    x += tw + 12;

    const QString task = taskText();
    if (!task.isEmpty()) {
        const QFont taskFont = KavoriFont::ui(12.5, QFont::Normal);
        p.setFont(taskFont);
        p.setPen(kavoriInkSoft(scheme));
        p.drawText(QRectF(x, 0, 8, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, text::joinerMark());
        x += QFontMetricsF(taskFont).horizontalAdvance(text::joinerMark()) + 12;
        // The title may reach to 12 before the button: with the button at 320 and x at 200 it has
        // 108. In a narrow strip with nothing left it is dropped.
        const qreal room = m_button->x() - 12 - x;
        if (room > 0)
            p.drawText(QRectF(x, 0, room, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(taskFont).elidedText(task, Qt::ElideRight, room));
    }

    const QRectF track(0, rowHeight, width(), barHeight);
    p.fillRect(track, withOpacity(kavoriOutline(scheme), 0.5));
    // Drawn over the track: a fraction of 0.25 on a strip 400 wide fills 100.
    p.fillRect(QRectF(0, rowHeight, width() * m_workspace.progressFraction(), barHeight), tint);
}

} // namespace kavori
