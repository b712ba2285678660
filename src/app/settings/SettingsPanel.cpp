/*
 * Lays out the settings as an optional header, a rail of tabs with a search field, and a scroll
 * area holding one pane at a time, around a SettingsState it owns. The state's changed() leads to
 * follow(), which passes on the accent and queues the rail, the pane switch and any modal question
 * for a later event loop turn. A hidden panel can be held after holdUntilShown(): changes are then
 * compared with what was last drawn and announced by heldContentChanged(), and catchUpWhileHeld()
 * or showEvent() applies them.
 */
#include "SettingsPanel.h"

#include "AccountPane.h"
#include "AppearancePane.h"
#include "ConfirmIdentitySheet.h"
#include "DeleteAccountSheet.h"
#include "DesktopAppPane.h"
#include "DesktopDailyReminder.h"
#include "EveningNoteReminder.h"
#include "FocusSoundPane.h"
#include "NotificationsPane.h"
#include "SecurityPane.h"
#include "SettingsPane.h"
#include "SettingsRailRow.h"
#include "StatusPane.h"
#include "StoragePane.h"
#include "SyncDataPane.h"
#include "app/platform/DesktopNotifier.h"
#include "app/platform/ReminderDelivery.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/PlainText.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/ServicePage.h"
#include "core/workspace/Workspace.h"

#include <QDataStream>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace kavori {

namespace {

// The rail, its rows' inset on each side, and the widest a long translation may make it.
constexpr int railWidth = 204;
constexpr int railRowInset = 10;
constexpr int maxRailWidth = 280;

// One pixel across its orientation, with its length left to the layout. The colour is read at
// paint time, so a repaint is enough after a change of scheme.
class Hairline final : public QWidget {
public:
    Hairline(Qt::Orientation orientation, qreal opacity)
        : m_opacity(opacity)
    {
        if (orientation == Qt::Horizontal)
            setFixedHeight(1);
        else
            setFixedWidth(1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), withOpacity(kavoriOutline(Appearance::shared().scheme()), m_opacity));
    }

private:
    qreal m_opacity;
};

// A region filled with one colour token, read at paint time.
class Filled final : public QWidget {
public:
    explicit Filled(QColor (*token)(ColorScheme))
        : m_token(token)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_token(Appearance::shared().scheme())); }

private:
    QColor (*m_token)(ColorScheme);
};

// The search field on the rail. Taken as opaque (while the card it sits on rests, see
// MotionTransition::addOpaqueInside()), it paints the corners around its rounded frame in the
// rail's colour first, so that it paints every pixel of its rectangle.
class SearchField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The temporary painter ends with its statement, before the base class opens its own; two
        // painters may not be active on one widget at once.
        if (testAttribute(Qt::WA_OpaquePaintEvent))
            QPainter(this).fillRect(rect(), kavoriSidebar(Appearance::shared().scheme()));
        QLineEdit::paintEvent(event);
    }
};

} // namespace

