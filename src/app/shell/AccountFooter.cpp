/*
 * Shows the signed-in account as a clickable pill beside a button for the signed-in devices.
 * Session signals for the user, plan, sync state and live stream all lead to refresh, which
 * updates the avatar and tooltip and then touches the pill only if its text changed. The pill
 * keeps no copy of the name or plan: it asks the footer for both when it is measured and painted.
 * The remaining functions turn a user or a sync state into the texts and colours to show.
 */
#include "AccountFooter.h"

#include "app/ui/AccountAvatarView.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriMotion.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudUser.h"
#include "core/kit/Instant.h"
#include "core/kit/Joiner.h"
#include "core/workspace/Workspace.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

namespace kavori {

namespace {

// The account pill: avatar, first name · plan and the chevron, on a rounded wash while hovered
// or while the menu is open.
class AccountPill final : public QAbstractButton {
public:
    // The pill becomes the avatar's parent and so its owner. The avatar of 24 sits at 5, 5, which
    // leaves 5 above and below it in the height of 34. It ignores the mouse so that clicks on it
    // reach the pill.
    AccountPill(AccountFooter* footer, AccountAvatarView* avatar)
        : QAbstractButton(footer)
        , m_footer(footer)
        , m_hover(new AnimatedValue(0, this))
        , m_avatar(avatar)
    {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        avatar->setParent(this);
        avatar->move(5, 5);
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
        setFixedHeight(34);
    }

