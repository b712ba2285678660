/*
 * Builds and paints the account menu panel and keeps it in step with the session, the workspace
 * and the appearance. The constructor lays out the header, the rows and the language list, then
 * connects the change signals to refresh(), which works out the header, the dot and the Language
 * row anew and starts the list's fade when needed. Whether the list is open is one flag, changed
 * through setShowLanguageList(); refresh() compares it with the list on screen. Row clicks leave
 * as signals, except that the Language row toggles the list and a picked language is written to
 * the workspace here.
 */
#include "AccountMenuPopup.h"

#include "AccountFooter.h"
#include "AccountMenuRow.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"
#include "app/ui/PlatformTexts.h"
#include "core/account/AccountSession.h"
#include "core/workspace/AppLanguage.h"
#include "core/workspace/Workspace.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace kavori {

namespace {

class SyncDot final : public QWidget {
public:
    using QWidget::QWidget;
    // A bare field: setting it repaints nothing, so whoever changes it calls update() on the dot
    // afterwards, as refresh() does.
    QColor color;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(0, 0, 6, 6));
    }
};

// One language of the inline list: its own name, and a check on the selected one.
class LanguageButton final : public QAbstractButton {
public:
    LanguageButton(AppLanguage language, Workspace& workspace, QWidget* parent)
        : QAbstractButton(parent)
        , m_language(language)
        , m_workspace(workspace)
    {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(26);
        setAccessibleName(appLanguage::displayName(language));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Asked of the workspace at each paint rather than kept in the button, so after a change
        // of language a repaint is enough to move the check.
        const bool selected = m_workspace.selectedLanguage() == m_language;
        if (selected)
            p.fillPath(painting::roundedRect(QRectF(rect()), 6),
                withOpacity(kavoriInk(scheme), painting::selectionWashOpacity(scheme)));
        // The name at the start of the row, the check at its end, in the reading direction: the
        // name never runs under the check.
        const QRectF content = QRectF(rect()).adjusted(10, 0, -10, 0);
        // In a button 184 wide the content runs from 10 to 174, the check from 163.5 to 174 and
        // the name from 10 to 155.5, a gap of 8. These are left-to-right positions, which
        // visualRect() mirrors in a right-to-left layout.
        const QRectF check(content.right() - 10.5, content.center().y() - 5.25, 10.5, 10.5);
        const QRectF name = content.adjusted(0, 0, -(10.5 + 8), 0);
        const QFont font = KavoriFont::ui(12.5, QFont::Normal);
        p.setFont(font);
        p.setPen(kavoriInk(scheme));
        p.drawText(QStyle::visualRect(layoutDirection(), rect(), name.toRect()), Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetricsF(font).elidedText(appLanguage::displayName(m_language), Qt::ElideRight, name.width()));
        if (selected)
            icons::paint(p, QRectF(QStyle::visualRect(layoutDirection(), rect(), check.toAlignedRect())),
                QStringLiteral("checkmark"), accent::color(accent::resolve(m_workspace.data().accentName), scheme));
    }

private:
    AppLanguage m_language;
    Workspace& m_workspace;
};

// Ctrl+, in the interface language ("Strg+," in German), read left to right in any language.
QString settingsShortcut()
{
    return PlatformTexts::shortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
}

// Reserves the place of a divider and paints nothing itself: the popup's paintEvent() finds these
// widgets by their object name and draws the lines, so the name must be the same in both places.
QWidget* menuDivider(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("menuDivider"));
    line->setFixedHeight(1);
    return line;
}

} // namespace

