#include "TrayIndicator.h"

#include "TrayLockedView.h"
#include "TrayRing.h"
#include "app/platform/TrayIcon.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/PlainText.h"
#include "core/workspace/Workspace.h"

#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace kavori {

TrayIndicator::TrayIndicator(Workspace& workspace, TrayIcon& tray, Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_tray(tray)
    , m_inputs(std::move(inputs))
{
    connect(&m_tray, &TrayIcon::clicked, this, &TrayIndicator::togglePanel);
    for (auto signal : { &Workspace::runningChanged, &Workspace::midSessionChanged, &Workspace::remainingSecondsChanged,
             &Workspace::durationSecondsChanged })
        connect(&m_workspace, signal, this, &TrayIndicator::refreshLabel);
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        m_label = {};
        refreshLabel();
    });
    refresh();
    m_tray.show();
    reportCountdownShown();
}

TrayIndicator::~TrayIndicator()
{
    // Out of reach of the filter first: the frame's hiding on its way out reports nothing.
    delete std::exchange(m_panel, nullptr);
}

TrayLabel TrayIndicator::label() const
{
    const bool accessible = m_inputs.isWorkspaceAccessible && m_inputs.isWorkspaceAccessible();
    const bool locked = m_inputs.isLockedByAppLock && m_inputs.isLockedByAppLock();
    return TrayLabel::compute(accessible, locked, m_workspace.running(), m_workspace.midSession(),
        m_workspace.progressFraction(), m_workspace.formattedRemaining());
}

QColor TrayIndicator::trayInk(std::optional<ColorScheme> desktop, std::optional<QColor> panelForeground)
{
    // The tray sits on the desktop's panel, which the app's own theme does not paint: a light
    // theme inside the window says nothing about it. A desktop that states a preference gets the
    // glyph for it. Without one the panel's own text colour decides (a light panel writes in a
    // dark colour); a panel that says nothing gets a light glyph (GNOME's light mode states no
    // preference and keeps a dark top bar), ringed in dark for a light panel (trayOutline()).
    if (desktop)
        return *desktop == ColorScheme::light ? QColor(Qt::black) : QColor(Qt::white);
    if (panelForeground && panelForeground->isValid())
        return panelForeground->toRgb();
    return QColor(Qt::white);
}

std::optional<QColor> TrayIndicator::trayOutline(
    std::optional<ColorScheme> desktop, std::optional<QColor> panelForeground)
{
    if (desktop || (panelForeground && panelForeground->isValid()))
        return std::nullopt;
    return QColor(0, 0, 0, 215);
}

QString TrayIndicator::toolTip() const
{
    return m_label.ring ? m_label.time : QStringLiteral("Kavori");
}

void TrayIndicator::refresh()
{
    refreshLabel();
    if (m_panel)
        showPanelContent();
    reportCountdownShown();
}

void TrayIndicator::reportCountdownShown()
{
    // Without a tray on the desktop the icon, its tooltip and so its panel show nothing.
    m_workspace.setCountdownShown(this, m_tray.isShown() || (m_panel && m_panel->isVisible()));
}

bool TrayIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        reportCountdownShown();
    return QObject::eventFilter(watched, event);
}

void TrayIndicator::refreshLabel()
{
    const TrayLabel next = label();
    if (next == m_label && !m_icon.isNull())
        return;
    // The icon changes at most once per sixtieth of the round; the time goes to the tooltip.
    const bool iconChanges = m_icon.isNull() || next.ring != m_label.ring || next.symbol != m_label.symbol
        || (next.ring && trayRing::key(next.progress, next.paused) != trayRing::key(m_label.progress, m_label.paused));
    m_label = next;
    if (iconChanges) {
        const std::optional<ColorScheme> desktop = m_inputs.desktopScheme ? m_inputs.desktopScheme() : std::nullopt;
        const std::optional<QColor> panel = m_inputs.panelForeground ? m_inputs.panelForeground() : std::nullopt;
        const QColor ink = trayInk(desktop, panel);
        if (const std::optional<QColor> outline = trayOutline(desktop, panel)) {
            // A template at the ring's size (15 points at scale 2), ringed and filled.
            const QImage shape = m_label.ring
                ? trayRing::image(m_label.progress, m_label.paused)
                : icons::icon(m_label.symbol, Qt::black).pixmap(QSize(15, 15), 2.0).toImage();
            m_icon = QIcon(QPixmap::fromImage(trayRing::outlined(shape, ink, *outline)));
        } else if (m_label.ring)
            m_icon
                = QIcon(QPixmap::fromImage(trayRing::tinted(trayRing::image(m_label.progress, m_label.paused), ink)));
        else
            m_icon = icons::icon(m_label.symbol, ink);
        m_tray.setIcon(m_icon);
    }
    m_tray.setToolTip(plainText::forToolTip(toolTip()));
}

