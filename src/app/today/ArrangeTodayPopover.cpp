/*
 * Shows a popup panel that lists the Today cards in two sections, those on the rail and those that
 * can be added. A click on a row's button changes only the workspace, never the rows themselves.
 * The workspace's change signal then leads to updateRows, which reads both card lists again and
 * brings the rows, their buttons and the panel's size in line with them. That method also runs at
 * the end of construction and after a language change. Rows are kept across updates where
 * possible, so the widgets and the two row lists must always be changed together.
 */
#include "ArrangeTodayPopover.h"

#include "TodayLabel.h"
#include "TodayPieces.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "core/workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace kavori {

namespace {

QString objectNameFor(TodayCardKind card, ArrangeTodayPopover::Action action)
{
    // Indexed by the action's numeric value, so the order here must match the order of the
    // enumerators. Hiding a card gives "hide:" followed by the card's raw value.
    static const char* const names[] = { "moveUp", "moveDown", "hide", "add" };
    return QStringLiteral("%1:%2").arg(QLatin1String(names[int(action)]), todaycard::rawValue(card));
}

// A row of the "Add cards" section: bare at rest, the row wash easing in while the pointer is
// over it and out when it leaves (at once under reduce motion).
class HoverRow final : public QWidget {
public:
    explicit HoverRow(QWidget* parent)
        : QWidget(parent)
        , m_hover(new AnimatedValue(0, this))
    {
        // Without this attribute Qt sends no hover events to the widget, and the handler below
        // would never start the animation.
        setAttribute(Qt::WA_Hover);
        connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
            const bool hovered = event->type() == QEvent::HoverEnter;
            m_hover->animateTo(hovered ? 1 : 0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
        }
        // The event still goes to the base class, since the animation is only an addition to its
        // normal handling.
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        if (m_hover->value() <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        painting::paintRowHighlight(p, QRectF(rect()), 8, false, m_hover->value(), Appearance::shared().scheme());
    }

private:
    AnimatedValue* m_hover;
};

} // namespace

// The popup flag makes this a window of its own that closes on a click outside it. The sections
// must be built before updateRows runs at the end, because it fills their layouts and shows or
// hides the divider and the add block.
ArrangeTodayPopover::ArrangeTodayPopover(Workspace& workspace, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("arrangeTodayPopover"));
    todaypieces::ensureResources();
    setFixedWidth(300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    auto* titleBlock = new QWidget(this);
    auto* titleLayout = new QVBoxLayout(titleBlock);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(2);
    m_title = new TodayLabel(tr("Arrange Today"), KavoriFont::titleMedium(), kavoriInk, titleBlock);
    titleLayout->addWidget(m_title);
    m_caption = new TodayLabel(
        tr("Reorder, hide, or add cards in your Today rail."), KavoriFont::caption(), kavoriInkSoft, titleBlock);
    // The panel is 300 wide with margins of 16 on both sides, which leaves 268 for the caption, so
    // it has to wrap.
    m_caption->setWordWrap(true);
    titleLayout->addWidget(m_caption);
    layout->addWidget(titleBlock);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(360);
    scroll->viewport()->setAutoFillBackground(false);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_list = new QWidget;
    m_list->setAutoFillBackground(false);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(14);
    scroll->setWidget(m_list);
    // Repeated on purpose: setWidget turns background filling on for the widget it receives, which
    // would cover the painted panel.
    m_list->setAutoFillBackground(false);
    layout->addWidget(scroll);

    // Each sectionBlock call appends its block to the list at once, so the order of these
    // statements is the order on screen: showing, divider, add, then the stretch that takes up
    // spare height.
    m_showingLayout = sectionBlock(tr("Showing"), &m_showingHeading);
    m_addDivider = todaypieces::well(0, kavoriOutline, nullptr, m_list);
    m_addDivider->setObjectName(QStringLiteral("addDivider"));
    m_addDivider->setFixedHeight(1);
    m_listLayout->addWidget(m_addDivider);
    m_addLayout = sectionBlock(tr("Add cards"), &m_addHeading);
    m_addBlock = m_addLayout->parentWidget();
    m_listLayout->addStretch();

    // Changes that arrive while the popover is not visible do not touch the rows. Passing this as
    // the context ends the connection when the popover is destroyed.
    connect(&workspace, &Workspace::dataChanged, this, [this] {
        if (isVisible())
            updateRows();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    updateRows();
}

// Appends a heading with an empty section under it and returns the section's layout. Item 0 of
// that layout is the heading row and card rows start at index 1, which updateRows relies on when
// it empties a section. The heading label goes out through the pointer so that it can be
// translated later.
QVBoxLayout* ArrangeTodayPopover::sectionBlock(const QString& heading, TodayLabel** label)
{
    auto* block = new QWidget(m_list);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    *label = new TodayLabel(heading, KavoriFont::ui(11, QFont::DemiBold), kavoriInkSoft, block);
    (*label)->setContentsMargins(4, 0, 4, 0);
    auto* headingRow = new QWidget(block);
    auto* headingLayout = new QHBoxLayout(headingRow);
    // These 4 and the label's own 4 add up to 8, the left margin of the card rows.
    headingLayout->setContentsMargins(4, 0, 4, 0);
    headingLayout->addWidget(*label);
    layout->addWidget(headingRow);
    m_listLayout->addWidget(block);
    return layout;
}

// Builds the row for a card on the rail. Enabled states, tooltips and accessible names are left to
// updateRows, because they depend on the card's position and the language.
ArrangeTodayPopover::ShowingRow ArrangeTodayPopover::makeShowingRow(TodayCardKind card)
{
    using namespace todaypieces;
    // The accent is read when the symbol paints, so a new accent needs no new row.
    Workspace* workspace = &m_workspace;
    auto accentColor
        = [workspace](ColorScheme s) { return accent::color(accent::resolve(workspace->data().accentName), s); };
    QWidget* row = well(
        8, [](ColorScheme s) { return withOpacity(kavoriContainerHigh(s), 0.6); }, nullptr, m_list);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 5, 8, 5);
    layout->setSpacing(8);
    row->setObjectName(QStringLiteral("showing:") + todaycard::rawValue(card));
    QWidget* icon = symbol(todaycard::icon(card), 13, accentColor, row);
    auto* box = new QWidget(row);
    // A fixed width keeps the titles of all rows in one column, however wide each icon is.
    box->setFixedWidth(18);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(icon, 0, Qt::AlignCenter);
    layout->addWidget(box);
    auto* title = new TodayLabel(todaycard::title(card), KavoriFont::ui(13, QFont::Medium), kavoriInk, row);
    title->setObjectName(QStringLiteral("cardTitle"));
    layout->addWidget(title, 1);
    // The outer lambda may capture by reference because it runs only within this call. The click
    // handler runs much later, so it copies the card, the action and the offset. An offset of -1
    // moves the card one place up and 1 one place down; hiding ignores it.
    auto button = [&](Action action, const char* name, qint64 offset) {
        KavoriButton* b = KavoriButton::icon(QString::fromLatin1(name), 24, 10.5, row);
        b->setObjectName(objectNameFor(card, action));
        connect(b, &QAbstractButton::clicked, this, [this, card, action, offset] {
            if (action == Action::hide)
                m_workspace.hideTodayCard(card);
            else
                m_workspace.moveTodayCard(card, offset);
        });
        layout->addWidget(b);
        return b;
    };
    ShowingRow made { card, row, nullptr, nullptr, nullptr };
    made.up = button(Action::moveUp, "arrow.up", -1);
    made.down = button(Action::moveDown, "arrow.down", 1);
    made.hide = button(Action::hide, "eye.slash", 0);
    return made;
}

// Builds the row for a card that can be added. As with the showing rows, the button gets its
// tooltip and accessible name in updateRows.
ArrangeTodayPopover::HiddenRow ArrangeTodayPopover::makeHiddenRow(TodayCardKind card)
{
    using namespace todaypieces;
    auto* row = new HoverRow(m_list);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 5, 8, 5);
    layout->setSpacing(8);
    row->setObjectName(QStringLiteral("hidden:") + todaycard::rawValue(card));
    auto* box = new QWidget(row);
    box->setFixedWidth(18);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(symbol(todaycard::icon(card), 13, kavoriInkSoft, row), 0, Qt::AlignCenter);
    layout->addWidget(box);
    auto* title = new TodayLabel(todaycard::title(card), KavoriFont::ui(13, QFont::Normal), kavoriInk, row);
    title->setObjectName(QStringLiteral("cardTitle"));
    layout->addWidget(title, 1);
    KavoriButton* add = KavoriButton::icon(QStringLiteral("plus"), 24, 11, row);
    add->setObjectName(objectNameFor(card, Action::add));
    connect(add, &QAbstractButton::clicked, this, [this, card] { m_workspace.addTodayCard(card); });
    layout->addWidget(add);
    return { card, row, add };
}

// Matches both sections to the workspace. If A, B and C are showing and B gets hidden, the rows of
// A and C are reused, B's old row is hidden and deleted later, and the add section makes a new row
// for B. Positions, texts and sizes are then worked out afresh for all rows, kept or new.
void ArrangeTodayPopover::updateRows()
{
    const std::vector<TodayCardKind> visible = m_workspace.orderedTodayCards();
    const std::vector<TodayCardKind> hidden = m_workspace.availableHiddenTodayCards();

    // Each section keeps the rows of the cards it still lists, in the new order, and makes rows
    // only for cards that came into it. A row that leaves goes once the click that moved its
    // card has returned: its button may be the one being pressed.
    auto settle = [this](auto& rows, const std::vector<TodayCardKind>& cards, QVBoxLayout* section, auto make) {
        std::remove_reference_t<decltype(rows)> kept;
        for (const TodayCardKind card : cards) {
            // A null row marks an entry already carried over, so one widget is never placed twice.
            const auto same
                = std::find_if(rows.begin(), rows.end(), [card](const auto& r) { return r.row && r.card == card; });
            if (same != rows.end()) {
                kept.push_back(*same);
                // Clearing the old entry claims its row; whatever still has a row after this loop
                // belongs to a card that left the section.
                same->row = nullptr;
            } else {
                kept.push_back(make(card));
            }
        }
        for (const auto& gone : rows) {
            if (gone.row) {
                gone.row->hide();
                gone.row->deleteLater();
            }
        }
        rows = std::move(kept);
        // Takes out everything after the heading. Only the layout items are deleted here, not the
        // row widgets, which are added again below in the new order.
        while (section->count() > 1)
            delete section->takeAt(1);
        for (const auto& r : rows) {
            section->addWidget(r.row);
            // A widget that has not been shown takes no room in a layout, so new rows are shown
            // now, before the sizes are adjusted below.
            r.row->show();
        }
    };
    settle(m_showing, visible, m_showingLayout, [this](TodayCardKind card) { return makeShowingRow(card); });
    settle(m_hidden, hidden, m_addLayout, [this](TodayCardKind card) { return makeHiddenRow(card); });

    const qint64 count = qint64(m_showing.size());
    for (qint64 i = 0; i < count; ++i) {
        const ShowingRow& r = m_showing[size_t(i)];
        const QString title = todaycard::title(r.card);
        // Kept rows still hold the text they were made with, so the title is set again in case the
        // language has changed.
        r.row->findChild<TodayLabel*>(QStringLiteral("cardTitle"))->setText(title);
        // With three cards, the first cannot move up and the last cannot move down. With a single
        // card all three buttons are disabled, so the last card cannot be hidden from here.
        for (const auto& [b, help, enabled] :
            { std::tuple { r.up, tr("Move up"), i > 0 }, std::tuple { r.down, tr("Move down"), i < count - 1 },
                std::tuple { r.hide, tr("Hide card"), count >= 2 } }) {
            b->setToolTip(help);
            b->setAccessibleName(help + QStringLiteral(" ") + title);
            b->setEnabled(enabled);
        }
    }
    for (const HiddenRow& r : m_hidden) {
        r.row->findChild<TodayLabel*>(QStringLiteral("cardTitle"))->setText(todaycard::title(r.card));
        r.add->setToolTip(tr("Add %1").arg(todaycard::title(r.card)));
        r.add->setAccessibleName(r.add->toolTip());
    }
    m_addDivider->setVisible(!m_hidden.empty());
    m_addBlock->setVisible(!m_hidden.empty());
    // A new accent shows in the symbols, which read it when they paint.
    m_list->update();
    // The list takes its new size before the popover fits itself around it. The scroll area's
    // maximum height of 360 limits how far the panel grows; beyond that the list scrolls.
    m_list->adjustSize();
    adjustSize();
}

// Resets the four fixed texts here and leaves the texts of the rows to updateRows, which this
// calls even when the popover is not visible.
void ArrangeTodayPopover::retranslate()
{
    m_title->setText(tr("Arrange Today"));
    m_caption->setText(tr("Reorder, hide, or add cards in your Today rail."));
    m_showingHeading->setText(tr("Showing"));
    m_addHeading->setText(tr("Add cards"));
    updateRows();
}

void ArrangeTodayPopover::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Gives null when the card has no row or its section lacks the action, such as add for a card that
// is already showing. The pointer is good only until an update drops that row.
KavoriButton* ArrangeTodayPopover::button(TodayCardKind card, Action action) const
{
    for (const ShowingRow& r : m_showing) {
        if (r.card == card)
            return action == Action::moveUp  ? r.up
                : action == Action::moveDown ? r.down
                : action == Action::hide     ? r.hide
                                             : nullptr;
    }
    for (const HiddenRow& r : m_hidden) {
        if (r.card == card)
            return action == Action::add ? r.add : nullptr;
    }
    return nullptr;
}

QStringList ArrangeTodayPopover::showingTitles() const
{
    QStringList out;
    for (const ShowingRow& r : m_showing)
        out << todaycard::title(r.card);
    return out;
}

QStringList ArrangeTodayPopover::addTitles() const
{
    QStringList out;
    for (const HiddenRow& r : m_hidden)
        out << todaycard::title(r.card);
    return out;
}

bool ArrangeTodayPopover::showsAddSection() const
{
    // Asks for the divider's own hidden flag rather than isVisible, which would also be false
    // whenever the popover itself is closed.
    return !m_addDivider->isHidden();
}

void ArrangeTodayPopover::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    painting::paintPanel(p, QRectF(rect()), 12, Appearance::shared().scheme());
}

void ArrangeTodayPopover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // Sent however the popover came to be hidden, including a click outside it, and after the base
    // class has handled the event.
    Q_EMIT hidden();
}

} // namespace kavori
