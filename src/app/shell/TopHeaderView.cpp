/*
 * Lays out the header row and connects its buttons to the navigation, the workspace or a signal
 * for the owner. The header keeps no copy of the current tab: a button changes the navigation,
 * whose signal runs refresh(), and that sets the title and the timer button. The sidebar button
 * stands apart and follows setSidebarVisible().
 */
#include "TopHeaderView.h"

#include "AppNavigation.h"
#include "HeaderTimerButton.h"
#include "UpdatePill.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PlainText.h"
#include "app/ui/PlatformTexts.h"
#include "core/workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace kavori {

TopHeaderView::TopHeaderView(Workspace& workspace, Updater& updater, AppNavigation& navigation, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_navigation(navigation)
{
    setFixedHeight(44);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 0, 18, 0);
    row->setSpacing(10);
    m_showSidebar = KavoriButton::icon(QStringLiteral("sidebar.left"), 28, 13.5, this);
    plainText::setToolTip(m_showSidebar, tr("Show sidebar"));
    // Header buttons act on a click and leave the keyboard with the screen's content.
    m_showSidebar->setFocusPolicy(Qt::NoFocus);
    connect(m_showSidebar, &QAbstractButton::clicked, this, &TopHeaderView::showSidebarRequested);
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(KavoriFont::ui(13.5, QFont::Medium));
    m_pill = new UpdatePill(workspace, updater, this);
    m_timer = new HeaderTimerButton(workspace, this);
    m_timer->setFocusPolicy(Qt::NoFocus);
    connect(m_timer, &QAbstractButton::clicked, this, [this] {
        // A round that is already running is left as it is, and the click then only switches to
        // Focus.
        m_navigation.setSelectedTab(Destination::focus);
        if (!m_workspace.running())
            m_workspace.start(std::nullopt);
    });
    m_desk = KavoriButton::icon(QStringLiteral("rectangle.inset.filled"), 28, 13, this);
    plainText::setToolTip(m_desk, PlatformTexts::deskDisplayTooltip());
    m_desk->setFocusPolicy(Qt::NoFocus);
    connect(m_desk, &QAbstractButton::clicked, this, [this] { m_navigation.setShowDeskDisplay(true); });

    row->addWidget(m_showSidebar);
    row->addWidget(m_title);
    row->addStretch(1);
    row->addWidget(m_pill);
    row->addWidget(m_timer);
    row->addWidget(m_desk);

    connect(&navigation, &AppNavigation::selectedTabChanged, this, &TopHeaderView::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &TopHeaderView::refresh);
    // Starts with the button hidden, until the owner reports that the sidebar is. The refresh()
    // after it is needed because the signals report later changes, not the current tab.
    setSidebarVisible(true);
    refresh();
}

void TopHeaderView::setSidebarVisible(bool visible)
{
    // The button is the way back to a hidden sidebar, so it shows exactly when the sidebar does
    // not.
    m_showSidebar->setVisible(!visible);
}

QString TopHeaderView::titleText() const
{
    return m_title->text();
}

void TopHeaderView::refresh()
{
    m_title->setText(destination::title(m_navigation.selectedTab()));
    // Changes a copy of the label's palette, so its other colours stay as they were.
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, kavoriInk(Appearance::shared().scheme()));
    m_title->setPalette(palette);
    m_timer->setVisible(m_navigation.selectedTab() != Destination::focus);
    // Repaints the bar itself, whose paper colour paintEvent() reads from the current scheme.
    update();
}

void TopHeaderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

void TopHeaderView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This text was translated once in the constructor, so it has to be set again; refresh() does
    // the same for the title.
    plainText::setToolTip(m_showSidebar, tr("Show sidebar"));
    refresh();
}

} // namespace kavori
