#include "NotificationsPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "SettingsStepper.h"
#include "SettingsSwitch.h"
#include "account/AccountSession.h"
#include "ui/KavoriButton.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

class Dot final : public QWidget {
public:
    explicit Dot(QColor color)
        : m_color(color)
    {
        setFixedSize(6, 11);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(QRectF(0, 5, 6, 6));
    }

private:
    QColor m_color;
};

} // namespace

void NotificationsPane::build(QVBoxLayout* column)
{
    const WorkspaceSnapshot& data = state().workspace().data();
    const ColorScheme s = scheme();

    QVBoxLayout* focus = group(column);
    focus->addWidget(sectionHeading(tr("Focus notifications")));
    // The desktop shows banners without asking; the button sends a test banner instead of a request.
    auto* allow = KavoriButton::secondary(tr("Allow notifications"), true);
    allow->setEnabled(bool(state().services().sendTestNotification) && !state().sendingTestNotification);
    allow->setBusy(state().sendingTestNotification);
    allow->setToolTip(tr("Sends a test notification; your desktop’s settings decide which banners show."));
    connect(allow, &QAbstractButton::clicked, this, [this] { state().sendTestNotification(); });
    QString subtitle = tr("Allow banners when a focus round or break finishes");
    if (state().testNotificationShown)
        subtitle = *state().testNotificationShown
            ? tr("Your desktop showed the test notification.")
            : tr("Your desktop didn’t show the test notification. Check that notifications for Kavori are on in "
                 "your desktop’s settings.");
    focus->addWidget(settingsRow(tr("Desktop notifications"), subtitle, allow));
    focus->addWidget(rowDivider());
    const bool on = data.eveningNoteEnabled.value_or(false);
    auto* toggle = new SettingsSwitch(accent());
    toggle->setAccessibleName(tr("Evening note reminder"));
    toggle->setChecked(on);
    connect(toggle, &QAbstractButton::clicked, this, [this](bool v) { state().setEveningNoteEnabled(v); });
    focus->addWidget(settingsRow(tr("Evening note reminder"),
        tr("Daily reminder to wrap up the day and leave a quick note for tomorrow"), toggle));
    if (on) {
        focus->addWidget(rowDivider());
        const int hour = settingsRules::shownReminderHour(data.eveningNoteHour);
        auto* stepper = new SettingsStepper(17, 23, 1);
        stepper->setAccessibleName(tr("Reminder time"));
        stepper->setValue(hour, QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
        connect(stepper, &SettingsStepper::stepRequested, this, [this](int h) { state().setEveningNoteHour(h); });
        focus->addWidget(settingsRow(tr("Reminder time"), tr("Scheduled every day between 17:00 and 23:00"), stepper));
    }

    QVBoxLayout* inbox = group(column, 10);
    auto* header = new QHBoxLayout;
    header->addWidget(text(tr("Account inbox"), 13.5, QFont::DemiBold, kavoriInk(s)));
    header->addStretch(1);
    if (state().unreadNotificationCount() >= 1) {
        auto* markRead = KavoriButton::secondary(tr("Mark all read"), true);
        connect(markRead, &QAbstractButton::clicked, this, [this] { state().markAllNotificationsRead(); });
        header->addWidget(markRead);
    }
    inbox->addLayout(header);
    const std::vector<AccountNotification>& list = state().session().notifications();
    if (state().loadingNotifications && list.empty()) {
        inbox->addWidget(loadingRow(tr("Loading notifications…"), 10));
    } else if (!list.empty()) {
        auto* rows = new QVBoxLayout;
        rows->setSpacing(0);
        const size_t shown = std::min<size_t>(list.size(), 12);
        for (size_t i = 0; i < shown; ++i) {
            const AccountNotification& n = list[i];
            auto* row = new QHBoxLayout;
            row->setContentsMargins(0, 10, 0, 10);
            row->setSpacing(10);
            row->addWidget(new Dot(n.unread ? accent::color(accent(), s) : QColor(Qt::transparent)), 0, Qt::AlignTop);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            texts->addWidget(text(n.title, 13, n.unread ? QFont::DemiBold : QFont::Normal, kavoriInk(s)));
            if (!n.message.isEmpty()) {
                QLabel* message = text(n.message, 12, QFont::Normal, kavoriInkSoft(s));
                message->setWordWrap(true);
                texts->addWidget(message);
            }
            row->addLayout(texts, 1);
            rows->addLayout(row);
            if (i + 1 < shown && list[i].id != list[shown - 1].id)
                rows->addWidget(rowDivider());
        }
        inbox->addLayout(rows);
    } else {
        QLabel* empty = text(
            tr("You’re all caught up — no account notifications right now."), 12.5, QFont::Normal, kavoriInkSoft(s));
        empty->setContentsMargins(0, 8, 0, 8);
        inbox->addWidget(empty);
    }
}

} // namespace kavori
