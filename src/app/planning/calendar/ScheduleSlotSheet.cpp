/*
 * Builds a sheet that fills its parent and dims it, and keeps the user's choices in one state
 * struct, m_state. Clicks, typing and the list's arrow keys change that struct and then call
 * refresh(), which pushes it back into the widgets together with the workspace's current
 * unscheduled tasks. Workspace changes run the same refresh. Confirming hands the state to the
 * slot rules and closes only when a task was scheduled. Both confirm and dismiss stop at m_closed,
 * so a closed sheet does nothing more.
 */
#include "ScheduleSlotSheet.h"

#include "DayTaskListModel.h"
#include "DayTaskRowDelegate.h"
#include "DurationChips.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PaintedList.h"
#include "app/ui/Painting.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

namespace kavori {

namespace {

// Less the column's 24 on either side, 480 leaves 432 for content.
constexpr int panelWidth = 480;
constexpr int listMaxHeight = 190;

TokenLabel* smallLabel(const QString& text, QWidget* parent)
{
    return new TokenLabel(text, 11.5, QFont::Medium, kavoriInkSoft, parent);
}

} // namespace

// The order at the end matters: refresh() touches nearly every child, so it can run only once all
// are built, and preselection comes before it so that the first paint already shows the chosen
// task and its length.
ScheduleSlotSheet::ScheduleSlotSheet(Instant slotDate, Context context, QWidget* parent)
    : QWidget(parent)
    , m_slotDate(slotDate)
    , m_context(std::move(context))
{
    // Mouse events that no child takes end at the sheet; otherwise Qt would pass them on to the
    // parent it covers.
    setAttribute(Qt::WA_NoMousePropagation);
    if (parent) {
        setGeometry(parent->rect());
        // The parent's Resize events arrive in eventFilter(), which keeps the sheet at the
        // parent's full size.
        parent->installEventFilter(this);
    }
    auto* outer = new QVBoxLayout(this);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("scheduleSlotSheet"));
    m_panel->setFixedWidth(panelWidth);
    m_panel->setAccessibleName(scheduleSlot::title());
    outer->addWidget(m_panel, 0, Qt::AlignCenter);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    // Header: title and the chosen time, the close button.
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(new TokenLabel(scheduleSlot::title(), KavoriFont::titleLarge(), kavoriInk, m_panel));
    // Left empty here; refresh() writes the date, since it changes with the start offset.
    m_dateLine = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, m_panel);
    titles->addWidget(m_dateLine);
    header->addLayout(titles, 1);
    m_closeButton = KavoriButton::icon(QStringLiteral("xmark"), 30, 11, m_panel);
    m_closeButton->setAccessibleName(tr("Close"));
    // Clicking it leaves the keyboard focus where it was, and Tab skips it.
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    header->addWidget(m_closeButton, 0, Qt::AlignTop);
    column->addLayout(header);

    // Start offset and length.
    auto* options = new QHBoxLayout;
    options->setSpacing(12);
    auto* offsetGroup = new QVBoxLayout;
    offsetGroup->setSpacing(6);
    offsetGroup->addWidget(smallLabel(tr("Start offset"), m_panel));
    m_offset = new PillSegments(m_panel);
    QStringList offsetLabels;
    for (int minutes : scheduleSlot::minuteOffsets())
        offsetLabels << scheduleSlot::offsetLabel(minutes);
    m_offset->setOptions(offsetLabels);
    m_offset->setAccessibleName(tr("Start offset"));
    offsetGroup->addWidget(m_offset, 0, Qt::AlignLeft);
    options->addLayout(offsetGroup);
    auto* durationGroup = new QVBoxLayout;
    durationGroup->setSpacing(6);
    durationGroup->addWidget(smallLabel(tr("Duration"), m_panel));
    // The accent goes in as a callback, so the chips can ask for the colour of the present scheme
    // instead of keeping the one from construction.
    m_durations = new DurationChips(
        scheduleSlot::durations(), [this] { return accentColor(); }, m_panel);
    durationGroup->addWidget(m_durations, 0, Qt::AlignLeft);
    durationGroup->addStretch(1);
    options->addLayout(durationGroup);
    options->addStretch(1);
    // Side by side where both fit the sheet; longer words ("15 Min." in German, "15 min" in
    // French) put the lengths below the offset, every chip whole.
    if (m_offset->sizeHint().width() + options->spacing() + m_durations->sizeHint().width()
        > panelWidth - column->contentsMargins().left() - column->contentsMargins().right())
        options->setDirection(QBoxLayout::TopToBottom);
    column->addLayout(options);

    // The task picker.
    auto* picker = new QVBoxLayout;
    picker->setSpacing(6);
    picker->addWidget(smallLabel(tr("Pick an unscheduled task"), m_panel));
    // Stands in for the list: refresh() shows exactly one of the two.
    m_empty = new TokenLabel(scheduleSlot::emptyListText(), KavoriFont::bodyMedium(), kavoriInkSoft, m_panel);
    m_empty->setWordWrap(true);
    m_empty->setContentsMargins(0, 8, 0, 8);
    picker->addWidget(m_empty);
    m_model = new DayTaskListModel(this);
    m_delegate = new DayTaskRowDelegate(DayTaskRowDelegate::Look::picker, *m_model, [this] { return accentColor(); });
    m_list = paintedList(m_model, m_delegate, m_panel);
    // The keyboard moves a current row through the picker.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setAccessibleName(tr("Unscheduled tasks"));
    // Lets eventFilter() turn Up and Down into picks before the view handles them.
    m_list->installEventFilter(this);
    picker->addWidget(m_list);
    column->addLayout(picker);

    // A new task typed on the spot.
    m_quick = new QLineEdit(m_panel);
    m_quick->setPlaceholderText(scheduleSlot::quickFieldPlaceholder());
    m_quick->setFont(KavoriFont::bodyMedium());
    m_quick->setFrame(false);
    m_quick->setTextMargins(10, 8, 10, 8);
    // The field draws no background of its own; paintEvent() fills a rounded well behind it, which
    // an opaque field would hide.
    m_quick->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    m_quick->setAccessibleName(tr("New task"));
    column->addWidget(m_quick);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = KavoriButton::secondary(tr("Cancel"), false, m_panel);
    m_schedule = KavoriButton::primary(tr("Schedule"), m_context.accent, false, std::nullopt, m_panel);
    m_schedule->setObjectName(QStringLiteral("scheduleConfirm"));
    buttons->addWidget(m_cancel);
    buttons->addSpacing(8);
    buttons->addWidget(m_schedule);
    column->addLayout(buttons);

    connect(m_closeButton, &QAbstractButton::clicked, this, &ScheduleSlotSheet::dismiss);
    connect(m_cancel, &QAbstractButton::clicked, this, &ScheduleSlotSheet::dismiss);
    connect(m_schedule, &QAbstractButton::clicked, this, &ScheduleSlotSheet::confirmSchedule);
    // The segment index is a position in minuteOffsets(), so index 1 gives 30. The clamp to 0 and
    // 1 matches that list's two entries, and at() throws beyond them; a third offset needs the
    // clamp, refresh() and offsetLabel() changed as well.
    connect(m_offset, &PillSegments::activated, this, [this](int i) {
        m_state.minuteOffset = scheduleSlot::minuteOffsets().at(size_t(std::clamp(i, 0, 1)));
        refresh();
    });
    connect(m_durations, &DurationChips::chosen, this, [this](qint64 minutes) {
        m_state.durationMinutes = minutes;
        refresh();
    });
    connect(m_delegate, &DayTaskRowDelegate::pickRequested, this, &ScheduleSlotSheet::pick);
    // textEdited fires for the user's typing but not for setText(), so text set from code does not
    // reach m_state.
    connect(m_quick, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_state.quickTaskTitle = text;
        refresh();
    });
    // Return in the field confirms whether or not "Schedule" is enabled; an empty confirm does nothing.
    connect(m_quick, &QLineEdit::returnPressed, this, &ScheduleSlotSheet::confirmSchedule);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &ScheduleSlotSheet::dismiss);
    // Qt has separate keys for Return and the keypad's Enter, so each gets a shortcut. Both work
    // only while the focus is in the sheet or one of its children.
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }) {
        auto* confirmKey = new QShortcut(key, this);
        confirmKey->setContext(Qt::WidgetWithChildrenShortcut);
        connect(confirmKey, &QShortcut::activated, this, [this] {
            if (m_schedule->isEnabled())
                confirmSchedule();
        });
    }
    if (m_context.workspace)
        connect(m_context.workspace, &Workspace::dataChanged, this, &ScheduleSlotSheet::refresh);
    // A repaint is enough after a scheme change, as paintEvent() and accentColor() read the scheme
    // each time. qOverload<>() selects the update() without arguments.
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));

    // Preselection runs once, when the sheet shows.
    if (m_context.workspace)
        scheduleSlot::preselect(m_state, scheduleSlot::unscheduledTasks(m_context.workspace->data().tasks));
    refresh();
    show();
    raise();
    m_quick->setFocus(Qt::OtherFocusReason);
}

