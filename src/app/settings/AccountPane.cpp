/*
 * Lays out the account settings and keeps them in step with the settings state and its account
 * session. build() creates the widgets once and wires their signals to calls on the state, while
 * refresh() reads the state back and updates texts, visibility and enabled flags. The device rows
 * are the exception: deviceRow() adds them when refresh() first needs them, and they are then
 * reused for whichever device stands at that position. Changes made directly on a widget, outside
 * the set helpers, are reported with noteChange().
 */
#include "AccountPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "app/ui/AccountAvatarView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/ServicePage.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

namespace {

// The date column lines up in every row: a spacer takes no layout spacing beside it, so the one
// standing in for the Revoke button also takes the gap before that button.
constexpr int deviceGap = 10;
// Width of the Revoke button and of the empty widget that stands in for it. The table's header
// reserves the same width, so all three change together.
constexpr int actionWidth = 64;

// The label is compared with the literal "Free", untranslated, so any other label counts as a paid
// plan. The badge's colours and the plan's subtitle both depend on this.
bool freePlan(const AccountSession& session)
{
    return session.planLabel() == QLatin1String("Free");
}

} // namespace

// Runs before refresh(), which uses the widgets created here without checking them. Texts that
// depend on the account start out empty and are filled in there.
void AccountPane::build(QVBoxLayout* column)
{
    QVBoxLayout* profile = group(column);
    profile->addWidget(sectionHeading(tr("Profile")));
    m_avatar = new AccountAvatarView(std::nullopt, QString(), 36);
    profile->addWidget(settingsRow(tr("Profile photo"), tr("Synced from your Kavori account"), m_avatar));
    profile->addWidget(rowDivider());

    m_name = field(13, false, 190);
    m_name->setPlaceholderText(tr("Your name"));
    m_name->setAccessibleName(tr("Display name"));
    // textEdited is emitted for the user's typing but not for setText(), so a refresh that fills
    // the field is not taken for a new draft.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) { state().setDraftName(t); });
    connect(m_name, &QLineEdit::returnPressed, this, [this] { state().saveProfileName(); });
    auto* nameControls = new QHBoxLayout;
    nameControls->setSpacing(8);
    nameControls->addWidget(m_name);
    m_save = KavoriButton::primary(tr("Save"), accent(), true);
    connect(m_save, &QAbstractButton::clicked, this, [this] { state().saveProfileName(); });
    nameControls->addWidget(m_save);
    profile->addWidget(settingsRow(tr("Display name"), QString(), nameControls));
    m_nameStatus = text(QString(), 11.5, QFont::Normal, inkSoft());
    m_nameStatus->setWordWrap(true);
    m_nameStatus->setContentsMargins(0, 0, 0, 8);
    // Its line is kept while it is empty: "Saved." coming and going would otherwise move every row
    // below it, and where the pane just fits, bring up the scroll bar for two seconds, narrowing
    // the pane under the name field.
    m_nameStatus->setMinimumHeight(QFontMetrics(m_nameStatus->font()).lineSpacing() + 8);
    // A minimum height alone is not enough, because a layout gives no room to a hidden widget
    // unless its size policy retains its size. refresh() does hide this label when there is no
    // status.
    QSizePolicy keepsRoom = m_nameStatus->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    m_nameStatus->setSizePolicy(keepsRoom);
    profile->addWidget(m_nameStatus);
    profile->addWidget(rowDivider());

    auto* emailControls = new QHBoxLayout;
    emailControls->setSpacing(8);
    m_email = text(QString(), 13, QFont::Normal, inkSoft());
    m_email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    emailControls->addWidget(m_email);
    m_copyEmail = KavoriButton::icon(QStringLiteral("doc.on.doc"), 24, 11.5);
    m_copyEmail->setToolTip(tr("Copy email"));
    m_copyEmail->setAccessibleName(tr("Copy email"));
    connect(m_copyEmail, &QAbstractButton::clicked, this, [this] { state().copyEmail(); });
    emailControls->addWidget(m_copyEmail);
    profile->addWidget(settingsRow(tr("Email"), QString(), emailControls));
    profile->addWidget(rowDivider());

    auto* planControls = new QHBoxLayout;
    planControls->setSpacing(10);
    // A free plan's badge is soft; a paid one wears the accent.
    m_plan = capsule(
        QString(), 12,
        [this](ColorScheme s) { return freePlan(state().session()) ? kavoriInkSoft(s) : paneAccent()(s); },
        [this](ColorScheme s) {
            return freePlan(state().session()) ? kavoriContainerHigh(s) : withOpacity(paneAccent()(s), 0.14);
        },
        10, 4);
    planControls->addWidget(m_plan);
    auto* manage = KavoriButton::secondary(tr("Manage"), true);
    connect(manage, &QAbstractButton::clicked, this, [this] {
        // The address is built at the click, from the origin the session's API has at that moment.
        // An invalid one opens nothing.
        const QUrl premium = servicePageURL(state().session().api().origin(), ServicePage::plans);
        if (premium.isValid())
            QDesktopServices::openUrl(premium);
    });
    planControls->addWidget(manage);
    // The subtitle label is handed back through the last argument, since its text changes with the
    // plan in refresh().
    profile->addWidget(settingsRow(tr("Plan"), QString(), planControls, &m_planSubtitle));

    // Devices.
    QVBoxLayout* devices = group(column, 10);
    auto* header = new QHBoxLayout;
    header->addWidget(text(tr("Where you’re logged in"), 13.5, QFont::DemiBold, ink()));
    header->addStretch(1);
    m_revokeAll = KavoriButton::secondary(tr("Log out of all devices"), true);
    connect(m_revokeAll, &QAbstractButton::clicked, this, [this] { state().askRevokeAll(); });
    header->addWidget(m_revokeAll);
    devices->addLayout(header);
    m_devicesLoading = loadingRow(tr("Loading signed-in devices…"), 10);
    devices->addWidget(m_devicesLoading);
    m_noDevices = text(tr("No active device sessions returned."), 12.5, QFont::Normal, inkSoft());
    devices->addWidget(m_noDevices);

    m_devicesTable = new QWidget;
    auto* table = new QVBoxLayout(m_devicesTable);
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 6, 0, 6);
    head->setSpacing(deviceGap);
    const Tone headInk = [](ColorScheme s) { return withOpacity(kavoriInkSoft(s), 0.8); };
    head->addWidget(text(tr("Device"), 11.5, QFont::Medium, headInk), 1);
    QLabel* last = text(tr("Last active"), 11.5, QFont::Medium, headInk);
    last->setFixedWidth(120);
    head->addWidget(last);
    // Stands in for the action column: 10 + 64 = 74, the gap and the button's width in the rows
    // below.
    head->addSpacing(deviceGap + actionWidth);
    table->addLayout(head);
    table->addWidget(rowDivider());
    // Starts empty; deviceRow() appends a divider and a row for each position.
    m_deviceRows = new QVBoxLayout;
    m_deviceRows->setSpacing(0);
    table->addLayout(m_deviceRows);
    devices->addWidget(m_devicesTable);
    m_deviceStatus = text(QString(), 11.5, QFont::Normal, inkSoft());
    devices->addWidget(m_deviceStatus);

    QVBoxLayout* out = group(column);
    out->addWidget(rowDivider());
    auto* logOut = KavoriButton::secondary(tr("Log out"), true);
    connect(logOut, &QAbstractButton::clicked, this, [this] { state().logOut(window()); });
    out->addWidget(settingsRow(tr("Sign out"), tr("Clear your saved session on this computer"), logOut));

    // The Save button takes a newly chosen accent.
    whenRestyled(this, [this] { m_save->setAccent(accent()); });
}

