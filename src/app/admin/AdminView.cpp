/*
 * Builds the dashboard's widgets and keeps them in step with AdminDashboardState. The header,
 * banner and loading row are made once and then only updated, while the section under them is
 * thrown away and rebuilt at each change of the state. Control runs one way: a click or the first
 * show calls the state, the state emits changed(), and sync() reads everything back from it.
 * Colours are passed as functions of the scheme and not as fixed values, so widgets can look them
 * up when they paint.
 */
#include "AdminView.h"

#include "AdminLiveModel.h"
#include "AdminRules.h"
#include "app/ui/Appearance.h"
#include "app/ui/CapsuleBadge.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/Painting.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "app/ui/TokenSymbol.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kavori {

namespace {

using adminRules::statusColor;

// A filled strip: the header's surface, the dividers and the hairlines.
class Fill final : public QWidget {
public:
    // A height of 0 leaves the size to the layout, as the header needs, since its contents decide
    // how tall it is. A positive height is fixed, as for the dividers and hairlines.
    Fill(std::function<QColor(ColorScheme)> color, int height, QWidget* parent)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        if (height > 0) {
            setFixedHeight(height);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
    }

protected:
    // The scheme is asked for at each paint, so a change of appearance needs a repaint and no new
    // widget.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color(Appearance::shared().scheme())); }

private:
    std::function<QColor(ColorScheme)> m_color;
};

// Stays a widget of its own, rather than a border on a row, so that callers can leave it out after
// the last row.
QWidget* hairline(QWidget* parent)
{
    return new Fill([](ColorScheme s) { return withOpacity(kavoriOutline(s), 0.6); }, 1, parent);
}

// The error banner: status red wash and outline on a rounded rectangle.
class Banner final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor red = adminRules::statusRed(Appearance::shared().scheme());
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen of width 1 is centred on its path, so the path is moved in by half a pixel. On a
        // widget 100 wide it runs from 0.5 to 99.5 and the stroke covers 0 to 100; without the
        // inset, half of it would be cut off at the edges.
        const QPainterPath shape = painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10);
        p.fillPath(shape, withOpacity(red, 0.1));
        p.setPen(QPen(withOpacity(red, 0.35), 1));
        p.drawPath(shape);
    }
};

// A dot of a colour of the current appearance.
class Dot final : public QWidget {
public:
    Dot(int side, std::function<QColor(ColorScheme)> color, QWidget* parent)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        // The fixed size keeps a layout from stretching the dot into an oval, because the ellipse
        // fills the whole rectangle.
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color(Appearance::shared().scheme()));
        p.drawEllipse(QRectF(rect()));
    }

private:
    std::function<QColor(ColorScheme)> m_color;
};

// Takes the colour as a function, not a value, so that the text can follow the appearance. The
// parent given here owns the label.
TokenLabel* label(const QString& text, qreal size, QFont::Weight weight, TokenLabel::ColorFn color, QWidget* parent)
{
    return new TokenLabel(text, KavoriFont::ui(size, weight), std::move(color), parent);
}

// "Updated " and the time with hours, minutes and seconds in the user's locale.
QString updatedLine(const QDateTime& time)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Short formats often leave out the seconds, and two refreshes within a minute would then look
    // the same. "HH:mm" becomes "HH:mm:ss" and "h:mm AP" becomes "h:mm:ss AP"; a format that
    // already has seconds is kept.
    if (!format.contains(QLatin1Char('s')))
        format.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return QObject::tr("Updated %1").arg(locale.toString(time.time(), format));
}

} // namespace

// Wraps the session's API client in the two read functions and hands over to the other
// constructor. The view keeps no reference to the session itself.
AdminView::AdminView(AccountSession& session, KavoriAccent accent, QWidget* parent)
    : AdminView(AdminReads::from(session.api()), accent, parent)
{
}