AccountMenuPopup::AccountMenuPopup(Workspace& workspace, AccountSession& session, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
{
    setFixedWidth(panelWidth);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(shadowRadius);
    shadow->setOffset(0, shadowOffset);
    shadow->setColor(shadowColor(Appearance::shared().scheme()));
    // The widget owns the effect from here on. No member keeps it; refresh() looks it up through
    // graphicsEffect() to recolour it.
    setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(2);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(10, 8, 10, 6);
    header->setSpacing(8);
    m_email = new QLabel(this);
    m_email->setTextFormat(Qt::PlainText);
    m_email->setFont(KavoriFont::ui(12, QFont::Normal));
    m_dot = new SyncDot(this);
    m_dot->setFixedSize(6, 6);
    header->addWidget(m_email, 1);
    header->addSpacing(4);
    header->addWidget(m_dot);
    column->addLayout(header);

    m_settings
        = new AccountMenuRow(QStringLiteral("gearshape"), tr("Settings"), settingsShortcut(), std::nullopt, this);
    // The empty text and the chevron are only starting values: the refresh() that ends the
    // constructor sets both from the selected language and the list's state.
    m_language
        = new AccountMenuRow(QStringLiteral("globe"), tr("Language"), QString(), QStringLiteral("chevron.right"), this);
    m_languageList = new QScrollArea(this);
    // The box takes the viewport's width, and with no horizontal scroll bar a long language name
    // is elided by its button instead of widening the list.
    m_languageList->setWidgetResizable(true);
    m_languageList->setFrameShape(QFrame::NoFrame);
    m_languageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With rows of 26, gaps of 1 and margins of 4 above and below, five languages need 142 and
    // fit, while six need 169 and scroll.
    m_languageList->setMaximumHeight(150);
    m_languageBox = new QWidget;
    auto* languages = new QVBoxLayout(m_languageBox);
    languages->setContentsMargins(6, 4, 6, 4);
    languages->setSpacing(1);
    for (AppLanguage language : appLanguage::allCases()) {
        auto* button = new LanguageButton(language, workspace, m_languageBox);
        connect(button, &QAbstractButton::clicked, this, [this, language] {
            // The workspace has the new language and the list is marked closed before
            // languageChosen() goes out, so its receivers find both already settled.
            m_workspace.setSelectedLanguage(language);
            setShowLanguageList(false);
            Q_EMIT languageChosen();
        });
        languages->addWidget(button);
    }
    m_languageList->setWidget(m_languageBox);
    // After setWidget(), which fills the widget's background: filled, the rows' box covered the
    // list's well, and taken as opaque it left a hole in the menu while the list faded in.
    m_languageBox->setAutoFillBackground(false);
    m_languageList->viewport()->setAutoFillBackground(false);
    m_languageList->viewport()->installEventFilter(this);
    // Hidden to match m_showLanguageList, which starts false: the first refresh() then sees
    // nothing to fade.
    m_languageList->setVisible(false);
    m_languageMotion = new MotionTransition(m_languageList, {}, KavoriMotion::quick());
    m_help
        = new AccountMenuRow(QStringLiteral("questionmark.circle"), tr("Get help"), std::nullopt, std::nullopt, this);
    m_plans = new AccountMenuRow(QStringLiteral("slider.horizontal.3"), tr("View all plans"), std::nullopt,
        QStringLiteral("arrow.up.right.square"), this);
    m_logOut = new AccountMenuRow(
        QStringLiteral("rectangle.portrait.and.arrow.right"), tr("Log out"), std::nullopt, std::nullopt, this);

    column->addWidget(m_settings);
    column->addWidget(m_language);
    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(4, 2, 4, 2);
    listRow->addWidget(m_languageList);
    column->addLayout(listRow);
    column->addWidget(m_help);
    // A null entry stands for a divider, so the rows after Get help are a divider, View all plans,
    // a divider and Log out.
    for (QWidget* row : { static_cast<QWidget*>(nullptr), static_cast<QWidget*>(m_plans),
             static_cast<QWidget*>(nullptr), static_cast<QWidget*>(m_logOut) }) {
        if (row) {
            column->addWidget(row);
            continue;
        }
        auto* dividerRow = new QHBoxLayout;
        dividerRow->setContentsMargins(6, 4, 6, 4);
        dividerRow->addWidget(menuDivider(this));
        column->addLayout(dividerRow);
    }

    connect(m_settings, &QAbstractButton::clicked, this, &AccountMenuPopup::settingsRequested);
    connect(m_language, &QAbstractButton::clicked, this, [this] { setShowLanguageList(!m_showLanguageList); });
    connect(m_help, &QAbstractButton::clicked, this, &AccountMenuPopup::helpRequested);
    connect(m_plans, &QAbstractButton::clicked, this, &AccountMenuPopup::plansRequested);
    connect(m_logOut, &QAbstractButton::clicked, this, &AccountMenuPopup::logOutRequested);
    // All these sources lead to the same full refresh(), so it does not matter which of them
    // changes first or whether several change together.
    connect(&session, &AccountSession::userChanged, this, &AccountMenuPopup::refresh);
    connect(&session, &AccountSession::syncStateChanged, this, &AccountMenuPopup::refresh);
    connect(&session, &AccountSession::streamConnectedChanged, this, &AccountMenuPopup::refresh);
    connect(&workspace, &Workspace::dataChanged, this, &AccountMenuPopup::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &AccountMenuPopup::refresh);
    // Must come last: refresh() uses the dot, the Language row, the list and its motion without
    // checking that they exist.
    refresh();
}

// Only flips the flag and lets refresh() do the showing or hiding. Setting the present state again
// does nothing, so a fade under way is not disturbed.
void AccountMenuPopup::setShowLanguageList(bool show)
{
    if (m_showLanguageList == show)
        return;
    m_showLanguageList = show;
    refresh();
}

QColor AccountMenuPopup::shadowColor(ColorScheme scheme)
{
    return QColor::fromRgbF(0, 0, 0, scheme == ColorScheme::dark ? 0.48f : 0.14f);
}

// Gives the whole address, or the fallback title when there is none; refresh() shortens it for the
// label.
QString AccountMenuPopup::headerText() const
{
    const QString email = AccountFooter::email(m_session.user());
    return email.isEmpty() ? tr("Kavori account") : email;
}

QList<QAbstractButton*> AccountMenuPopup::languageButtons() const
{
    // Found by type, so any other button placed in the box would be returned as well.
    return m_languageBox->findChildren<QAbstractButton*>();
}

// Safe to repeat at any moment in the sense that it reads everything afresh and starts a fade only
// when the flag and the list disagree, so a sync change in the middle of a fade does not restart
// it.
void AccountMenuPopup::refresh()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    // The effect may be the motion's, which took the shadow over: it keeps the colour set here.
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect()))
        shadow->setColor(shadowColor(scheme));
    const QString header = headerText();
    // Cut in the middle to at most 216 - 12 - 20 - 14 = 170 pixels, which keeps both the start of
    // the address and the end of its domain. The 12 and 20 are the side margins of the column and
    // of the header.
    m_email->setText(QFontMetrics(m_email->font()).elidedText(header, Qt::ElideMiddle, panelWidth - 12 - 20 - 14));
    QPalette palette = m_email->palette();
    palette.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
    m_email->setPalette(palette);
    const QString tooltip = AccountFooter::fullSyncTooltip(m_session.syncState(), m_session.streamConnected());
    // The cast holds because the constructor makes m_dot a SyncDot and nothing replaces it.
    static_cast<SyncDot*>(m_dot)->color
        = AccountFooter::syncDotColor(m_session.syncState(), scheme, accent::resolve(m_workspace.data().accentName));
    plainText::setToolTip(m_dot, tooltip);
    m_language->setTrailingText(appLanguage::rawValue(m_workspace.selectedLanguage()).toUpper());
    m_language->setTrailingIcon(m_showLanguageList ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"));
    // Opening again during the fade-out also enters, which turns the list back. isHidden() reads
    // the list's own state; isVisible() would be false as well whenever the popup itself is off
    // screen.
    if (m_showLanguageList && (m_languageList->isHidden() || m_languageMotion->isLeaving())) {
        m_languageMotion->enter();
    } else if (!m_showLanguageList && !m_languageList->isHidden() && !m_languageMotion->isLeaving()) {
        // The list still takes up its room while it fades, so the menu is measured again once the
        // list has gone.
        m_languageMotion->leave([this] {
            layout()->activate();
            adjustSize();
        });
    }
    // The layout learns of the hidden list only on its next pass: run it now, so the menu shrinks.
    layout()->activate();
    adjustSize();
    update();
    // These parts draw from values read at paint time, such as the dot's colour and the selected
    // language, and no setter has asked for their repaint.
    m_dot->update();
    m_languageList->viewport()->update();
    m_languageBox->update();
}