// Builds the frame and connects the signals first, then fills it. buildRail() has to come before
// updateRail(), which only sets rows that exist, and showPane() makes the first pane because none
// is there yet.
SettingsPanel::SettingsPanel(Workspace& workspace, AccountSession& session, KavoriAccent accent,
    SettingsServices services, bool showHeader, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_state(std::make_unique<SettingsState>(workspace, session, std::move(services)))
    , m_accent(accent)
    , m_accentName(workspace.data().accentName)
    , m_showHeader(showHeader)
{
    // Handed over before the header is built, since the header asks the state whether there is a
    // close action.
    m_state->onClose = std::move(onClose);
    setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    if (m_showHeader) {
        auto* header = new Filled(&kavoriSurface);
        header->setFixedHeight(46);
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(18, 0, 18, 0);
        auto* title = new QLabel(tr("Settings"));
        title->setFont(KavoriFont::ui(14, QFont::DemiBold));
        m_title = title;
        row->addWidget(title);
        row->addStretch(1);
        if (m_state->onClose) {
            auto* close = KavoriButton::icon(QStringLiteral("xmark"), 28, 12);
            close->setToolTip(tr("Close Settings (Esc)"));
            close->setAccessibleName(tr("Close Settings"));
            // Clicking or tabbing never moves the keyboard focus to this button, so a field being
            // edited keeps it.
            close->setFocusPolicy(Qt::NoFocus);
            m_close = close;
            connect(close, &QAbstractButton::clicked, this, [this] { m_state->closePanelLater(); });
            row->addWidget(close);
            // Escape from anywhere in the panel, a focused text field included.
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
            // Limits the key to focus inside the panel, so Escape pressed elsewhere in the window
            // is left alone.
            escape->setContext(Qt::WidgetWithChildrenShortcut);
            connect(escape, &QShortcut::activated, this, [this] { m_state->closePanelLater(); });
        }
        outer->addWidget(header);
        outer->addWidget(new Hairline(Qt::Horizontal, 0.75));
    }

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    outer->addLayout(body, 1);

    m_rail = new Filled(&kavoriSidebar);
    m_rail->setFixedWidth(railWidth);
    auto* rail = new QVBoxLayout(m_rail);
    rail->setContentsMargins(0, 0, 0, 0);
    rail->setSpacing(0);
    auto* searchRow = new QWidget;
    // The field's row keeps its height whatever the rail below it shows.
    searchRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(12, 14, 12, 12);
    m_search = new SearchField;
    m_search->setPlaceholderText(tr("Search"));
    m_search->setAccessibleName(tr("Search settings"));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(icons::icon(QStringLiteral("magnifyingglass"), kavoriInkSoft(Appearance::shared().scheme())),
        QLineEdit::LeadingPosition);
    m_search->setFont(KavoriFont::ui(12.5, QFont::Normal));
    searchLayout->addWidget(m_search);
    rail->addWidget(searchRow);
    auto* rows = new QWidget;
    // The fixed height keeps the rows together when a search hides some of them; the room they
    // leave goes to the stretch below.
    rows->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_railRows = new QVBoxLayout(rows);
    m_railRows->setContentsMargins(railRowInset, 0, railRowInset, 0);
    m_railRows->setSpacing(2);
    rail->addWidget(rows);
    rail->addStretch(1);
    const QString host = session.api().origin().host();
    auto* home = KavoriButton::quiet(host, 12);
    home->setSymbol(QStringLiteral("arrow.up.right"), 10.5);
    home->setAccessibleName(tr("Open %1").arg(host));
    const QUrl homeUrl = servicePageURL(session.api().origin(), ServicePage::home);
    // The address is worked out once and copied into the handler, which does nothing when it is
    // not valid.
    connect(home, &QAbstractButton::clicked, this, [homeUrl] {
        if (homeUrl.isValid())
            QDesktopServices::openUrl(homeUrl);
    });
    auto* homeRow = new QHBoxLayout;
    homeRow->setContentsMargins(14, 12, 14, 12);
    homeRow->addWidget(home);
    homeRow->addStretch(1);
    rail->addLayout(homeRow);
    body->addWidget(m_rail);
    body->addWidget(new Hairline(Qt::Vertical, 0.75));

    m_scroll = new QScrollArea;
    // The pane takes the width of the viewport, so it has to wrap its content: there is no
    // horizontal scroll bar to reach what sticks out.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setBackgroundRole(QPalette::Base);
    body->addWidget(m_scroll, 1);

    // The panel keeps no filter of its own; updateRail() reads the query back from the state.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& q) { m_state->setSearchQuery(q); });
    connect(m_state.get(), &SettingsState::changed, this, [this] {
        // Two ways from here: a held, hidden panel only notes the change and tells its host, while
        // in other cases follow() acts on it.
        if (m_holding && !isVisible()) {
            // The workspace changes for much the card does not show (a task ticked off, a sync
            // pass): only a change of what it draws is drawn ahead again.
            if (!showsChange())
                return;
            m_heldChange = true;
            Q_EMIT heldContentChanged();
            return;
        }
        follow();
    });
    connect(&session, &AccountSession::notificationsChanged, this, [this] {
        // Asked before updateRail() below, which records the new count as drawn. In the other
        // order a badge going from 2 to 3 would no longer look like a change.
        const bool shown = m_holding && showsChange();
        m_heldChange = m_heldChange || shown;
        if (shown)
            Q_EMIT heldContentChanged();
        updateRail();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        // A new look touches everything drawn, so a held panel counts as changed without a
        // comparison.
        m_heldChange = m_heldChange || m_holding;
        if (m_holding)
            Q_EMIT heldContentChanged();
        // The rail's rows hold a colour already worked out for one scheme, so they must be given a
        // new one; the painted parts need only the update() below.
        updateRail();
        recolor();
        update();
    });
    recolor();
    buildRail();
    updateRail();
    showPane();
}

// Runs on a change of state. The accent is passed on at once; the rest is queued with the panel as
// context, so it is dropped if the panel goes first.
void SettingsPanel::follow()
{
    // The accent chosen in Appearance applies to the open panel at once.
    const KavoriAccent chosen = accent::resolve(m_state->workspace().data().accentName);
    // Names are compared first, because the name is part of what showsChange() compares. Two names
    // may resolve to one accent: the new name is then kept, and the pane is spared a restyle.
    if (m_state->workspace().data().accentName != m_accentName) {
        m_accentName = m_state->workspace().data().accentName;
        if (chosen != m_accent) {
            m_accent = chosen;
            if (m_pane)
                m_pane->setAccent(chosen);
        }
    }
    // One queued rail update serves all the changes that arrive before it runs.
    if (!m_railPending) {
        m_railPending = true;
        QTimer::singleShot(0, this, [this] {
            m_railPending = false;
            updateRail();
        });
    }
    // Several of these may be queued without harm: showPane() returns when the selected tab is
    // already shown.
    if (m_state->selectedTab != m_shownTab || !m_pane)
        QTimer::singleShot(0, this, [this] { showPane(); });
    // A question runs its own event loop, and opened from here it would hold up the code that
    // emitted changed() until it was answered.
    QTimer::singleShot(0, this, [this] { presentRequests(); });
}

// Packs the values the rail is drawn from into bytes, so that equal bytes mean an unchanged rail.
// Anything new from the state that the rail comes to show has to be added here, or a held panel
// will miss its changes. Colour scheme and language are left out because their handlers mark the
// held panel themselves.
QByteArray SettingsPanel::railDrawnFrom(const QString& accentName) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << int(m_state->selectedTab) << m_state->searchQuery << m_state->unreadNotificationCount() << accentName;
    return bytes;
}