ScheduleSlotSheet::~ScheduleSlotSheet() = default;

QColor ScheduleSlotSheet::accentColor() const
{
    // Looked up on each call, so the result follows the scheme in force.
    return accent::color(m_context.accent, Appearance::shared().scheme());
}

// One-way, from m_state and the workspace to the widgets: it reads the state but never changes it,
// so it can run at any time after construction.
void ScheduleSlotSheet::refresh()
{
    m_dateLine->setText(scheduleSlot::dateLine(
        scheduleSlot::targetDate(m_slotDate, m_state.minuteOffset), m_context.calendar, m_context.locale));
    m_offset->setSelectedIndex(m_state.minuteOffset == 0 ? 0 : 1);
    // A length taken from an estimate may match no chip: with 40 minutes none is highlighted, yet
    // m_state keeps 40 and confirming uses it.
    m_durations->setValue(m_state.durationMinutes);

    // Without a workspace the list is simply empty, and the empty text shows.
    const std::vector<FocusTask> tasks = m_context.workspace
        ? scheduleSlot::unscheduledTasks(m_context.workspace->data().tasks)
        : std::vector<FocusTask> {};
    std::vector<DayTaskListModel::Row> rows;
    rows.reserve(tasks.size());
    for (const FocusTask& t : tasks)
        rows.push_back({ t.id, t.title, t.completed, scheduleSlot::taskDetail(t) });
    m_model->setRows(std::move(rows));
    m_model->setSelectedID(m_state.selectedTaskID);
    m_empty->setVisible(tasks.empty());
    m_list->setVisible(!tasks.empty());
    const int rowHeight = m_delegate->rowHeight(0);
    // The list is as tall as its rows up to the cap, one row height serving for all. With rows of
    // 40, three give 120, while six would need 240 and so scroll within 190.
    m_list->setFixedHeight(std::min(listMaxHeight, rowHeight * int(tasks.size())));
    m_schedule->setEnabled(scheduleSlot::canSchedule(m_state));
    update();
}

