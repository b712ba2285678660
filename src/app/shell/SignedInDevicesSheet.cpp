/*
 * Builds the widgets once, then shows state through a single function, updateView(), which reads
 * the device list and busy flag from the session and the loading, revoking and status fields from
 * the sheet. Loading, removing and signing out everywhere run as coroutines that await a session
 * call and then store its outcome or close the sheet. The sheet may be destroyed during such a
 * wait, so each coroutine keeps a QPointer to it and checks that before it touches a member again.
 */
#include "SignedInDevicesSheet.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"
#include "app/ui/PlatformTexts.h"
#include "app/ui/SignOutQuestion.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/kit/Text.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

namespace {

// Used by both setFixedWidth() and sizeHint(), so the hint a presenter reads agrees with the width
// the sheet takes.
constexpr int sheetWidth = 500;

// A one-point rule across the full width.
class Rule final : public QWidget {
public:
    explicit Rule(QWidget* parent)
        : QWidget(parent)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), kavoriOutline(Appearance::shared().scheme()));
    }
};

} // namespace

SignedInDevicesSheet::SignedInDevicesSheet(
    AccountSession& session, KavoriAccent accent, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_accent(accent)
    , m_onClose(std::move(onClose))
{
    setObjectName(QStringLiteral("devicesSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    // Header.
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new TokenLabel(tr("Signed-in devices"), KavoriFont::titleLarge(), kavoriInk, this));
    auto* subtitle = new TokenLabel(tr("Manage computers, phones, and browsers connected to your account."),
        KavoriFont::bodyMedium(), kavoriInkSoft, this);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    m_done = KavoriButton::secondary(tr("Done"), false, this);
    connect(m_done, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    header->addWidget(m_done, 0, Qt::AlignTop);
    column->addLayout(header);

    // Content: the loading row, the empty sentence or the list.
    m_placeholder = new QWidget(this);
    auto* placeholderRow = new QHBoxLayout(m_placeholder);
    placeholderRow->setContentsMargins(0, 0, 0, 0);
    placeholderRow->setSpacing(10);
    m_spinner = new KavoriSpinner(16, m_placeholder);
    placeholderRow->addWidget(m_spinner);
    m_placeholderText = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInkSoft, m_placeholder);
    placeholderRow->addWidget(m_placeholderText, 1);
    column->addWidget(m_placeholder);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list scrolls inside these bounds, so a long list cannot push the footer buttons out of
    // the sheet.
    m_scroll->setMinimumHeight(160);
    m_scroll->setMaximumHeight(280);
    m_list = new QWidget(m_scroll);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    // Takes the spare height, so the rows of a short list are not stretched over the viewport.
    m_listLayout->addStretch(1);
    // The member starts out on a null layout and gets the real one here; this has to happen before
    // updateView() first sets its keys.
    m_rows = KeptRows<QString, SignedInDeviceRow>(m_listLayout);
    m_scroll->setWidget(m_list);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Stays after setWidget(), which turns the widget's background fill on. With both fills off,
    // the surface drawn by paintEvent() shows behind the rows.
    m_list->setAutoFillBackground(false);
    column->addWidget(m_scroll);

    m_status = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, this);
    m_status->setObjectName(QStringLiteral("devicesStatus"));
    m_status->setWordWrap(true);
    column->addWidget(m_status);

    column->addWidget(new Rule(this));

    auto* footer = new QHBoxLayout;
    m_refresh = KavoriButton::quiet(tr("Refresh"), 13, this);
    connect(m_refresh, &QAbstractButton::clicked, this, &SignedInDevicesSheet::refresh);
    footer->addWidget(m_refresh);
    footer->addStretch(1);
    m_signOutAll = KavoriButton::secondary(tr("Sign out on all devices"), false, this);
    connect(m_signOutAll, &QAbstractButton::clicked, this, &SignedInDevicesSheet::askToSignOutEverywhere);
    footer->addWidget(m_signOutAll);
    column->addLayout(footer);
    column->addStretch(1);

    // Escape clicks Done, so both ways out run the same handler. The context limits the shortcut
    // to times when the sheet or one of its children has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_done, &QAbstractButton::click);

    connect(&session, &AccountSession::devicesChanged, this, &SignedInDevicesSheet::updateView);
    connect(&session, &AccountSession::isBusyChanged, this, &SignedInDevicesSheet::updateView);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    setFixedWidth(sheetWidth);
    // Focus lands in the sheet when it opens, so Escape and Tab work at once.
    setFocusProxy(m_done);
    // Comes last because updateView() uses the widget pointers, which have no value until the
    // lines above set them.
    updateView();
}

// Looks for parts of the folded label, and the first group that matches wins. The order matters: a
// folded label "chrome on android" gives "iphone", because the phone words are tested before the
// browser words. A label that matches nothing, an empty one included, falls through to the
// computer.
QString SignedInDevicesSheet::deviceIcon(const QString& label)
{
    const QString l = text::folded(label);
    const auto any = [&l](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&l](const char* w) { return l.contains(QLatin1String(w)); });
    };
    if (any({ "iphone", "android", "mobile" }))
        return QStringLiteral("iphone");
    if (any({ "ipad", "tablet" }))
        return QStringLiteral("ipad");
    if (any({ "browser", "chrome", "safari", "web" }))
        return QStringLiteral("globe");
    return QStringLiteral("laptopcomputer");
}