// The pane is asked last, because that call has an effect: it sets the pane's widgets from the
// state. When an earlier test already answers, the pane is left alone until the held change is
// applied, which brings it up to date.
bool SettingsPanel::showsChange() const
{
    // Against the accent the rail was drawn with: one chosen meanwhile is a change it shows.
    return m_state->selectedTab != m_shownTab
        || railDrawnFrom(m_state->workspace().data().accentName) != m_railBuiltFrom || !m_pane || m_pane->showsChange();
}

void SettingsPanel::holdUntilShown()
{
    // A panel on screen follows its changes directly and cannot be held.
    if (isVisible())
        return;
    // Drawn as its opening will show it, so the opening has nothing to rebuild before its first
    // frame.
    const QString name = m_state->draftName;
    const bool loading = m_state->loadingDevices;
    m_state->expectAppear();
    // The pane is set again only when expectAppear() has altered one of the two values saved
    // above.
    if (m_pane && (m_state->draftName != name || m_state->loadingDevices != loading))
        m_pane->bringUpToDate();
    // Raised only after expectAppear(), so that a change made there belongs to the picture first
    // drawn and is not counted as one that came while held.
    m_holding = true;
    if (m_pane)
        m_pane->holdWhileHidden(true);
}

void SettingsPanel::catchUpWhileHeld()
{
    if (!changedWhileHeld())
        return;
    // The note is cleared before the work, so a change noted during it is kept for the next time.
    const bool changed = std::exchange(m_heldChange, false);
    if (changed) {
        follow();
        // follow() only queues its rail update; this one draws the rail now, with the accent
        // follow() has just taken.
        updateRail();
    }
    // Also clears the pane's stale mark. The hold itself stays on until the panel is shown.
    if (m_pane)
        m_pane->bringUpToDate();
}