// Returns the row at this position, first creating every row up to it. With two rows present,
// asking for index 3 adds rows 2 and 3. Rows are not removed again, so their number is that of the
// longest list shown so far. refresh() finishes with one reference before asking for the next row,
// which matters because an append may move the entries.
AccountPane::DeviceRow& AccountPane::deviceRow(size_t index)
{
    while (m_devices.size() <= index) {
        DeviceRow r;
        r.divider = rowDivider();
        m_deviceRows->addWidget(r.divider);
        r.row = new QWidget;
        auto* line = new QHBoxLayout(r.row);
        line->setContentsMargins(0, 9, 0, 9);
        line->setSpacing(deviceGap);
        auto* nameCell = new QHBoxLayout;
        nameCell->setSpacing(7);
        r.name = text(QString(), 12.5, QFont::Normal, ink());
        nameCell->addWidget(r.name);
        r.current = capsule(
            tr("Current"), 10.5, paneAccent(), [this](ColorScheme s) { return withOpacity(paneAccent()(s), 0.14); }, 7,
            2);
        nameCell->addWidget(r.current);
        nameCell->addStretch(1);
        line->addLayout(nameCell, 1);
        r.seen = text(QString(), 12, QFont::Normal, inkSoft());
        r.seen->setFixedWidth(120);
        line->addWidget(r.seen);
        // An empty widget as wide as the button. refresh() shows one or the other, so the date
        // column stays in line between the current device and the rest.
        r.revokeRoom = new QWidget;
        r.revokeRoom->setFixedWidth(actionWidth);
        line->addWidget(r.revokeRoom);
        r.revoke = KavoriButton::quiet(tr("Revoke"), 12);
        r.revoke->setFixedWidth(actionWidth);
        // The handler keeps the position rather than an id, because refresh() may give this row to
        // another device later. The id is looked up at the click and so belongs to the device the
        // row shows then.
        const size_t at = m_devices.size();
        connect(r.revoke, &QAbstractButton::clicked, this, [this, at] {
            if (at < m_devices.size())
                state().revokeDevice(m_devices[at].id);
        });
        line->addWidget(r.revoke);
        m_deviceRows->addWidget(r.row);
        m_devices.push_back(r);
        noteChange();
    }
    return m_devices[index];
}

