/*
 * Shows the parked thoughts in a popup with a field for adding new ones. Parking, promoting and
 * removing go to the workspace, and the list follows from its dataChanged signal rather than from
 * the click. showThoughts() compares the workspace's thoughts with those last shown, and only on a
 * difference updates the rows, measures the list and colours it. While the popup is hidden,
 * changes are passed over, and setVisible() catches up before it opens.
 */
#include "ParkingLotPopover.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/PlainText.h"
#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kavori {

// One parked thought: its text, "Make task" and the button that throws it away.
class ParkedThoughtRow final : public QWidget {
public:
    // The button handlers read m_id when clicked, not when connected, so they act on the thought
    // last given to setItem(). They hold the workspace by reference, so it has to outlive the row.
    ParkedThoughtRow(Workspace& workspace, QWidget* parent)
        : QWidget(parent)
    {
        auto* h = new QHBoxLayout(this);
        h->setContentsMargins(0, 2, 0, 2);
        h->setSpacing(8);
        m_label = new QLabel(this);
        m_label->setFont(KavoriFont::bodyMedium());
        m_label->setWordWrap(true);
        auto* make = KavoriButton::quiet(ParkingLotPopover::tr("Make task"), 12, this);
        auto* remove = KavoriButton::icon(QStringLiteral("xmark"), 24, 11, this);
        connect(make, &QAbstractButton::clicked, this, [this, &workspace] { workspace.promoteParkedThought(m_id); });
        connect(remove, &QAbstractButton::clicked, this, [this, &workspace] { workspace.removeParkedThought(m_id); });
        h->addWidget(m_label, 1);
        h->addWidget(make);
        h->addWidget(remove);
    }

    void setItem(const ParkingLotItem& item)
    {
        m_id = item.id;
        // The label is touched only when the text differs, which spares a new layout for rows that
        // stay the same.
        if (m_label->text() != item.text)
            plainText::setLabelText(m_label, item.text);
    }

private:
    QUuid m_id;
    QLabel* m_label;
};

ParkingLotPopover::ParkingLotPopover(Workspace& workspace, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_workspace(workspace)
{
    setFixedWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    m_title = new QLabel(tr("Parking lot"), this);
    m_title->setFont(KavoriFont::titleMedium());
    m_note = new QLabel(tr("Jot a distraction here so you can stay in the round."), this);
    m_note->setFont(KavoriFont::ui(12.5, QFont::Normal));
    m_note->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_note);

    auto* well = new KavoriWell(10, this);
    auto* entry = new QHBoxLayout(well);
    entry->setContentsMargins(12, 8, 12, 8);
    entry->setSpacing(8);
    m_field = new QLineEdit(well);
    m_field->setFrame(false);
    m_field->setPlaceholderText(tr("Park a thought…"));
    m_field->setFont(KavoriFont::bodyMedium());
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("background: transparent;"));
    m_park = KavoriButton::secondary(tr("Park"), true, well);
    entry->addWidget(m_field, 1);
    entry->addWidget(m_park);
    layout->addWidget(well);
    connect(m_field, &QLineEdit::returnPressed, this, &ParkingLotPopover::park);
    connect(m_park, &QAbstractButton::clicked, this, &ParkingLotPopover::park);
    // Text of nothing but spaces counts as empty. The direct call after connecting disables the
    // button at the start, since textChanged has not been sent yet.
    const auto updatePark = [this] { m_park->setEnabled(!text::trimmed(m_field->text()).isEmpty()); };
    connect(m_field, &QLineEdit::textChanged, this, updatePark);
    updatePark();

    m_divider = new QWidget(this);
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    layout->addWidget(m_divider);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; setWidget() below makes the scroll area its owner.
    m_list = new QWidget;
    m_listLayout = new QVBoxLayout(m_list);
    m_rows = KeptRows<QUuid, ParkedThoughtRow>(m_listLayout);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(6);
    m_scroll->setWidget(m_list);
    // These two come after setWidget(), which turns on background filling for the list. Otherwise
    // the list would cover the paper colour drawn in paintEvent().
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    layout->addWidget(m_scroll);

    // The rows wait for the popover to show (see setVisible()).
    m_divider->hide();
    m_scroll->hide();
    connect(&workspace, &Workspace::dataChanged, this, [this] {
        if (isVisible())
            showThoughts();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, &ParkingLotPopover::restyle);
    restyle();
}

