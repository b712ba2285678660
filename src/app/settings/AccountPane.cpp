#include "AccountPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "account/AccountSession.h"
#include "cloud/CloudAPI.h"
#include "ui/AccountAvatarView.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriIcons.h"

#include <QDataStream>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

std::optional<QByteArray> AccountPane::drawnFrom() const
{
    const SettingsState& st = state();
    const AccountSession& session = st.session();
    const std::optional<CloudUser>& user = session.user();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << bool(user);
    if (user)
        out << user->name.value_or(QString()) << bool(user->name) << user->image.value_or(QString())
            << bool(user->image) << user->email.value_or(QString());
    // The session's busy flag shows only on the Save button of a changed name.
    out << st.draftName << st.nameChanged() << (st.nameChanged() && session.isBusy())
        << st.nameSaveStatus.value_or(QString()) << bool(st.nameSaveStatus) << st.copiedEmail << session.planLabel()
        << st.loadingDevices << st.revokingDeviceID.value_or(QString()) << bool(st.revokingDeviceID)
        << st.deviceStatusMessage.value_or(QString()) << bool(st.deviceStatusMessage);
    const std::vector<AccountDevice>& list = session.devices();
    out << quint32(list.size());
    for (const AccountDevice& d : list)
        out << d.id << d.label << d.current << settingsRules::formatDeviceDate(d.lastSeenAt);
    return bytes;
}