SettingsPanel::~SettingsPanel() = default;

SettingsPanel* SettingsPanel::forMainWindow(Workspace& workspace, AccountSession& session, Updater& updater,
    SettingsServices services, std::function<void()> onClose, QWidget* parent)
{
    // Only a pointer is kept, so the updater has to live for as long as the panel's state uses it.
    services.updater = &updater;
    services.reminders = &DesktopDailyReminder::shared();
    services.buildNumber = QStringLiteral(KAVORI_BUILD_NUMBER);
    services.sendTestNotification = testNotificationSender(ReminderDelivery::shared().notifier());
    const KavoriAccent accentChoice = accent::resolve(workspace.data().accentName);
    // With a close action it is the modal card, which draws its own header; the destination's
    // panel has neither.
    const bool header = bool(onClose);
    // The header flag is worked out beforehand because arguments are evaluated in no fixed order,
    // and a function that has been moved from can no longer be relied on to say whether it was
    // set.
    return new SettingsPanel(workspace, session, accentChoice, std::move(services), header, std::move(onClose), parent);
}

std::function<void(std::function<void(bool)>)> SettingsPanel::testNotificationSender(DesktopNotifier& notifier)
{
    // Holds the notifier by reference and nothing of a panel: the notifier must outlive the
    // returned function, while a panel need not. The inner callback has its own copy of done, so
    // it does not depend on this call still running.
    return [&notifier](std::function<void(bool)> done) {
        notifier.show({}, tr("Kavori notifications are on"),
            tr("Banners like this one appear when a focus round or break ends."), [done] { done(true); });
    };
}

void SettingsPanel::restoreReminders(const Workspace& workspace)
{
    eveningNote::restore(
        DesktopDailyReminder::shared(), workspace.data().eveningNoteEnabled, workspace.data().eveningNoteHour);
}

// Style sheets carry colours as fixed text, so they are written again for each scheme. The title
// is null when the panel has no header.
void SettingsPanel::recolor()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    if (m_title)
        m_title->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(kavoriInk(scheme).name()));
    // The outline is part transparent, so its name includes the alpha; the plain name() used for
    // the opaque colours would drop it.
    m_search->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; "
                       "padding: 4px 6px; color: %3; }")
            .arg(kavoriContainerHigh(scheme).name(), withOpacity(kavoriOutline(scheme), 0.65).name(QColor::HexArgb),
                kavoriInk(scheme).name()));
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(kavoriPaper(scheme).name()));
}

// Lists the rows the search leaves, in rail order. isHidden() tells a row that was filtered out
// from one that is merely inside a hidden panel, so this also works before the panel is shown.
QList<QWidget*> SettingsPanel::railRows() const
{
    QList<QWidget*> out;
    for (const auto& [tab, row] : m_rows) {
        if (!row->isHidden())
            out.append(row);
    }
    return out;
}