QSize SignedInDevicesSheet::sizeHint() const
{
    return { sheetWidth, QWidget::sizeHint().height() };
}

void SignedInDevicesSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first show loads the devices; hiding the sheet and showing it again does not. The flag
    // is set before refresh().
    if (!m_loadedOnShow) {
        m_loadedOnShow = true;
        refresh();
    }
}

void SignedInDevicesSheet::refresh()
{
    // One load at a time. The button is disabled while loading, but refresh() is public and can be
    // called directly.
    if (m_loading)
        return;
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    runLoad();
}

QCoro::Task<> SignedInDevicesSheet::runLoad()
{
    QPointer<SignedInDevicesSheet> self(this);
    setLoading(true);
    co_await m_session.loadDevices();
    // A failed load shows nothing here: the list keeps what the session held.
    if (self)
        setLoading(false);
}

void SignedInDevicesSheet::setLoading(bool loading)
{
    m_loading = loading;
    updateView();
}

void SignedInDevicesSheet::removeDevice(const QString& id)
{
    // Set before updateView(), which marks the row with this id as being removed. Clearing the
    // status takes away the message of an earlier failure.
    m_revokingID = id;
    m_statusMessage.reset();
    updateView();
    runRemove(id);
}

// Takes the id by value: the coroutine goes on after its caller has returned, when a reference
// could dangle.
QCoro::Task<> SignedInDevicesSheet::runRemove(QString id)
{
    QPointer<SignedInDevicesSheet> self(this);
    const bool removed = co_await m_session.revokeDevice(id);
    if (!self)
        co_return;
    m_revokingID.reset();
    // The session's own error text comes first, and the general sentence stands in when it has
    // none. After a success the status stays empty.
    if (!removed)
        m_statusMessage = m_session.authError().value_or(tr("Couldn’t remove that device."));
    updateView();
}

void SignedInDevicesSheet::askToSignOutEverywhere()
{
    // The pointer is non-null while a confirmation exists, so a second request does not stack
    // another box. WA_DeleteOnClose deletes the box when it closes, which clears the pointer and
    // allows the next request.
    if (m_confirm)
        return;
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(tr("Sign out on all devices?"));
    box->setText(tr("Sign out on all devices?"));
    box->setInformativeText(PlatformTexts::revokeAllSessionsMessage());
    plainText::makePlain(*box);
    QPushButton* confirm = box->addButton(tr("Sign out everywhere"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Return and Escape both lead to Cancel, so ending every session takes a deliberate choice of
    // the other button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::buttonClicked, this, [this, confirm](QAbstractButton* button) {
        if (button == confirm)
            signOutEverywhere();
    });
    // QPointers are cleared before destroyed() is emitted, so a listener already sees
    // confirmRevokeAll() as false.
    connect(box, &QObject::destroyed, this, &SignedInDevicesSheet::stateChanged);
    // open() returns without waiting for an answer, so the pointer is stored first and the result
    // arrives through buttonClicked.
    m_confirm = box;
    box->open();
    Q_EMIT stateChanged();
}