    void setMenuOpen(bool open)
    {
        m_menuOpen = open;
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF name(KavoriFont::ui(13, QFont::Medium));
        const QFontMetricsF plan(KavoriFont::ui(12.5, QFont::Normal));
        // Left to right: margin 5, avatar 24, gap 8, the name, then 5 + 6 + 5 for the mark and its
        // gaps, the plan, gap 8, chevron 9 and margin 9. paintEvent uses the same order, so change
        // both together; it measures the mark, where this allows a flat 6.
        const qreal w = 5 + 24 + 8 + name.horizontalAdvance(m_footer->firstNameText()) + 5 + 6 + 5
            + plan.horizontalAdvance(m_footer->planText()) + 8 + 9 + 9;
        return QSize(qCeil(w), 34);
    }
    // Leaves 40 for the texts, 95 in all, so the layout may shrink the pill below its hint and
    // paintEvent shortens the texts.
    QSize minimumSizeHint() const override { return QSize(5 + 24 + 8 + 40 + 9 + 9, 34); }

protected:
    void enterEvent(QEnterEvent* e) override
    {
        m_hover->animateTo(1, KavoriMotion::hover(), Appearance::shared().reduceMotion());
        QAbstractButton::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override
    {
        m_hover->animateTo(0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
        QAbstractButton::leaveEvent(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // An open menu holds the wash at full strength. The hover value keeps following the
        // pointer meanwhile, so closing the menu returns to whatever it is by then.
        const qreal wash = m_menuOpen ? 1.0 : m_hover->value();
        if (wash > 0)
            p.fillPath(painting::roundedRect(QRectF(rect()), 10), withOpacity(kavoriContainerHigh(scheme), wash));
        // Tab reaches the pill: it shows so, as the sidebar's rows do.
        if (hasFocus()) {
            // The half-pixel inset keeps the whole 1-pixel outline inside the widget.
            p.setPen(QPen(withOpacity(kavoriInkSoft(scheme), 0.5), 1));
            p.drawPath(painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10));
        }
        qreal x = 5 + 24 + 8;
        const qreal chevronX = width() - 9 - 9;
        const QFont nameFont = KavoriFont::ui(13, QFont::Medium);
        const QFont dotFont = KavoriFont::ui(12, QFont::Medium);
        const QFont planFont = KavoriFont::ui(12.5, QFont::Normal);
        const QString plan = m_footer->planText();
        const qreal planW = QFontMetricsF(planFont).horizontalAdvance(plan);
        const qreal dotW = QFontMetricsF(dotFont).horizontalAdvance(text::joinerMark());
        // The name gets what remains once the plan, the mark, two gaps of 5 and the gap of 8 are
        // taken off. At width 200 the chevron starts at 182; with a plan of 40 and a mark of 4,
        // the name has 182 - 8 - 40 - 4 - 10 - 37 = 83. It is never offered less than 20, so in a
        // narrow pill the plan is what gives way.
        const qreal nameSpace = std::max<qreal>(20, chevronX - 8 - planW - dotW - 10 - x);
        const QString name = QFontMetricsF(nameFont).elidedText(m_footer->firstNameText(), Qt::ElideRight, nameSpace);
        // Measured after shortening, so the mark follows directly on the visible name.
        const qreal nameW = QFontMetricsF(nameFont).horizontalAdvance(name);
        const QRectF line(0, 0, width(), height());
        p.setFont(nameFont);
        p.setPen(kavoriInk(scheme));
        p.drawText(QRectF(x, 0, nameW + 1, line.height()), Qt::AlignVCenter | Qt::AlignLeft, name);
        x += nameW + 5;
        p.setFont(dotFont);
        p.setPen(withOpacity(kavoriInkSoft(scheme), 0.65));
        p.drawText(QRectF(x, 0, dotW + 1, line.height()), Qt::AlignVCenter | Qt::AlignLeft, text::joinerMark());
        x += dotW + 5;
        p.setFont(planFont);
        p.setPen(kavoriInkSoft(scheme));
        // The plan may use only the space up to 8 before the chevron. When the name's minimum has
        // used that up, the width is held at 0 instead of going negative.
        p.drawText(QRectF(x, 0, std::max<qreal>(0, chevronX - 8 - x), line.height()), Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetricsF(planFont).elidedText(plan, Qt::ElideRight, std::max<qreal>(0, chevronX - 8 - x)));
        p.save();
        // Moving the origin to the chevron's centre lets the half turn for an open menu happen in
        // place.
        p.translate(chevronX + 4.5, height() / 2.0);
        if (m_menuOpen)
            p.rotate(180);
        icons::paint(p, QRectF(-4.5, -4.5, 9, 9), QStringLiteral("chevron.down"), kavoriInkSoft(scheme));
        p.restore();
    }

private:
    AccountFooter* m_footer;
    AnimatedValue* m_hover;
    AccountAvatarView* m_avatar;
    bool m_menuOpen = false;
};

} // namespace

AccountFooter::AccountFooter(Workspace& workspace, AccountSession& session, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_session(session)
    , m_avatar(new AccountAvatarView(std::nullopt, QStringLiteral("A"), 24))
    , m_devices(KavoriButton::icon(QStringLiteral("laptopcomputer.and.iphone"), 28, 13))
{
    auto* pill = new AccountPill(this, m_avatar);
    m_account = pill;
    m_devices->setParent(this);
    plainText::setToolTip(m_devices, tr("Signed-in devices"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(6);
    row->addWidget(m_account, 1);
    row->addSpacing(2);
    row->addWidget(m_devices);
    connect(m_account, &QAbstractButton::clicked, this, &AccountFooter::accountClicked);
    connect(m_devices, &QAbstractButton::clicked, this, &AccountFooter::devicesClicked);
    connect(&session, &AccountSession::userChanged, this, &AccountFooter::refresh);
    connect(&session, &AccountSession::planLabelChanged, this, &AccountFooter::refresh);
    connect(&session, &AccountSession::syncStateChanged, this, &AccountFooter::refresh);
    connect(&session, &AccountSession::streamConnectedChanged, this, &AccountFooter::refresh);
    // Fills the pill right away instead of waiting for a first signal; it needs m_account, so it
    // comes after the pill is set.
    refresh();
}

void AccountFooter::setMenuOpen(bool open)
{
    static_cast<AccountPill*>(m_account)->setMenuOpen(open);
}

QString AccountFooter::firstNameText() const
{
    return firstName(m_session.user());
}

QString AccountFooter::planText() const
{
    return m_session.planLabel();
}

void AccountFooter::refresh()
{
    const auto& user = m_session.user();
    // The avatar and the tooltip are updated before the early return below, because the picture or
    // the sync state can change while both texts stay the same.
    m_avatar->setImageString(user ? user->image : std::nullopt);
    m_avatar->setInitial(initial(user));
    const QString tip = plainText::forToolTip(fullSyncTooltip(m_session.syncState(), m_session.streamConnected()));
    if (tip != m_account->toolTip())
        m_account->setToolTip(tip);
    // The pill shows the first name and the plan: a sync pass that leaves both as they were
    // costs no relayout and no repaint of the sidebar behind it.
    const QString shown = firstNameText() + QLatin1Char('\n') + planText();
    // The line break keeps the two parts apart: without it, "Ann" with "aPro" would equal "Anna"
    // with "Pro".
    if (shown == m_shownText)
        return;
    m_shownText = shown;
    m_account->setAccessibleName(firstNameText());
    // The size hint is computed from both texts, so the layout has to ask for it again.
    m_account->updateGeometry();
    m_account->update();
}

QString AccountFooter::fullName(const std::optional<CloudUser>& user)
{
    if (!user || !user->name)
        return {};
    return user->name->trimmed();
}

QString AccountFooter::firstName(const std::optional<CloudUser>& user)
{
    // Repeated spaces yield no empty pieces: "Ada   Lovelace" gives "Ada". A missing or blank name
    // leaves no pieces and falls back to the translated "Account".
    const QStringList pieces = fullName(user).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? tr("Account") : pieces.first();
}

QString AccountFooter::initial(const std::optional<CloudUser>& user)
{
    const QString first = firstName(user);
    if (first.isEmpty())
        return {};
    // One user-perceived character, so an accented or surrogate letter stays whole.
    const int length = (first.size() > 1 && first.at(0).isHighSurrogate()) ? 2 : 1;
    return first.left(length).toUpper();
}

QString AccountFooter::email(const std::optional<CloudUser>& user)
{
    if (!user || !user->email)
        return {};
    return user->email->trimmed();
}

QString AccountFooter::hoursAndMinutes(const QTime& time, const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Seconds go with the separator before them ("HH:mm:ss" → "HH:mm", "h.mm.ss" → "h.mm").
    static const QRegularExpression seconds(QStringLiteral("[^A-Za-z']?s+"));
    // For "h:mm:ss AP" this removes ":ss" and leaves "h:mm AP". Trimming clears any space left at
    // an end.
    format.remove(seconds);
    return locale.toString(time, format.trimmed());
}

QString AccountFooter::fullSyncTooltip(const SyncState& state, bool streamConnected)
{
    // The checks run in order: synced, offline, syncing, and signed out as what remains. The time
    // is converted to the local zone, and an offline message is returned exactly as the state
    // holds it.
    if (const Instant* at = state.syncedAt()) {
        const QString time = hoursAndMinutes(at->toDateTime().toLocalTime().time());
        if (streamConnected)
            return tr("Synced with Kavori Cloud (live stream active, last updated %1)").arg(time);
        return tr("Synced with Kavori Cloud (last updated %1)").arg(time);
    }
    if (const QString* message = state.offlineMessage())
        return *message;
    if (state.isSyncing())
        return tr("Syncing with Kavori Cloud…");
    return tr("Signed out");
}

QColor AccountFooter::syncDotColor(const SyncState& state, ColorScheme scheme, KavoriAccent accent)
{
    // Offline and signed out share the soft ink colour; only synced and syncing have their own.
    if (state.isSynced())
        return scheme == ColorScheme::dark ? QColor(159, 202, 165) : QColor(66, 102, 73);
    if (state.isSyncing())
        return accent::color(accent, scheme);
    return kavoriInkSoft(scheme);
}

void AccountFooter::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The devices tooltip is set outside refresh, so a language change must translate it again
    // here. refresh then rebuilds the account tooltip and the fallback name.
    plainText::setToolTip(m_devices, tr("Signed-in devices"));
    refresh();
}

} // namespace kavori