QFrame* TrayIndicator::panel()
{
    if (!m_panel) {
        m_panel = new QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint);
        m_panel->setAttribute(Qt::WA_TranslucentBackground, false);
        m_panel->installEventFilter(this);
        auto* layout = new QVBoxLayout(m_panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        showPanelContent();
    }
    return m_panel;
}

TrayIndicator::PanelContent TrayIndicator::panelContentNow() const
{
    if (m_inputs.isWorkspaceAccessible && m_inputs.isWorkspaceAccessible() && m_inputs.makeTimerPanel)
        return PanelContent::timer;
    return m_inputs.isLockedByAppLock && m_inputs.isLockedByAppLock() ? PanelContent::locked : PanelContent::signedOut;
}

QWidget* TrayIndicator::panelContent() const
{
    if (m_timerPanel && !m_timerPanel->isHidden())
        return m_timerPanel;
    if (m_lockedPanel && !m_lockedPanel->isHidden())
        return m_lockedPanel;
    return nullptr;
}

void TrayIndicator::showPanelContent()
{
    const PanelContent content = panelContentNow();
    const bool timer = content == PanelContent::timer;
    if (timer && !m_timerPanel) {
        m_timerPanel = m_inputs.makeTimerPanel(m_panel);
        m_panel->layout()->addWidget(m_timerPanel);
    }
    if (!timer && !m_lockedPanel) {
        auto close = [this](const std::function<void()>& fn) {
            return [this, fn] {
                hidePanel();
                if (fn)
                    fn();
            };
        };
        m_lockedPanel = new TrayLockedView(
            content == PanelContent::locked, close(m_inputs.raiseMainWindow), close(m_inputs.quit), m_panel);
        m_panel->layout()->addWidget(m_lockedPanel);
    }
    // A hidden panel takes no room: the frame fits the one shown.
    if (m_lockedPanel) {
        if (!timer)
            m_lockedPanel->setLocked(content == PanelContent::locked);
        m_lockedPanel->setVisible(!timer);
    }
    if (m_timerPanel)
        m_timerPanel->setVisible(timer);
}

QPoint TrayIndicator::panelPosition(const QSize& size) const
{
    // Under (or over) the tray icon when the desktop says where it is, else at the pointer.
    const QRect icon = m_tray.geometry();
    const QPoint anchor = icon.isValid() ? icon.center() : QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    QPoint pos(anchor.x() - size.width() / 2, icon.isValid() ? icon.bottom() + 4 : anchor.y() + 4);
    if (pos.y() + size.height() > area.bottom())
        pos.setY((icon.isValid() ? icon.top() : anchor.y()) - size.height() - 4);
    pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    pos.setY(std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    return pos;
}

void TrayIndicator::showPanel()
{
    QFrame* frame = panel();
    refresh();
    frame->adjustSize();
    frame->move(panelPosition(frame->sizeHint()));
    frame->show();
    frame->raise();
    frame->activateWindow();
}

void TrayIndicator::togglePanel()
{
    if (m_panel && m_panel->isVisible())
        hidePanel();
    else
        showPanel();
}

void TrayIndicator::hidePanel()
{
    if (m_panel)
        m_panel->hide();
}

} // namespace kavori