// show() and hide() both pass through here, so the rows are up to date however the popup is
// opened. If the caller has already run showThoughts(), the second call finds nothing changed and
// returns at once.
void ParkingLotPopover::setVisible(bool visible)
{
    if (visible && !isVisible())
        showThoughts();
    QFrame::setVisible(visible);
}

// Applies the current colour scheme to the labels, the field and the divider. It runs on a change
// of appearance and at the end of showThoughts(), because newly made rows have no ink of their own
// yet.
void ParkingLotPopover::restyle()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, kavoriInk(scheme));
    ink.setColor(QPalette::Text, kavoriInk(scheme));
    ink.setColor(QPalette::PlaceholderText, withOpacity(kavoriInkSoft(scheme), 0.8));
    m_title->setPalette(ink);
    m_field->setPalette(ink);
    for (QLabel* row : m_list->findChildren<QLabel*>())
        row->setPalette(ink);
    QPalette soft = m_note->palette();
    soft.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
    m_note->setPalette(soft);
    QPalette divider = m_divider->palette();
    divider.setColor(QPalette::Window, kavoriOutline(scheme));
    m_divider->setPalette(divider);
    update();
}

void ParkingLotPopover::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Opened to jot something down: the keyboard goes straight to the field.
    m_field->setFocus(Qt::PopupFocusReason);
}

// Serves both Return and the button. Return arrives even while the button is disabled, so the text
// is passed on just as typed and may be blank.
void ParkingLotPopover::park()
{
    m_workspace.parkThought(m_field->text());
    m_field->clear();
}

void ParkingLotPopover::showThoughts()
{
    // Most workspace changes (a task's new version, a sync's receipt) leave the parked thoughts as
    // they were, and then nothing here needs measuring again.
    const std::vector<ParkingLotItem>& items = m_workspace.data().parkingLot;
    // m_shownOnce matters for an empty parking lot: the first call would find it equal to the
    // still empty m_shownItems and skip the set-up.
    if (m_shownOnce && items == m_shownItems)
        return;
    m_shownOnce = true;
    m_shownItems = items;
    std::vector<QUuid> ids;
    ids.reserve(items.size());
    for (const ParkingLotItem& item : items)
        ids.push_back(item.id);
    // A thought keeps its row while it stays parked; only parked and thrown-away ones change rows.
    m_rows.setKeys(ids, [this](const QUuid&) { return new ParkedThoughtRow(m_workspace, m_list); });
    // Kept rows are filled again too, since a thought can change its text under the same id. Row i
    // must belong to items[i], which is why the keys were given in the order of the items.
    for (size_t i = 0; i < items.size(); ++i)
        m_rows.at(i)->setItem(items[i]);
    m_divider->setVisible(!items.empty());
    m_scroll->setVisible(!items.empty());
    // The rows' height at the popover's inner width: wrapped thoughts take more than one line.
    m_listLayout->activate();
    // The fixed width of 320 less the 16 pixel margins on both sides leaves 288. These numbers
    // belong to the constructor and have to change together.
    const int innerWidth = width() - 32;
    const int listHeight
        = m_listLayout->hasHeightForWidth() ? m_listLayout->heightForWidth(innerWidth) : m_list->sizeHint().height();
    // Short lists get exactly their height, and longer ones stop at 200 and scroll: 90 stays 90,
    // 260 becomes 200.
    m_scroll->setFixedHeight(std::min(200, listHeight));
    restyle();
    // An open popup has to be resized here, and the resize event lets FocusView place it beside
    // its button again. A hidden one is sized when it is opened.
    if (isVisible())
        adjustSize();
}

void ParkingLotPopover::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(scheme));
    p.setPen(kavoriOutline(scheme));
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the outline stays sharp and
    // inside the widget: at a width of 320 it runs from 0.5 to 319.5.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace kavori