void AccountPane::build(QVBoxLayout* column)
{
    SettingsState& st = state();
    AccountSession& session = st.session();
    const ColorScheme s = scheme();
    const std::optional<CloudUser>& user = session.user();
    const QColor accentColor = accent::color(accent(), s);

    QVBoxLayout* profile = group(column);
    profile->addWidget(sectionHeading(tr("Profile")));
    const QString initial = settingsRules::avatarInitial(user ? user->name : std::nullopt);
    const std::optional<QString> image = user ? user->image : std::nullopt;
    if (!m_avatar)
        m_avatar = new AccountAvatarView(image, initial, 36);
    m_avatar->setImageString(image);
    m_avatar->setInitial(initial);
    profile->addWidget(settingsRow(tr("Profile photo"), tr("Synced from your Kavori account"), m_avatar));
    profile->addWidget(rowDivider());

    QLineEdit* name = persistentField(QStringLiteral("name"));
    name->setPlaceholderText(tr("Your name"));
    name->setAccessibleName(tr("Display name"));
    styleField(name, 13, false, 190);
    if (name->text() != st.draftName)
        name->setText(st.draftName);
    name->disconnect(this);
    connect(name, &QLineEdit::textEdited, this, [this](const QString& t) { state().setDraftName(t); });
    connect(name, &QLineEdit::returnPressed, this, [this] { state().saveProfileName(); });
    auto* nameControls = new QHBoxLayout;
    nameControls->setSpacing(8);
    nameControls->addWidget(name);
    if (st.nameChanged()) {
        auto* save = KavoriButton::primary(session.isBusy() ? tr("Saving…") : tr("Save"), accent(), true);
        save->setEnabled(!session.isBusy());
        connect(save, &QAbstractButton::clicked, this, [this] { state().saveProfileName(); });
        nameControls->addWidget(save);
    }
    profile->addWidget(settingsRow(tr("Display name"), QString(), nameControls));
    if (st.nameSaveStatus) {
        QLabel* status = text(*st.nameSaveStatus, 11.5, QFont::Normal, kavoriInkSoft(s));
        status->setWordWrap(true);
        status->setContentsMargins(0, 0, 0, 8);
        profile->addWidget(status);
    }
    profile->addWidget(rowDivider());

    const QString email = user ? user->email.value_or(QString()) : QString();
    auto* emailControls = new QHBoxLayout;
    emailControls->setSpacing(8);
    QLabel* emailText = text(email.isEmpty() ? QStringLiteral("—") : email, 13, QFont::Normal, kavoriInkSoft(s));
    emailText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    emailControls->addWidget(emailText);
    if (!email.isEmpty()) {
        auto* copy
            = KavoriButton::icon(st.copiedEmail ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), 24, 11.5);
        copy->setToolTip(tr("Copy email"));
        copy->setAccessibleName(tr("Copy email"));
        connect(copy, &QAbstractButton::clicked, this, [this] { state().copyEmail(); });
        emailControls->addWidget(copy);
    }
    profile->addWidget(settingsRow(tr("Email"), QString(), emailControls));
    profile->addWidget(rowDivider());

    const bool free = session.planLabel() == QLatin1String("Free");
    auto* planControls = new QHBoxLayout;
    planControls->setSpacing(10);
    planControls->addWidget(capsule(session.planLabel(), 12, free ? kavoriInkSoft(s) : accentColor,
        free ? kavoriContainerHigh(s) : withOpacity(accentColor, 0.14), 10, 4));
    auto* manage = KavoriButton::secondary(tr("Manage"), true);
    const QUrl premium = session.api().origin().resolved(QUrl(QStringLiteral("/premium")));
    connect(manage, &QAbstractButton::clicked, this, [premium] {
        if (premium.isValid())
            QDesktopServices::openUrl(premium);
    });
    planControls->addWidget(manage);
    profile->addWidget(settingsRow(tr("Plan"),
        free ? tr("Unlimited tasks, timer, and 3 notebooks") : tr("Unlimited notebooks, calendar sync, and extras"),
        planControls));

    // Devices.
    QVBoxLayout* devices = group(column, 10);
    auto* header = new QHBoxLayout;
    header->addWidget(text(tr("Where you’re logged in"), 13.5, QFont::DemiBold, kavoriInk(s)));
    header->addStretch(1);
    const std::vector<AccountDevice>& list = session.devices();
    if (std::any_of(list.begin(), list.end(), [](const AccountDevice& d) { return !d.current; })) {
        auto* all = KavoriButton::secondary(tr("Log out of all devices"), true);
        connect(all, &QAbstractButton::clicked, this, [this] { state().askRevokeAll(); });
        header->addWidget(all);
    }
    devices->addLayout(header);
    if (st.loadingDevices && list.empty()) {
        devices->addWidget(loadingRow(tr("Loading signed-in devices…"), 10));
    } else if (list.empty()) {
        devices->addWidget(text(tr("No active device sessions returned."), 12.5, QFont::Normal, kavoriInkSoft(s)));
    } else {
        auto* table = new QVBoxLayout;
        table->setSpacing(0);
        // The date column lines up in every row: a spacer takes no layout spacing beside it,
        // so the one standing in for the Revoke button also takes the gap before that button.
        constexpr int gap = 10;
        constexpr int actionWidth = 64;
        auto* head = new QHBoxLayout;
        head->setContentsMargins(0, 6, 0, 6);
        head->setSpacing(gap);
        const QColor headInk = withOpacity(kavoriInkSoft(s), 0.8);
        head->addWidget(text(tr("Device"), 11.5, QFont::Medium, headInk), 1);
        QLabel* last = text(tr("Last active"), 11.5, QFont::Medium, headInk);
        last->setFixedWidth(120);
        head->addWidget(last);
        head->addSpacing(gap + actionWidth);
        table->addLayout(head);
        table->addWidget(rowDivider());
        for (const AccountDevice& d : list) {
            auto* row = new QHBoxLayout;
            row->setContentsMargins(0, 9, 0, 9);
            row->setSpacing(gap);
            auto* nameCell = new QHBoxLayout;
            nameCell->setSpacing(7);
            nameCell->addWidget(text(d.label, 12.5, d.current ? QFont::Medium : QFont::Normal, kavoriInk(s)));
            if (d.current)
                nameCell->addWidget(capsule(tr("Current"), 10.5, accentColor, withOpacity(accentColor, 0.14), 7, 2));
            nameCell->addStretch(1);
            row->addLayout(nameCell, 1);
            QLabel* seen = text(settingsRules::formatDeviceDate(d.lastSeenAt), 12, QFont::Normal, kavoriInkSoft(s));
            seen->setFixedWidth(120);
            row->addWidget(seen);
            if (d.current) {
                row->addSpacing(gap + actionWidth);
            } else {
                auto* revoke
                    = KavoriButton::quiet(st.revokingDeviceID == d.id ? QStringLiteral("…") : tr("Revoke"), 12);
                revoke->setFixedWidth(actionWidth);
                revoke->setEnabled(!st.revokingDeviceID);
                const QString id = d.id;
                connect(revoke, &QAbstractButton::clicked, this, [this, id] { state().revokeDevice(id); });
                row->addWidget(revoke);
            }
            table->addLayout(row);
            if (d.id != list.back().id)
                table->addWidget(rowDivider());
        }
        devices->addLayout(table);
    }
    if (st.deviceStatusMessage)
        devices->addWidget(text(*st.deviceStatusMessage, 11.5, QFont::Normal, kavoriInkSoft(s)));

    QVBoxLayout* out = group(column);
    out->addWidget(rowDivider());
    auto* logOut = KavoriButton::secondary(tr("Log out"), true);
    connect(logOut, &QAbstractButton::clicked, this, [this] { state().logOut(); });
    out->addWidget(settingsRow(tr("Sign out"), tr("Clear your saved session on this computer"), logOut));
}

} // namespace kavori