void SignedInDevicesSheet::signOutEverywhere()
{
    m_statusMessage.reset();
    updateView();
    runSignOutEverywhere();
}

QCoro::Task<> SignedInDevicesSheet::runSignOutEverywhere()
{
    QPointer<SignedInDevicesSheet> self(this);
    // This computer is signed out too: work that has not reached the account is named first.
    if (!co_await SignOutQuestion::mayGoAhead(m_session, this) || !self)
        co_return;
    const bool signedOut = co_await m_session.revokeAllSessions();
    if (!self)
        co_return;
    // Nothing of the sheet is touched after m_onClose(), since the presenter may dispose of it
    // there.
    if (signedOut) {
        if (m_onClose)
            m_onClose();
        co_return;
    }
    // The sheet stays open and says why, so the user knows this computer is still signed in.
    m_statusMessage = m_session.authError().value_or(tr("Couldn’t sign out your devices."));
    updateView();
}

// Also null when no row carries the id.
KavoriButton* SignedInDevicesSheet::removeButton(const QString& id) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows.keyAt(i) == id)
            return m_rows.at(i)->removeButton();
    }
    return nullptr;
}

QList<QWidget*> SignedInDevicesSheet::rows() const
{
    QList<QWidget*> list;
    m_rows.forEach([&list](const QString&, SignedInDeviceRow* row) { list.append(row); });
    return list;
}

int SignedInDevicesSheet::dividerCount() const
{
    int count = 0;
    m_rows.forEach([&count](const QString&, SignedInDeviceRow* row) { count += row->dividerShown() ? 1 : 0; });
    return count;
}

QString SignedInDevicesSheet::placeholderText() const
{
    // isVisibleTo() tells whether the placeholder would show if the sheet did, so the answer also
    // holds before the sheet is on screen.
    return m_placeholder->isVisibleTo(this) ? m_placeholderText->text() : QString();
}

void SignedInDevicesSheet::updateView()
{
    const std::vector<AccountDevice>& devices = m_session.devices();
    // Each device keeps the row that showed it; a row whose device is gone is removed.
    std::vector<QString> ids;
    ids.reserve(devices.size());
    for (const AccountDevice& device : devices)
        ids.push_back(device.id);
    // The ids are passed in device order, and the loop below relies on it to pair m_rows.at(i)
    // with devices[i].
    m_rows.setKeys(ids, [this](const QString&) {
        auto* row = new SignedInDeviceRow(m_accent, m_list);
        connect(row, &SignedInDeviceRow::removeRequested, this, &SignedInDevicesSheet::removeDevice);
        return row;
    });
    const QString lastID = devices.empty() ? QString() : devices.back().id;
    for (size_t i = 0; i < devices.size(); ++i) {
        SignedInDeviceRow* row = m_rows.at(i);
        // An empty m_revokingID equals no id, so no row is marked while nothing is being removed.
        row->setDevice(devices[i], m_revokingID == devices[i].id);
        // Every row but the last one gets a divider; rows that share the last id count as last.
        row->setDividerShown(devices[i].id != lastID);
    }

    // Rows already held stay visible during a reload; the spinner and the loading text appear only
    // when there is no device to show.
    const bool empty = devices.empty();
    m_scroll->setVisible(!empty);
    m_placeholder->setVisible(empty);
    m_spinner->setVisible(empty && m_loading);
    m_placeholderText->setText(m_loading ? tr("Loading devices…") : tr("No active device sessions were returned."));
    m_placeholder->setMinimumHeight(m_loading ? 140 : 120);

    m_status->setVisible(m_statusMessage.has_value());
    m_status->setText(m_statusMessage.value_or(QString()));
    m_refresh->setEnabled(!m_loading);
    m_signOutAll->setEnabled(!m_session.isBusy());
    // Emitted on every pass, even when nothing changed, so a listener must not call back into
    // something that updates the view unconditionally.
    Q_EMIT stateChanged();
}

void SignedInDevicesSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, QRectF(rect()), 16, Appearance::shared().scheme());
}

} // namespace kavori
