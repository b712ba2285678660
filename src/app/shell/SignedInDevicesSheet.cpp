#include "SignedInDevicesSheet.h"

#include "account/AccountSession.h"
#include "kit/Text.h"
#include "ui/Appearance.h"
#include "ui/CapsuleBadge.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriInsetDivider.h"
#include "ui/KavoriSpinner.h"
#include "ui/Painting.h"
#include "ui/PlainText.h"
#include "ui/PlatformTexts.h"
#include "ui/TokenLabel.h"
#include "ui/TokenSymbol.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace kavori {

namespace {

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
    m_scroll->setMinimumHeight(160);
    m_scroll->setMaximumHeight(280);
    m_list = new QWidget(m_scroll);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_scroll->setWidget(m_list);
    m_scroll->viewport()->setAutoFillBackground(false);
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

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_done, &QAbstractButton::click);

    connect(&session, &AccountSession::devicesChanged, this, &SignedInDevicesSheet::rebuild);
    connect(&session, &AccountSession::isBusyChanged, this, &SignedInDevicesSheet::rebuild);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    setFixedWidth(sheetWidth);
    // Focus lands in the sheet when it opens, so Escape and Tab work at once.
    setFocusProxy(m_done);
    rebuild();
}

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
    if (!m_loadedOnShow) {
        m_loadedOnShow = true;
        refresh();
    }
}

void SignedInDevicesSheet::refresh()
{
    if (m_loading)
        return;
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
    rebuild();
}

void SignedInDevicesSheet::removeDevice(const QString& id)
{
    m_revokingID = id;
    m_statusMessage.reset();
    rebuild();
    runRemove(id);
}

QCoro::Task<> SignedInDevicesSheet::runRemove(QString id)
{
    QPointer<SignedInDevicesSheet> self(this);
    const bool removed = co_await m_session.revokeDevice(id);
    if (!self)
        co_return;
    m_revokingID.reset();
    if (!removed)
        m_statusMessage = m_session.authError().value_or(tr("Couldn’t remove that device."));
    rebuild();
}

void SignedInDevicesSheet::askToSignOutEverywhere()
{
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
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::buttonClicked, this, [this, confirm](QAbstractButton* button) {
        if (button == confirm)
            signOutEverywhere();
    });
    connect(box, &QObject::destroyed, this, &SignedInDevicesSheet::stateChanged);
    m_confirm = box;
    box->open();
    Q_EMIT stateChanged();
}

void SignedInDevicesSheet::signOutEverywhere()
{
    m_statusMessage.reset();
    rebuild();
    runSignOutEverywhere();
}

QCoro::Task<> SignedInDevicesSheet::runSignOutEverywhere()
{
    QPointer<SignedInDevicesSheet> self(this);
    const bool signedOut = co_await m_session.revokeAllSessions();
    if (!self)
        co_return;
    if (signedOut) {
        if (m_onClose)
            m_onClose();
        co_return;
    }
    // The sheet stays open and says why, so the user knows this computer is still signed in.
    m_statusMessage = m_session.authError().value_or(tr("Couldn’t sign out your devices."));
    rebuild();
}

KavoriButton* SignedInDevicesSheet::removeButton(const QString& id) const
{
    return m_list->findChild<KavoriButton*>(QStringLiteral("remove:") + id);
}

QList<QWidget*> SignedInDevicesSheet::rows() const
{
    QList<QWidget*> list;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        QWidget* w = m_listLayout->itemAt(i)->widget();
        if (w && w->objectName().startsWith(QLatin1String("device:")))
            list.append(w);
    }
    return list;
}

int SignedInDevicesSheet::dividerCount() const
{
    return int(m_list->findChildren<KavoriInsetDivider*>().size());
}

QString SignedInDevicesSheet::placeholderText() const
{
    return m_placeholder->isVisibleTo(this) ? m_placeholderText->text() : QString();
}

QWidget* SignedInDevicesSheet::makeRow(const AccountDevice& device)
{
    auto* row = new QWidget(m_list);
    row->setObjectName(QStringLiteral("device:") + device.id);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 10, 8, 10);
    line->setSpacing(12);
    const KavoriAccent accent = m_accent;
    const bool current = device.current;
    auto* icon = new TokenSymbol(
        deviceIcon(device.label), 16, QSize(24, 24),
        [accent, current](ColorScheme s) { return current ? accent::color(accent, s) : kavoriInkSoft(s); }, -1, row);
    icon->setObjectName(QStringLiteral("deviceIcon"));
    line->addWidget(icon);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    auto* label = new TokenLabel(device.label, KavoriFont::ui(14, QFont::Medium), kavoriInk, row);
    label->setObjectName(QStringLiteral("deviceLabel"));
    first->addWidget(label);
    if (current) {
        auto* badge = new CapsuleBadge(
            PlatformTexts::thisDeviceBadge(), KavoriFont::ui(11, QFont::DemiBold),
            [accent](ColorScheme s) { return accent::color(accent, s); }, QMarginsF(8, 2, 8, 2), row);
        badge->setObjectName(QStringLiteral("thisDeviceBadge"));
        badge->setFillOpacity(0.12);
        first->addWidget(badge);
    }
    first->addStretch(1);
    texts->addLayout(first);
    if (device.lastSeenAt && !device.lastSeenAt->isEmpty()) {
        auto* seen = new TokenLabel(*device.lastSeenAt, KavoriFont::caption(), kavoriInkSoft, row);
        seen->setObjectName(QStringLiteral("deviceLastSeen"));
        texts->addWidget(seen);
    }
    line->addLayout(texts, 1);

    if (m_revokingID == device.id) {
        line->addWidget(new KavoriSpinner(16, row));
    } else if (!current) {
        auto* remove = KavoriButton::secondary(tr("Remove"), true, row);
        remove->setObjectName(QStringLiteral("remove:") + device.id);
        const QString id = device.id;
        connect(remove, &QAbstractButton::clicked, this, [this, id] { removeDevice(id); });
        line->addWidget(remove);
    }
    return row;
}

void SignedInDevicesSheet::rebuild()
{
    const std::vector<AccountDevice>& devices = m_session.devices();
    while (QLayoutItem* item = m_listLayout->takeAt(0)) {
        // Deleted later: the row's own "Remove" button may be the one whose click is running.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    const QString lastID = devices.empty() ? QString() : devices.back().id;
    for (const AccountDevice& device : devices) {
        m_listLayout->addWidget(makeRow(device));
        // Every row but the last one gets a divider; rows that share the last id count as last.
        if (device.id != lastID)
            m_listLayout->addWidget(new KavoriInsetDivider(44, m_list));
    }
    m_listLayout->addStretch(1);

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
    Q_EMIT stateChanged();
}

void SignedInDevicesSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, QRectF(rect()), 16, Appearance::shared().scheme());
}

} // namespace kavori