// Brings every widget in line with the state and can be called repeatedly. With no user, the
// avatar gets no name or image, the email reads as a dash and the copy button is hidden.
void AccountPane::refresh()
{
    SettingsState& st = state();
    AccountSession& session = st.session();
    const std::optional<CloudUser>& user = session.user();

    const QString initial = settingsRules::avatarInitial(user ? user->name : std::nullopt);
    const std::optional<QString> image = user ? user->image : std::nullopt;
    // The comparison has to come before the two setters, which would make the old and new values
    // equal.
    if (m_avatar->initial() != initial || m_avatar->imageString() != image)
        noteChange();
    m_avatar->setImageString(image);
    m_avatar->setInitial(initial);

    setFieldText(m_name, st.draftName);
    // Save appears only while the draft name differs, and is disabled while the session is busy.
    setShown(m_save, st.nameChanged());
    setText(m_save, session.isBusy() ? tr("Saving…") : tr("Save"));
    setEnabled(m_save, !session.isBusy());
    setShown(m_nameStatus, st.nameSaved || st.nameSaveStatus);
    setText(m_nameStatus, st.nameSaveText());

    const QString email = user ? user->email.value_or(QString()) : QString();
    setText(m_email, email.isEmpty() ? QStringLiteral("—") : email);
    setShown(m_copyEmail, !email.isEmpty());
    const QString copySymbol = st.copiedEmail ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
    // The symbol last set is remembered in a dynamic property, so the icon is replaced only when
    // it changes. The property is unset on the first refresh and reads as an empty string, so the
    // icon is set once then too.
    if (m_copyEmail->property("symbol").toString() != copySymbol) {
        m_copyEmail->setSymbol(copySymbol, 11.5);
        m_copyEmail->setProperty("symbol", copySymbol);
        noteChange();
    }

    const bool free = freePlan(session);
    // Restyling is kept to a change of label. The badge's tones ask the session for its plan when
    // they are called, so they need to be called again, after the new label is in place.
    if (m_plan->text() != session.planLabel()) {
        setText(m_plan, session.planLabel());
        // The badge's colours follow the plan.
        restyle();
    }
    setText(m_planSubtitle,
        free ? tr("Unlimited tasks, timer, and 3 notebooks") : tr("Unlimited notebooks, calendar sync, and extras"));

    const std::vector<AccountDevice>& list = session.devices();
    // Offered only when some device other than this one is signed in; a list with just the current
    // device hides it.
    setShown(m_revokeAll, std::any_of(list.begin(), list.end(), [](const AccountDevice& d) { return !d.current; }));
    // The loading row is for a first load. When devices are already listed, a reload leaves the
    // table in place. Exactly one of the loading row, the empty message and the table is therefore
    // shown.
    const bool loading = st.loadingDevices && list.empty();
    setShown(m_devicesLoading, loading);
    setShown(m_noDevices, !loading && list.empty());
    setShown(m_devicesTable, !list.empty());
    for (size_t i = 0; i < list.size(); ++i) {
        const AccountDevice& d = list[i];
        DeviceRow& r = deviceRow(i);
        // Set on each refresh, because the row's Revoke handler reads it and the row may have
        // stood for another device before.
        r.id = d.id;
        // The first row needs no divider, since the table's header already ends with one.
        setShown(r.divider, i > 0);
        setShown(r.row, true);
        setText(r.name, d.label);
        // The current device's name is set in a heavier weight. The font is compared first because
        // the row may be reused, and an unchanged font should not be reported as a change.
        const QFont nameFont = KavoriFont::ui(12.5, d.current ? QFont::Medium : QFont::Normal);
        if (r.name->font() != nameFont) {
            r.name->setFont(nameFont);
            noteChange();
        }
        setShown(r.current, d.current);
        setText(r.seen, settingsRules::formatDeviceDate(d.lastSeenAt));
        setShown(r.revokeRoom, d.current);
        setShown(r.revoke, !d.current);
        // Only the row being revoked shows the ellipsis, but all Revoke buttons are disabled until
        // that is over, so a second revocation cannot be started from the table meanwhile.
        setText(r.revoke, st.revokingDeviceID == d.id ? QStringLiteral("…") : tr("Revoke"));
        setEnabled(r.revoke, !st.revokingDeviceID);
    }
    // Rows left over from a longer list are hidden and kept for reuse: after four devices, a list
    // of two hides rows 2 and 3. The divider is hidden separately because it sits beside the row
    // in the layout, not inside it.
    for (size_t i = list.size(); i < m_devices.size(); ++i) {
        setShown(m_devices[i].divider, false);
        setShown(m_devices[i].row, false);
    }
    setShown(m_deviceStatus, bool(st.deviceStatusMessage));
    setText(m_deviceStatus, st.deviceStatusMessage.value_or(QString()));
}

} // namespace kavori