// Makes a row for each tab in the groups, once. Searching later hides and shows these rows, and
// m_rows keeps them in the order they were added.
void SettingsPanel::buildRail()
{
    const auto& groups = settingsTab::railGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        for (SettingsTab tab : groups[g]) {
            auto* row = new SettingsRailRow(settingsTab::symbol(tab), settingsTab::title(tab), 0, false,
                accent::color(m_accent, Appearance::shared().scheme()));
            connect(row, &QAbstractButton::clicked, this, [this, tab] { m_state->selectTab(tab); });
            m_railRows->addWidget(row);
            m_rows.emplace_back(tab, row);
        }
        // Dividers go between groups and not after the last, so three groups get two.
        if (g + 1 < groups.size()) {
            auto* divider = new QWidget;
            auto* l = new QVBoxLayout(divider);
            l->setContentsMargins(6, 8, 6, 8);
            l->addWidget(new Hairline(Qt::Horizontal, 0.6));
            m_railRows->addWidget(divider);
        }
    }
}

void SettingsPanel::updateRail()
{
    // The rows are set in place: a row that holds the keyboard focus keeps it.
    const QColor accentColor = accent::color(m_accent, Appearance::shared().scheme());
    // Recorded on every run, so showsChange() compares with the latest drawing.
    m_railBuiltFrom = railDrawnFrom(m_accentName);
    const int unread = m_state->unreadNotificationCount();
    for (const auto& [tab, row] : m_rows) {
        row->setVisible(settingsTab::matchesSearch(tab, m_state->searchQuery));
        row->setSelected(tab == m_state->selectedTab);
        row->setBadgeCount(tab == SettingsTab::notifications ? unread : 0);
        row->setAccent(accentColor);
    }
    // Wider where a language's titles need it (German's "Benachrichtigungen"), never cut.
    int needed = railWidth - 2 * railRowInset;
    // Rows hidden by the search are measured too, so the rail does not change width while the user
    // types.
    for (const auto& [tab, row] : m_rows)
        needed = std::max(needed, row->neededWidth());
    // The rows start from 204 - 20 = 184. One needing 230 makes the rail 250 wide; one needing 300
    // would make it 320, which is held at 280.
    m_rail->setFixedWidth(std::min(needed + 2 * railRowInset, maxRailWidth));
}

// Replaces the pane when the selected tab differs from the one shown, or when there is no pane. A
// tab's earlier pane is not kept, so coming back to the tab builds a new one from the state.
void SettingsPanel::showPane()
{
    if (m_pane && m_shownTab == m_state->selectedTab)
        return;
    m_shownTab = m_state->selectedTab;
    SettingsState& st = *m_state;
    SettingsPane* pane = nullptr;
    // A tab added to SettingsTab needs its own case here, because everything after the switch
    // works on the pane it made.
    switch (m_shownTab) {
    case SettingsTab::account:
        pane = new AccountPane(st, m_accent);
        break;
    case SettingsTab::security:
        pane = new SecurityPane(st, m_accent);
        break;
    case SettingsTab::notifications:
        pane = new NotificationsPane(st, m_accent);
        break;
    case SettingsTab::appearance:
        pane = new AppearancePane(st, m_accent);
        break;
    case SettingsTab::focusSound:
        pane = new FocusSoundPane(st, m_accent);
        break;
    case SettingsTab::syncData:
        pane = new SyncDataPane(st, m_accent);
        break;
    case SettingsTab::storage:
        pane = new StoragePane(st, m_accent);
        break;
    case SettingsTab::status:
        pane = new StatusPane(st, m_accent);
        break;
    case SettingsTab::desktopApp:
        pane = new DesktopAppPane(st, m_accent);
        break;
    }
    // Builds and fills the pane before it goes into the scroll area, so it is complete when first
    // laid out there.
    pane->bringUpToDate();
    // A pane that follows the sync status or the updater marks itself stale while held
    // (connected before this).
    for (auto signal : { &SettingsState::syncChanged, &SettingsState::updateChanged })
        connect(&st, signal, pane, [this, pane] {
            // The pane is the receiver of these connections, so they end with it when another tab
            // replaces it.
            if (m_holding && pane->isStale())
                Q_EMIT heldContentChanged();
        });
    // Taken out first because setWidget() deletes the old widget at once. The old pane may still
    // be handling the event that led here, so its deletion waits for the event loop.
    if (QWidget* old = m_scroll->takeWidget())
        old->deleteLater();
    m_scroll->setWidget(pane);
    // The scroll area fills its widget by default; the paper behind shows through instead, and
    // a see-through pane is drawn with the card when the card's entrance scales and fades it.
    pane->setAutoFillBackground(false);
    m_pane = pane;
    // Told last, when the pane is in place, so that a change raised by this call finds the new
    // pane and not the old one.
    st.paneAppeared(m_shownTab);
}

