/*
 * Shows the desktop notification test, the evening reminder with its hour, and a capped list of
 * account notifications. build() creates the fixed controls, whose handlers only call
 * SettingsState, and leaves an empty layout for the inbox. refresh() then derives every visible
 * text, flag and row from that state, and calls noteChange() where it finds a difference itself.
 * Inbox rows come from inboxRow(), which makes them on demand and keeps them in m_inbox for reuse,
 * so a shorter list hides rows instead of deleting them. build() must come before refresh().
 */
#include "NotificationsPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "SettingsStepper.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriSwitch.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/kit/Digits.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The unread mark before a notification's title, drawn in the pane's accent when unread.
class Dot final : public QWidget {
public:
    // Takes a function instead of a colour, so each paint looks the colour up for the scheme in
    // force at that moment.
    explicit Dot(std::function<QColor(ColorScheme)> color)
        : m_color(std::move(color))
    {
        // The widget is taller than the mark: the circle covers y 5 to 11 of the 11 pixels, which
        // lowers it beside the title while the widget itself is aligned to the top of the row.
        setFixedSize(6, 11);
    }

    // True when that changed.
    bool setUnread(bool unread)
    {
        if (m_unread == unread)
            return false;
        m_unread = unread;
        update();
        return true;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A read notification paints nothing but the widget keeps its size, so titles stay aligned
        // whether or not the mark shows.
        if (!m_unread)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color(Appearance::shared().scheme()));
        p.drawEllipse(QRectF(0, 5, 6, 6));
    }

private:
    std::function<QColor(ColorScheme)> m_color;
    bool m_unread = false;
};

// At most this many notifications show.
constexpr size_t shownNotifications = 12;

} // namespace

void NotificationsPane::build(QVBoxLayout* column)
{
    QVBoxLayout* focus = group(column);
    focus->addWidget(sectionHeading(tr("Focus notifications")));
    // The desktop shows banners without asking; the button sends a test banner instead of a request.
    m_allow = KavoriButton::secondary(tr("Allow notifications"), true);
    m_allow->setToolTip(tr("Sends a test notification; your desktop’s settings decide which banners show."));
    connect(m_allow, &QAbstractButton::clicked, this, [this] { state().sendTestNotification(); });
    focus->addWidget(settingsRow(tr("Desktop notifications"), QString(), m_allow, &m_allowSubtitle));
    focus->addWidget(rowDivider());

    m_evening = new KavoriSwitch(accent());
    m_evening->setAccessibleName(tr("Evening note reminder"));
    // clicked, unlike toggled, is not emitted by setChecked(), so a handler on it answers the user
    // and not a programmatic update.
    connect(m_evening, &QAbstractButton::clicked, this, [this](bool v) { state().setEveningNoteEnabled(v); });
    focus->addWidget(settingsRow(tr("Evening note reminder"),
        tr("Daily reminder to wrap up the day and leave a quick note for tomorrow"), m_evening));
    m_hourDivider = rowDivider();
    focus->addWidget(m_hourDivider);
    // The limits match the 17:00 to 23:00 named in the row's subtitle; change both together.
    m_hour = new SettingsStepper(17, 23, 1);
    m_hour->setAccessibleName(tr("Reminder time"));
    connect(m_hour, &SettingsStepper::stepRequested, this, [this](int h) { state().setEveningNoteHour(h); });
    m_hourRow = settingsRow(tr("Reminder time"), tr("Scheduled every day between 17:00 and 23:00"), m_hour);
    focus->addWidget(m_hourRow);
    // Made once with its full text; refresh() only shows or hides it, following
    // eveningNoteRefused.
    m_eveningRefused = text(tr("The reminder could not be changed, so the earlier one stays. Check that your disk has "
                               "free space, then try again."),
        11.5, QFont::Normal, [](ColorScheme s) { return accent::color(KavoriAccent::pomodoro, s); });
    m_eveningRefused->setWordWrap(true);
    focus->addWidget(m_eveningRefused);

    QVBoxLayout* inbox = group(column, 10);
    auto* header = new QHBoxLayout;
    header->addWidget(text(tr("Account inbox"), 13.5, QFont::DemiBold, ink()));
    header->addStretch(1);
    m_markRead = KavoriButton::secondary(tr("Mark all read"), true);
    connect(m_markRead, &QAbstractButton::clicked, this, [this] { state().markAllNotificationsRead(); });
    header->addWidget(m_markRead);
    inbox->addLayout(header);
    m_loading = loadingRow(tr("Loading notifications…"), 10);
    inbox->addWidget(m_loading);
    m_inboxRows = new QVBoxLayout;
    m_inboxRows->setSpacing(0);
    inbox->addLayout(m_inboxRows);
    m_empty = text(tr("You’re all caught up — no account notifications right now."), 12.5, QFont::Normal, inkSoft());
    m_empty->setContentsMargins(0, 8, 0, 8);
    inbox->addWidget(m_empty);

    whenRestyled(this, [this] { m_evening->setAccent(accent()); });
}