// The state is a child of the view and is destroyed with it, which also stops a load still
// running. The reads can be any two functions, so the view works without a cloud client.
AdminView::AdminView(AdminReads reads, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_state(new AdminDashboardState(std::move(reads), this))
    , m_accent(accent)
{
    setObjectName(QStringLiteral("adminView"));
    // This has to come before sync(), which uses the widgets made here without checking them. The
    // sync() at the end shows the state before any load: no banner, no time line and the Today
    // section over an empty snapshot.
    build();
    connect(m_state, &AdminDashboardState::changed, this, &AdminView::sync);
    // An appearance change only asks for a repaint. It does not go through sync(), so the current
    // section is kept.
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    sync();
}

// Makes the parts that live as long as the view: the header bar, a divider and the scrolling
// column. No section is made here; the column gets only the banner, the loading row and a closing
// stretch, and sync() puts the section between the last two.
void AdminView::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Header bar.
    m_header = new Fill(kavoriSurface, 0, this);
    auto* bar = new QHBoxLayout(m_header);
    bar->setContentsMargins(22, 12, 22, 12);
    bar->setSpacing(16);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(label(tr("Admin"), 16, QFont::DemiBold, kavoriInk, m_header));
    // Copied to a local so that the colour function holds the value and not a pointer to the view.
    const KavoriAccent accent = m_accent;
    auto* owner = new CapsuleBadge(
        tr("Owner"), KavoriFont::ui(10.5, QFont::DemiBold),
        [accent](ColorScheme s) { return accent::color(accent, s); }, QMarginsF(8, 2, 8, 2), m_header);
    titleRow->addWidget(owner, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    titles->addLayout(titleRow);
    m_updated = label(QString(), 11, QFont::Normal, kavoriInkSoft, m_header);
    m_updated->setObjectName(QStringLiteral("updatedLine"));
    titles->addWidget(m_updated);
    bar->addLayout(titles);
    bar->addStretch(1);
    m_tabs = new PillSegments(m_header);
    QStringList labels;
    // The segments follow allCases(), and the handler below turns a segment's index back through
    // the same array, so both must use the same order.
    for (AdminTab tab : adminTab::allCases())
        labels.append(adminTab::label(tab));
    m_tabs->setOptions(labels);
    // A click only changes the state; the new section appears when changed() comes back to sync().
    // The at() call checks the index and throws if it is out of range.
    connect(m_tabs, &PillSegments::activated, this,
        [this](int index) { m_state->setSelectedTab(adminTab::allCases().at(size_t(index))); });
    bar->addWidget(m_tabs, 0, Qt::AlignVCenter);
    m_refreshSpinner = new KavoriSpinner(14, m_header);
    bar->addWidget(m_refreshSpinner, 0, Qt::AlignVCenter);
    m_refresh = KavoriButton::secondary(tr("Refresh"), true, m_header);
    m_refresh->setSymbol(QStringLiteral("arrow.clockwise"), 11.5);
    connect(m_refresh, &QAbstractButton::clicked, this, &AdminView::refresh);
    bar->addWidget(m_refresh, 0, Qt::AlignVCenter);
    outer->addWidget(m_header);
    outer->addWidget(new Fill([](ColorScheme s) { return withOpacity(kavoriOutline(s), 0.75); }, 1, this));

    // Body.
    auto* scroll = new QScrollArea(this);
    // The body takes the viewport's width and grows with its content, so a long section scrolls as
    // a whole page.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setAutoFillBackground(false);
    // The viewport must not paint a background either, or it would cover the paper that
    // paintEvent() lays under everything.
    scroll->viewport()->setAutoFillBackground(false);
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(24, 24, 24, 24);
    m_column->setSpacing(20);

    m_banner = new Banner(body);
    auto* bannerRow = new QHBoxLayout(m_banner);
    bannerRow->setContentsMargins(12, 12, 12, 12);
    bannerRow->setSpacing(8);
    bannerRow->addWidget(new TokenSymbol(
        QStringLiteral("exclamationmark.triangle.fill"), 14, QSize(16, 16), adminRules::statusRed, -1, m_banner));
    m_bannerText = label(QString(), 12.5, QFont::Normal, kavoriInk, m_banner);
    m_bannerText->setObjectName(QStringLiteral("errorBanner"));
    // Error descriptions can be long; wrapping makes the banner taller instead of forcing the
    // column wider.
    m_bannerText->setWordWrap(true);
    bannerRow->addWidget(m_bannerText, 1);
    m_column->addWidget(m_banner);

    m_loadingRow = new QWidget(body);
    auto* loadingLine = new QHBoxLayout(m_loadingRow);
    loadingLine->setContentsMargins(0, 24, 0, 24);
    loadingLine->setSpacing(10);
    loadingLine->addWidget(new KavoriSpinner(16, m_loadingRow));
    loadingLine->addWidget(label(tr("Loading admin telemetry…"), 13, QFont::Normal, kavoriInkSoft, m_loadingRow), 1);
    m_column->addWidget(m_loadingRow);
    // The stretch must stay the last item: it pushes short content to the top, and sync() finds
    // the section's place by counting back from it.
    m_column->addStretch(1);
    scroll->setWidget(body);
    // The body shows the view's paper, not the palette's window colour the scroll area sets.
    body->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
}

// Loads on the first show only, so a view that is built but never shown makes no request. Hiding
// and showing it again keeps the data, and from then on only the Refresh button loads.
void AdminView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loadedOnShow) {
        // Set before the load starts, because loadAll() emits changed() at once and runs sync()
        // before it returns here.
        m_loadedOnShow = true;
        refresh();
    }
}