// Makes the dialog match showHelp in both directions: opens it when asked for, closes it when the
// request is withdrawn, and leaves an open one as it is.
void SettingsPanel::presentHelp()
{
    if (!m_state->showHelp) {
        // The finished handler below then finds showHelp already false and emits nothing.
        if (m_helpSheet)
            m_helpSheet->close();
        return;
    }
    if (m_helpSheet)
        return;
    if (!m_state->services().helpSheet) {
        // With nothing to show, the request is dropped, so it does not stay set.
        m_state->showHelp = false;
        return;
    }
    // Over the panel, in either presentation; closing it any way clears the request.
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(tr("Help"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    // The sheet's close callback may be called after the dialog has been deleted, so it checks
    // this pointer first.
    QPointer<QDialog> guard(dialog);
    QWidget* sheet = m_state->services().helpSheet(
        [guard] {
            if (guard)
                guard->close();
        },
        dialog);
    column->addWidget(sheet);
    dialog->resize(sheet->sizeHint());
    connect(dialog, &QDialog::finished, this, [this] {
        // Still set means that the user closed the dialog; the request is cleared and announced.
        // Otherwise the state had already cleared it.
        if (!m_state->showHelp)
            return;
        m_state->showHelp = false;
        Q_EMIT m_state->changed();
    });
    m_helpSheet = dialog;
    // open() returns at once, unlike the exec() calls in presentRequests(), so help does not take
    // part in m_asking.
    dialog->open();
    sheet->setFocus();
}

// Shows at most one question per call, in the order of the tests below; another that is waiting is
// taken up by a later call. Help comes before the m_asking test, so it can open or close while a
// question is up.
void SettingsPanel::presentRequests()
{
    presentHelp();
    // A question's event loop can run calls queued by follow(), which arrive here again; this
    // keeps a second question from opening over the first.
    if (m_asking)
        return;
    SettingsState& st = *m_state;
    // Each question runs modally; the host may close the panel meanwhile (a deletion signs out),
    // so nothing of the panel is touched once it is gone.
    QPointer<SettingsPanel> self(this);
    // Gives true for the action button, false for cancel or any other way of closing, and no value
    // when the panel was destroyed while the box was open.
    auto ask = [&](const QString& title, const QString& text, const QString& cancelText, const QString& actText) {
        m_asking = true;
        // The box is a child of the panel and goes with it, so after exec() it is deleted here
        // only if the panel still exists.
        QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::NoButton, this);
        QPushButton* cancel = box->addButton(cancelText, QMessageBox::RejectRole);
        QPushButton* act = box->addButton(actText, QMessageBox::DestructiveRole);
        // Enter then cancels, so the destructive action takes a deliberate choice.
        box->setDefaultButton(cancel);
        plainText::makePlain(*box);
        box->exec();
        if (!self)
            return std::optional<bool>();
        m_asking = false;
        const bool acted = box && box->clickedButton() == act;
        delete box;
        return std::optional<bool>(acted);
    };
    if (st.confirmRevokeAll) {
        // Without an answer the panel is gone, and the state that st refers to with it, so st must
        // not be touched.
        if (const std::optional<bool> answer = ask(tr("Sign out on all devices?"),
                tr("This ends every active session, including this computer."), tr("Cancel"), tr("Log out all")))
            st.answerRevokeAll(*answer, window());
        return;
    }
    if (st.confirmUpdateDuringFocus) {
        if (const std::optional<bool> answer = ask(tr("Focus round in progress"),
                tr("A focus round is active. Restarting Kavori to install the update will stop your current timer."),
                tr("Keep focusing"), tr("Restart to update")))
            st.answerRestartDuringFocus(*answer);
        return;
    }
    // While the deletion sheet is open it asks for the proof itself.
    if (st.identityPrompt && !st.showDeleteAccountSheet) {
        m_asking = true;
        QPointer<ConfirmIdentitySheet> sheet = new ConfirmIdentitySheet(st, this);
        sheet->exec();
        if (!self)
            return;
        m_asking = false;
        delete sheet;
        // A prompt still set means the sheet closed without settling it. Cancelling ends the
        // request, which would otherwise still be waiting on the next call.
        if (st.identityPrompt)
            st.cancelIdentityProof();
        return;
    }
    if (st.showDeleteAccountSheet) {
        // Stays set for as long as the sheet is open, so an identity prompt raised by the deletion
        // is stopped by the test at the top.
        m_asking = true;
        QPointer<DeleteAccountSheet> sheet = new DeleteAccountSheet(st, this);
        sheet->exec();
        if (!self)
            return;
        m_asking = false;
        delete sheet;
        st.closeDeleteAccountSheet();
    }
}

void SettingsPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first showing after a hold has anything to catch up on; a later one goes straight
    // to appear().
    if (std::exchange(m_holding, false)) {
        // Brought up to date now, before the first frame, as if it were built at this moment.
        const bool changed = std::exchange(m_heldChange, false);
        if (changed) {
            follow();
            // Drawn directly, because the update that follow() queues would come only after this
            // event.
            updateRail();
        }
        if (m_pane) {
            // The hold ends before the pane is updated, so later changes take the ordinary queued
            // path.
            m_pane->holdWhileHidden(false);
            // A noted change always sets the pane again; without one, the pane does so only if it
            // marked itself stale.
            if (changed)
                m_pane->bringUpToDate();
            else
                m_pane->catchUpIfStale();
        }
    }
    m_state->appear();
}