void AccountMenuPopup::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the outline, 1 wide, falls on whole pixels and is not cut at
    // the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillPath(painting::roundedRect(r, 12), kavoriSurface(scheme));
    p.setPen(QPen(kavoriOutline(scheme), 1));
    p.drawPath(painting::roundedRect(r, 12));
    // The lines are drawn where the layout has put the placeholders: with margins of 6 from the
    // column and 6 from their own row, they run from 12 to 204 in the 216 wide panel.
    for (QWidget* line : findChildren<QWidget*>(QStringLiteral("menuDivider")))
        p.fillRect(QRect(line->mapTo(this, QPoint(0, 0)), line->size()), withOpacity(kavoriOutline(scheme), 0.75));
}

bool AccountMenuPopup::eventFilter(QObject* watched, QEvent* event)
{
    // The list's well is drawn with its rows, so it fades in and out with them rather than
    // standing empty while they come.
    if (watched == m_languageList->viewport() && event->type() == QEvent::Paint) {
        QPainter p(m_languageList->viewport());
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(painting::roundedRect(QRectF(m_languageList->viewport()->rect()), 8),
            withOpacity(kavoriPaper(Appearance::shared().scheme()), 0.6));
    }
    // The event is passed on, not swallowed, so the viewport still handles its own painting and
    // the rows come on top of the well.
    return QWidget::eventFilter(watched, event);
}

void AccountMenuPopup::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The rows keep the strings they were given, so each title, and the shortcut with its
    // translated key name, has to be set again.
    m_settings->setTitle(tr("Settings"));
    m_settings->setTrailingText(settingsShortcut());
    m_language->setTitle(tr("Language"));
    m_help->setTitle(tr("Get help"));
    m_plans->setTitle(tr("View all plans"));
    m_logOut->setTitle(tr("Log out"));
    // Renews the texts that are worked out there, among them the fallback title of the header, and
    // fits the menu to the new strings.
    refresh();
}

} // namespace kavori