// The returned task is dropped on purpose of use: a QCoro task keeps running without its handle,
// and its outcome arrives through changed(). A call during a load does nothing, since loadAll()
// returns at once.
void AdminView::refresh()
{
    m_state->loadAll();
}

// Brings each widget in line with the state and never writes to the state. It runs at the start
// and end of a load and on a tab change, so it must give the right picture from any earlier one
// and cannot rely on what was shown before.
void AdminView::sync()
{
    const AdminDashboardState& s = *m_state;
    // The enum's number is used as the segment's index, which holds only while allCases() lists
    // the tabs in declaration order.
    m_tabs->setSelectedIndex(int(s.selectedTab()));
    m_refresh->setEnabled(!s.isLoading());
    m_refreshSpinner->setVisible(s.isLoading());
    // The arrow is taken away while the spinner turns, so the header shows one sign of refreshing
    // and not two.
    m_refresh->setSymbol(s.isLoading() ? QString() : QStringLiteral("arrow.clockwise"), 11.5);
    m_updated->setVisible(s.lastUpdated().has_value());
    m_updated->setText(s.lastUpdated() ? updatedLine(*s.lastUpdated()) : QString());
    // The message and the section are independent: after a failed refresh the banner stands above
    // the data of the last good load.
    m_banner->setVisible(s.errorMessage().has_value());
    m_bannerText->setText(s.errorMessage().value_or(QString()));
    m_loadingRow->setVisible(s.showsLoadingRow());

    // The section is built afresh from the state; the dashboard's lists are short.
    if (m_section) {
        // Deletion waits for the event loop, so the old section is hidden first; otherwise both
        // would be laid out together for a moment.
        m_section->hide();
        m_section->deleteLater();
        m_section = nullptr;
        // The model is a child of the section's card and goes with it, so the pointer must be
        // dropped here too. It stays null unless buildLive() makes a new one.
        m_liveModel = nullptr;
    }
    // During a first load the loading row stands in for the section and m_section stays null. A
    // later load keeps the section on screen, because a snapshot is already held.
    if (!s.showsLoadingRow()) {
        switch (s.selectedTab()) {
        case AdminTab::today:
            m_section = buildToday();
            break;
        case AdminTab::people:
            m_section = buildPeople();
            break;
        case AdminTab::live:
            m_section = buildLive();
            break;
        case AdminTab::running:
            m_section = buildRunning();
            break;
        }
        m_section->setObjectName(QStringLiteral("section:") + adminTab::rawValue(s.selectedTab()));
        // Inserts just before the closing stretch. With banner, loading row and stretch the count
        // is 3, so the section goes in at 2; an old section still waiting for deletion raises both
        // numbers by one and the new one still lands before the stretch. Inserting also gives the
        // section its parent, as the build functions return it without one.
        m_column->insertWidget(m_column->count() - 1, m_section);
    }
}