void SettingsPanel::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

void SettingsPanel::keyPressEvent(QKeyEvent* event)
{
    // Without a header and a close action the key is passed to the base class, which lets it
    // travel on to the parent widgets.
    if (event->key() == Qt::Key_Escape && m_showHeader && m_state->onClose) {
        m_state->closePanelLater();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // New texts change what is drawn, so a held panel counts as changed; its texts are still
        // replaced at once below.
        m_heldChange = m_heldChange || m_holding;
        if (m_holding)
            Q_EMIT heldContentChanged();
        retranslate();
    }
}

void SettingsPanel::retranslate()
{
    if (m_title)
        m_title->setText(tr("Settings"));
    if (m_close) {
        m_close->setToolTip(tr("Close Settings (Esc)"));
        m_close->setAccessibleName(tr("Close Settings"));
    }
    m_search->setPlaceholderText(tr("Search"));
    m_search->setAccessibleName(tr("Search settings"));
    // The rail's rows take the new titles in place; the width follows them.
    for (const auto& [tab, row] : m_rows)
        row->setTitle(settingsTab::title(tab));
    updateRail();
    // So do the pane's.
    if (m_pane) {
        // The tab stays the same, so without this showPane() would return early. The old pane is
        // still in the scroll area, and showPane() takes it out and deletes it from there.
        m_pane = nullptr;
        showPane();
    }
}

// The panel holds the keyboard for Escape and draws no focus of its own: the window's activation,
// which moves the focus out and back, draws nothing again.
void SettingsPanel::focusInEvent(QFocusEvent*) { }

void SettingsPanel::focusOutEvent(QFocusEvent*) { }

} // namespace kavori