// Grows the pool until index exists, adding divider and row to the layout in step with m_inbox, so
// position in the vector equals position on screen. With 2 rows made, index 2 adds one and index 1
// adds none. The reference points into the vector, so a later call that adds a row can invalidate
// it; fetch it again for each index.
NotificationsPane::InboxRow& NotificationsPane::inboxRow(size_t index)
{
    while (m_inbox.size() <= index) {
        InboxRow r;
        r.divider = rowDivider();
        m_inboxRows->addWidget(r.divider);
        r.row = new QWidget;
        auto* line = new QHBoxLayout(r.row);
        line->setContentsMargins(0, 10, 0, 10);
        line->setSpacing(10);
        r.dot = new Dot(paneAccent());
        line->addWidget(r.dot, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        r.title = text(QString(), 13, QFont::Normal, ink());
        texts->addWidget(r.title);
        r.message = text(QString(), 12, QFont::Normal, inkSoft());
        r.message->setWordWrap(true);
        texts->addWidget(r.message);
        line->addLayout(texts, 1);
        m_inboxRows->addWidget(r.row);
        m_inbox.push_back(r);
        noteChange();
    }
    return m_inbox[index];
}

void NotificationsPane::refresh()
{
    SettingsState& st = state();
    const WorkspaceSnapshot& data = st.workspace().data();
    // The button needs both a service function to call and no test still under way, so a second
    // test cannot be started from it while the first is pending.
    setEnabled(m_allow, bool(st.services().sendTestNotification) && !st.sendingTestNotification);
    if (m_allow->isBusy() != st.sendingTestNotification) {
        m_allow->setBusy(st.sendingTestNotification);
        noteChange();
    }
    QString subtitle = tr("Allow banners when a focus round or break finishes");
    // Two questions in one value: whether there is an answer at all, then whether the banner was
    // shown. Without an answer the general subtitle stays.
    if (st.testNotificationShown)
        subtitle = *st.testNotificationShown
            ? tr("Your desktop showed the test notification.")
            : tr("Your desktop didn’t show the test notification. Check that notifications for Kavori are on in "
                 "your desktop’s settings.");
    setText(m_allowSubtitle, subtitle);

    const bool on = data.eveningNoteEnabled.value_or(false);
    setChecked(m_evening, on);
    setShown(m_hourDivider, on);
    setShown(m_hourRow, on);
    setShown(m_eveningRefused, st.eveningNoteRefused);
    const int hour = settingsRules::shownReminderHour(data.eveningNoteHour);
    // In the language's digits, as the subtitle beside it ("٢٠:٠٠"); written again after a switch.
    const QString hourText = text::shownHour(hour);
    // The text is compared as well as the number, since a language switch can change the digits
    // while the hour stays, say, 20.
    if (m_hour->value() != hour || m_hour->text() != hourText) {
        m_hour->setValue(hour, hourText);
        noteChange();
    }

    setShown(m_markRead, st.unreadNotificationCount() >= 1);
    const std::vector<AccountNotification>& list = st.session().notifications();
    // The loading row is for an empty list only. Loading again with notifications already present
    // leaves them on screen.
    const bool loading = st.loadingNotifications && list.empty();
    setShown(m_loading, loading);
    setShown(m_empty, !loading && list.empty());
    // A list of 20 shows its first 12 and a list of 3 shows all 3; the order is taken from the
    // session as it is.
    const size_t shown = loading ? 0 : std::min(list.size(), shownNotifications);
    for (size_t i = 0; i < shown; ++i) {
        const AccountNotification& n = list[i];
        InboxRow& r = inboxRow(i);
        // Dividers sit above their row, so the first row goes without one.
        setShown(r.divider, i > 0);
        setShown(r.row, true);
        // The cast holds because inboxRow() is where rows are made, and it puts a Dot in this
        // member.
        if (static_cast<Dot*>(r.dot)->setUnread(n.unread))
            noteChange();
        setText(r.title, n.title);
        // A reused row may still have the weight of the notification it showed before, so the font
        // is worked out again for each one and set only if it differs.
        const QFont titleFont = KavoriFont::ui(13, n.unread ? QFont::DemiBold : QFont::Normal);
        if (r.title->font() != titleFont) {
            r.title->setFont(titleFont);
            noteChange();
        }
        setShown(r.message, !n.message.isEmpty());
        setText(r.message, n.message);
    }
    // Rows left from a longer list: with 5 made and 2 shown, rows 2, 3 and 4 are hidden together
    // with their dividers.
    for (size_t i = shown; i < m_inbox.size(); ++i) {
        setShown(m_inbox[i].divider, false);
        setShown(m_inbox[i].row, false);
    }
}

} // namespace kavori