// Lays the metric cards out two to a row. An empty snapshot gives the same cards as a loaded one,
// so the tab needs no separate empty state.
QWidget* AdminView::buildToday()
{
    auto* section = new QWidget;
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    const KavoriAccent accent = m_accent;
    int i = 0;
    for (const adminRules::MetricCard& m : adminRules::metricCards(m_state->shownSnapshot())) {
        auto* card = new KavoriCard(section);
        card->setObjectName(QStringLiteral("metric:") + m.icon);
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(6);
        texts->addWidget(label(m.title, 12.5, QFont::Medium, kavoriInkSoft, card));
        auto* value = label(m.value, 30, QFont::Bold, kavoriInk, card);
        value->setObjectName(QStringLiteral("metricValue"));
        texts->addWidget(value);
        texts->addWidget(label(m.detail, 11.5, QFont::Normal, kavoriInkSoft, card));
        row->addLayout(texts, 1);
        // The card list is a temporary that ends with the loop, so the colour function takes its
        // own copy of the tint for later paints.
        const adminRules::Tint tint = m.tint;
        auto* icon = new TokenSymbol(
            m.icon, 16, QSize(34, 34), [tint, accent](ColorScheme s) { return adminRules::tintColor(tint, accent, s); },
            10, card);
        icon->setObjectName(QStringLiteral("metricIcon"));
        row->addWidget(icon, 0, Qt::AlignTop);
        card->contentLayout()->addLayout(row);
        // Dividing gives the row and the remainder the column: the third card has i = 2 and goes
        // to row 1, column 0.
        grid->addWidget(card, i / 2, i % 2);
        ++i;
    }
    // Equal stretch keeps both columns the same width whatever the length of their texts.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return section;
}