// Shared by mouse and keyboard. The estimate, when there is one, replaces the length chosen so
// far; an id that no task has leaves the state as it was.
void ScheduleSlotSheet::pick(const QUuid& id)
{
    if (!m_context.workspace)
        return;
    for (const FocusTask& t : m_context.workspace->data().tasks) {
        if (t.id == id) {
            scheduleSlot::pickTask(m_state, t);
            break;
        }
    }
    // Keeps the view's current row on the selected task, which matters when the pick came from the
    // arrow keys.
    if (const auto row = m_model->rowOf(id))
        m_list->setCurrentIndex(m_model->index(*row));
    refresh();
}

// The m_closed check keeps a second trigger, such as a repeated Return, from scheduling twice.
bool ScheduleSlotSheet::confirmSchedule()
{
    if (m_closed || !m_context.workspace)
        return false;
    if (!scheduleSlot::confirm(*m_context.workspace, m_state, m_slotDate, m_context.session))
        return false;
    dismiss();
    return true;
}

// The flag is set before hide() and onClose, so a callback that calls dismiss() again returns at
// once and onClose runs a single time. The sheet is hidden here, not deleted.
void ScheduleSlotSheet::dismiss()
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    if (m_context.onClose)
        m_context.onClose();
}

bool ScheduleSlotSheet::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet keeps covering the window it is laid over.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        // Not consumed: the parent still has to handle its own resize.
        return false;
    }
    // Up and Down move the choice in the list, Space picks the current row.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int count = m_model->rowCount();
        if (count == 0)
            return false;
        // -1 means no selection, or one that is not among the rows. Down then gives min(count - 1,
        // 0) = 0 and Up gives max(0, -2) = 0, so either key starts at the first row. At the ends
        // the choice stays put instead of wrapping.
        const int current = m_state.selectedTaskID ? m_model->rowOf(*m_state.selectedTaskID).value_or(-1) : -1;
        int next = current;
        if (key->key() == Qt::Key_Down)
            next = std::min(count - 1, current + 1);
        else if (key->key() == Qt::Key_Up)
            next = std::max(0, current - 1);
        else
            return false;
        if (const auto* row = m_model->rowAt(next))
            pick(row->id);
        // Consumed, so the view does not move its current row a second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ScheduleSlotSheet::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Dims everything behind the panel, about 56% black (143 of 255) in the dark scheme and 28%
    // (71) otherwise.
    p.fillRect(rect(), QColor(0, 0, 0, scheme == ColorScheme::dark ? 143 : 71));
    const QRectF panel = QRectF(m_panel->geometry());
    p.fillPath(painting::roundedRect(panel, 16), kavoriPaper(scheme));
    p.setPen(QPen(kavoriOutline(scheme), 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel in, the 1-wide outline lies wholly inside the panel's edge; the radius shrinks
    // by the same half to stay parallel.
    p.drawPath(painting::roundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), 15.5));
    // The new-task field's well.
    const QRectF field = QRectF(m_quick->geometry()).translated(panel.topLeft());
    p.fillPath(painting::roundedRect(field, 10), kavoriContainerHigh(scheme));
}

} // namespace kavori