// Builds the table from plain layouts, with the heading line and the user rows passing through the
// same cells helper so that their columns line up. With no users it returns early with a note
// under the header.
QWidget* AdminView::buildPeople()
{
    const std::vector<AdminUserSummary> users = m_state->shownSnapshot().recentUsers;
    auto* card = new KavoriCard;
    auto* header = new QHBoxLayout;
    header->addWidget(label(tr("Recent users"), 14, QFont::DemiBold, kavoriInk, card));
    header->addStretch(1);
    header->addWidget(label(tr("%n shown", nullptr, int(users.size())), 12, QFont::Normal, kavoriInkSoft, card));
    card->contentLayout()->addLayout(header);
    if (users.empty()) {
        auto* empty = label(tr("No recent user activity returned."), 13, QFont::Normal, kavoriInkSoft, card);
        empty->setContentsMargins(0, 12, 0, 12);
        card->addWidget(empty);
        // Leaving here also guarantees that the list has a last user when the rows below ask for
        // its id.
        return card;
    }
    auto* table = new QVBoxLayout;
    table->setSpacing(0);
    // The plan column's box, made before what it holds so the widgets stay in reading order.
    const auto planBox = [card] {
        auto* box = new QWidget(card);
        box->setFixedWidth(68);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->addStretch(1);
        return box;
    };
    // Three columns have fixed widths and the user column takes the rest. The fixed ones need 68 +
    // 72 + 82 and three gaps of 12, 258 in all, so a row 600 wide leaves 342 for the user.
    const auto cells = [](QHBoxLayout* row, QWidget* user, QWidget* plan, QWidget* sessions, QWidget* focus) {
        row->setSpacing(12);
        row->addWidget(user, 1);
        // The plan widget must have been made with planBox() as its parent: the box is found
        // through that parent and its layout is cast without a check.
        QWidget* box = plan->parentWidget();
        // Placed before the box's stretch, so the badge keeps its own width at the leading edge
        // instead of filling all 68.
        static_cast<QHBoxLayout*>(box->layout())->insertWidget(0, plan, 0, Qt::AlignLeading | Qt::AlignVCenter);
        row->addWidget(box);
        sessions->setFixedWidth(72);
        focus->setFixedWidth(82);
        row->addWidget(sessions);
        row->addWidget(focus);
    };
    // Leading and trailing are used instead of left and right, so the headings change sides with
    // the layout direction.
    const auto heading = [](const QString& text, Qt::Alignment align, QWidget* parent) {
        auto* l = label(
            text, 11.5, QFont::Medium, [](ColorScheme s) { return withOpacity(kavoriInkSoft(s), 0.85); }, parent);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    auto* headings = new QHBoxLayout;
    headings->setContentsMargins(0, 6, 0, 6);
    QWidget* userHeading = heading(tr("User"), Qt::AlignLeading, card);
    // The box is made here, between the User and Sessions headings, which gives the card's
    // children the order of the columns.
    QWidget* planHeading = heading(tr("Plan"), Qt::AlignLeading, planBox());
    QWidget* sessionsHeading = heading(tr("Sessions"), Qt::AlignTrailing, card);
    QWidget* focusHeading = heading(tr("Focus"), Qt::AlignTrailing, card);
    cells(headings, userHeading, planHeading, sessionsHeading, focusHeading);
    table->addLayout(headings);
    table->addWidget(hairline(card));
    const KavoriAccent accent = m_accent;
    // The last row is recognised by id and not by position, so an earlier row that repeats the
    // last id also goes without a hairline.
    const QString lastID = users.back().id;
    for (const AdminUserSummary& user : users) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 10, 0, 10);
        auto* who = new QWidget(card);
        who->setObjectName(QStringLiteral("user:") + user.id);
        auto* whoColumn = new QVBoxLayout(who);
        whoColumn->setContentsMargins(0, 0, 0, 0);
        whoColumn->setSpacing(2);
        whoColumn->addWidget(label(adminRules::userName(user), 13, QFont::Medium, kavoriInk, who));
        // Without an address the second line is left out, and the name alone is centred in the
        // row.
        if (!user.email.isEmpty()) {
            auto* email = label(user.email, 11.5, QFont::Normal, kavoriInkSoft, who);
            // Lets the address be selected with the mouse and copied.
            email->setTextInteractionFlags(Qt::TextSelectableByMouse);
            whoColumn->addWidget(email);
        }
        // Worked out once per row and copied into the colour function, so that later paints need
        // neither the user nor the plan's name. A free plan is drawn in soft ink on a neutral
        // fill, any other in the accent.
        const bool free = adminRules::isFreePlan(user.plan);
        auto* plan = new CapsuleBadge(
            user.plan, KavoriFont::ui(11, QFont::DemiBold),
            [free, accent](ColorScheme s) { return free ? kavoriInkSoft(s) : accent::color(accent, s); },
            QMarginsF(8, 3, 8, 3), planBox());
        plan->setObjectName(QStringLiteral("planBadge"));
        if (free)
            plan->setFill(kavoriContainerHigh);
        auto* sessions = label(adminRules::sessionsCell(user.sessions), 12.5, QFont::Normal, kavoriInk, card);
        sessions->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        auto* focus = label(adminRules::focusCell(user.focusMinutes), 12.5, QFont::Normal, kavoriInkSoft, card);
        focus->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        cells(row, who, plan, sessions, focus);
        table->addLayout(row);
        if (user.id != lastID)
            table->addWidget(hairline(card));
    }
    card->contentLayout()->addLayout(table);
    return card;
}

// Shows the header with its count in both cases, then either a note or the list. The model and the
// view are made only when there are entries, so m_liveModel stays null for an empty list.
QWidget* AdminView::buildLive()
{
    const std::vector<AdminLiveEntry> entries = m_state->shownSnapshot().liveEntries;
    auto* card = new KavoriCard;
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(label(tr("Live activity"), 14, QFont::DemiBold, kavoriInk, card));
    auto* subtitle = label(tr("Active focus timers and notebook writers — no private titles or note content."), 12,
        QFont::Normal, kavoriInkSoft, card);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    auto* badge = KavoriWell::capsule(card);
    badge->setObjectName(QStringLiteral("liveCount"));
    auto* badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(10, 4, 10, 4);
    badgeRow->setSpacing(6);
    // The dot needs to know only whether there are entries, so its colour function holds this flag
    // and not the list.
    const bool any = !entries.empty();
    badgeRow->addWidget(new Dot(
        7, [any](ColorScheme s) { return any ? adminRules::statusGreen(s) : kavoriInkSoft(s); }, badge));
    badgeRow->addWidget(
        label(adminRules::liveCountText(qsizetype(entries.size())), 12, QFont::Medium, kavoriInkSoft, badge));
    header->addWidget(badge, 0, Qt::AlignTop);
    card->contentLayout()->addLayout(header);

    if (entries.empty()) {
        auto* empty
            = label(tr("No active timers or notebook writers right now."), 13, QFont::Normal, kavoriInkSoft, card);
        empty->setContentsMargins(0, 12, 0, 12);
        card->addWidget(empty);
        return card;
    }
    // The card owns the model, so both are deleted together when the next sync() replaces the
    // section.
    m_liveModel = new AdminLiveModel(card);
    m_liveModel->setEntries(entries);
    auto* list = new QListView(card);
    list->setObjectName(QStringLiteral("liveList"));
    list->setModel(m_liveModel);
    // A view does not take ownership of its delegate, so the list is given as its parent to have
    // it deleted with the list.
    list->setItemDelegate(new AdminLiveDelegate(m_accent, list));
    // Lets the view measure one row for all of them, which holds because the delegate's size hint
    // has a fixed height.
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    // The rows are for reading only: they can be neither selected nor reached with the keyboard
    // focus.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->viewport()->setAutoFillBackground(false);
    // The list is as tall as all its rows and has no scroll bars, so the page scrolls and not the
    // list: 5 entries give 54 * 5 = 270. The height must come from the delegate's constant, or
    // rows would be cut off or leave a gap.
    list->setFixedHeight(AdminLiveDelegate::rowHeight * int(entries.size()));
    card->contentLayout()->addWidget(list);
    return card;
}

// Stacks the overall status, the services and, when there are some, the incidents. The rule gets
// the optionals themselves, because a missing snapshot and a failed health check lead to different
// texts.
QWidget* AdminView::buildRunning()
{
    const adminRules::RunningStatus r = adminRules::runningStatus(m_state->snapshot(), m_state->systemStatus());
    // An empty status stands in for a missing one, so the lists below can be read without a check
    // and show as having no entries.
    const SystemStatusSnapshot status = m_state->systemStatus().value_or(SystemStatusSnapshot {});
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);

    const QString word = r.statusWord;
    // Makes a colour function for one status word. The word is copied into it, because the widgets
    // call it at later paints, when the item it came from is gone.
    const auto colorOf = [](QString w) { return [w](ColorScheme s) { return statusColor(w, s); }; };
    auto* statusCard = new KavoriCard(section);
    statusCard->setObjectName(QStringLiteral("statusCard"));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new Dot(10, colorOf(word), statusCard), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        label(r.allClear ? tr("All systems operational") : r.title, 14.5, QFont::DemiBold, kavoriInk, statusCard));
    texts->addWidget(label(r.subtitle, 12, QFont::Normal, kavoriInkSoft, statusCard));
    row->addLayout(texts, 1);
    auto* badge = new CapsuleBadge(
        r.badge, KavoriFont::ui(11.5, QFont::DemiBold), colorOf(word), QMarginsF(10, 4, 10, 4), statusCard);
    badge->setObjectName(QStringLiteral("healthBadge"));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    statusCard->contentLayout()->addLayout(row);
    column->addWidget(statusCard);

    auto* services = new KavoriCard(section);
    services->setObjectName(QStringLiteral("servicesCard"));
    services->addWidget(label(tr("Services"), 14, QFont::DemiBold, kavoriInk, services));
    // The services card stays with a note when there is nothing to list, and the check also makes
    // the call to back() below valid.
    if (status.services.empty()) {
        auto* none = label(tr("No individual service checks returned."), 12.5, QFont::Normal, kavoriInkSoft, services);
        none->setContentsMargins(0, 6, 0, 6);
        services->addWidget(none);
    } else {
        auto* rows = new QVBoxLayout;
        rows->setSpacing(0);
        const QString lastID = status.services.back().id;
        for (const ServiceStatusItem& item : status.services) {
            auto* line = new QHBoxLayout;
            line->setContentsMargins(0, 10, 0, 10);
            line->setSpacing(10);
            // The colour comes from the word as the server sent it; only the shown text is
            // capitalised.
            line->addWidget(new Dot(8, colorOf(item.status), services), 0, Qt::AlignVCenter);
            line->addWidget(label(item.name, 13, QFont::Normal, kavoriInk, services), 1);
            line->addWidget(
                label(adminRules::capitalized(item.status), 12, QFont::Medium, colorOf(item.status), services));
            rows->addLayout(line);
            // As in the people table, the id decides which row is last: services a, b and c get
            // lines after a and b.
            if (item.id != lastID)
                rows->addWidget(hairline(services));
        }
        services->contentLayout()->addLayout(rows);
    }
    column->addWidget(services);

    // Unlike the services, incidents have no empty state: the whole card is left out when there
    // are none.
    if (!status.incidents.empty()) {
        auto* incidents = new KavoriCard(section);
        incidents->setObjectName(QStringLiteral("incidentsCard"));
        incidents->addWidget(label(tr("Active incidents"), 14, QFont::DemiBold, kavoriInk, incidents));
        auto* rows = new QVBoxLayout;
        rows->setSpacing(0);
        const QString lastID = status.incidents.back().id;
        for (const StatusIncidentItem& item : status.incidents) {
            auto* block = new QVBoxLayout;
            block->setContentsMargins(0, 10, 0, 10);
            block->setSpacing(4);
            auto* first = new QHBoxLayout;
            auto* title = label(item.title, 13, QFont::DemiBold, kavoriInk, incidents);
            // The wrapping title takes the free width, while the badge keeps its size and stays
            // level with the first line.
            title->setWordWrap(true);
            first->addWidget(title, 1);
            // The impact changes the badge's text and not its colour, which is amber for each
            // incident.
            first->addWidget(new CapsuleBadge(adminRules::capitalized(item.impact), KavoriFont::ui(11, QFont::DemiBold),
                                 adminRules::statusAmber, QMarginsF(8, 2, 8, 2), incidents),
                0, Qt::AlignTop);
            block->addLayout(first);
            if (!item.latestUpdate.isEmpty()) {
                auto* update = label(item.latestUpdate, 12, QFont::Normal, kavoriInkSoft, incidents);
                update->setWordWrap(true);
                block->addWidget(update);
            }
            rows->addLayout(block);
            if (item.id != lastID)
                rows->addWidget(hairline(incidents));
        }
        incidents->contentLayout()->addLayout(rows);
        column->addWidget(incidents);
    }
    return section;
}

// Asks for visibility relative to this view, so the answer is right even while the view itself is
// not on screen; isVisible() would then be false for all its children.
QString AdminView::bannerText() const
{
    return m_banner->isVisibleTo(this) ? m_bannerText->text() : QString();
}

// Empty until a load has succeeded. A later failure leaves the earlier time in place, since the
// state records a time only on success.
QString AdminView::updatedText() const
{
    return m_updated->isVisibleTo(this) ? m_updated->text() : QString();
}

// Tells whether the row is standing in for the section, also when the view has not been shown yet.
bool AdminView::loadingRowShown() const
{
    return m_loadingRow->isVisibleTo(this);
}

// Collects the section's texts from its labels and badges in the order the widgets were made,
// depth first, which is why the build functions create them in reading order. While the loading
// row is shown there is no section and the list is empty.
QStringList AdminView::sectionTexts() const
{
    QStringList texts;
    if (!m_section)
        return texts;
    // Live entries are painted by the delegate and are not widgets, so their texts are not found
    // here; they can be read from the model.
    for (QWidget* w : m_section->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w))
            texts.append(l->text());
        else if (auto* b = qobject_cast<CapsuleBadge*>(w))
            texts.append(b->text());
    }
    return texts;
}

// Paints the paper under the whole view. The scroll area and its body leave their backgrounds
// unfilled so that it shows through.
void AdminView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
