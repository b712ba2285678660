/*
 * Lays out Today's tasks as a quick-add bar, the open list or an empty-day card, and two folding
 * sections. Data comes in through refresh(), which splits the workspace's tasks into three lists
 * and sets the counts, texts and visibility from them. User actions go the other way, from the
 * lists and the quick-add field to the workspace by task id or title. Nothing here calls
 * refresh(), so the owner has to do so when the tasks change. Whether a section is open is held in
 * the column's flags, the header's checked state and the list's motion, which have to change
 * together.
 */
#include "TodayTaskColumn.h"

#include "TodayFormulas.h"
#include "TodayLabel.h"
#include "TodayPieces.h"
#include "TodayTaskList.h"
#include "TodayTaskListModel.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/Painting.h"
#include "app/ui/TaskRowAnimations.h"
#include "core/kit/Digits.h"
#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kavori {

namespace {

// A plain function with the signature of a colour token, so it can be passed wherever a token is
// taken: a lighter green on dark, a deeper one on light.
QColor doneGreen(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(159, 202, 165) : QColor(66, 102, 73);
}

// The Completed and Later headers: a chevron that points down while open, the title and a
// count badge; the whole row takes the click.
class SectionExpander final : public QAbstractButton {
public:
    SectionExpander(const QString& title, QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(title);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
        // The chevron turns with the quick spring; under reduce motion at once.
        m_turn = new AnimatedValue(0, this);
        // The value reports each step of the turn, and each report repaints the header with the
        // chevron at its new angle.
        connect(m_turn, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
        connect(this, &QAbstractButton::toggled, this, [this](bool on) {
            m_turn->animateTo(on ? 1 : 0, KavoriMotion::quick(), Appearance::shared().reduceMotion());
        });
    }

    void setCount(qint64 count)
    {
        m_count = count;
        // The count is painted by hand and is not part of text(), so the accessible name has to
        // carry it: "Later (3)".
        setAccessibleName(QStringLiteral("%1 (%2)").arg(text()).arg(count));
        update();
    }

    QSize sizeHint() const override { return { 200, 28 }; }

    // Closed without its chevron turning, as a fresh column starts.
    void closeAtOnce()
    {
        // With its signals blocked, the header does not emit toggled, so neither the chevron's
        // animation nor the section's own handler runs. The caller has to reset the flag, the
        // motion and the list itself.
        const QSignalBlocker quiet(this);
        setChecked(false);
        m_turn->setImmediately(0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (hasFocus())
            p.fillPath(painting::roundedRect(QRectF(rect()), 6), withOpacity(kavoriInk(scheme), 0.06));
        const qreal midY = height() / 2.0;
        QRectF chevron(4, midY - 6, 12, 12);
        p.save();
        // Moving the origin to the chevron's centre and back makes it turn in place. A value of 0
        // leaves it pointing right, 0.5 tilts it by 45 degrees and 1 turns it 90 degrees
        // clockwise, to point down.
        p.translate(chevron.center());
        p.rotate(90 * m_turn->value());
        p.translate(-chevron.center());
        icons::paint(p, chevron, QStringLiteral("chevron.right"), kavoriInkSoft(scheme));
        p.restore();
        const QFont titleFont = KavoriFont::ui(13, QFont::DemiBold);
        p.setFont(titleFont);
        p.setPen(kavoriInkSoft(scheme));
        const qreal titleX = chevron.right() + 6;
        const qreal titleW = QFontMetricsF(titleFont).horizontalAdvance(text());
        p.drawText(QRectF(titleX, 0, titleW + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        const QFont badgeFont = KavoriFont::ui(11.5, QFont::Medium);
        const QString count = text::shownNumber(m_count);
        // The 14 extra units leave 7 on either side of the digits. The width is measured with the
        // same fixed digit cells that drawFixedDigits uses, so the number fits the badge.
        const qreal w = fixedDigitsWidth(badgeFont, count) + 14;
        const qreal h = QFontMetricsF(badgeFont).height() + 2;
        const QRectF badge(titleX + titleW + 6, midY - h / 2, w, h);
        p.fillPath(painting::capsule(badge), kavoriContainerHigh(scheme));
        p.setFont(badgeFont);
        drawFixedDigits(p, badge, Qt::AlignCenter, count);
    }

private:
    qint64 m_count = 0;
    AnimatedValue* m_turn;
};

// Gives the widget a vertical layout without margins, so only the spacing separates its children.
// The widget owns the layout.
QVBoxLayout* stack(QWidget* w, int spacing)
{
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// Creates each widget once. Texts that depend on tasks, the counts and the visibility of the card
// and sections stay unset until the first refresh().
TodayTaskColumn::TodayTaskColumn(Workspace& workspace, std::function<void()> onOpenFocus, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_onOpenFocus(std::move(onOpenFocus))
{
    using namespace todaypieces;
    auto* column = stack(this, 20);

    // Quick add.
    QWidget* bar = well(14, kavoriSurface, kavoriOutline, this);
    bar->setObjectName(QStringLiteral("quickAddBar"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 12, 16, 12);
    barRow->setSpacing(10);
    // The accent is looked up in the workspace at each paint, not stored, so a newly chosen accent
    // shows at the next repaint.
    barRow->addWidget(symbol(
        QStringLiteral("plus"), 14,
        [this](ColorScheme s) { return accent::color(accent::resolve(m_workspace.data().accentName), s); }, bar));
    m_field = bareField(tr("Add a task for today… (try: tomorrow 30m #Subject)"), 14.5, bar);
    m_field->setObjectName(QStringLiteral("quickAddField"));
    barRow->addWidget(m_field, 1);
    m_add = KavoriButton::secondary(tr("Add"), true, bar);
    barRow->addWidget(m_add);
    column->addWidget(bar);
    connect(m_field, &QLineEdit::returnPressed, this, &TodayTaskColumn::addQuickTask);
    connect(m_add, &QAbstractButton::clicked, this, &TodayTaskColumn::addQuickTask);
    connect(m_field, &QLineEdit::textChanged, this, &TodayTaskColumn::updateAddButton);
    // The field is still empty and has sent no textChanged, so the button's first state is set by
    // hand. This must come after m_add is created.
    updateAddButton();

    // Today.
    auto* today = new QWidget(this);
    auto* todayLayout = stack(today, 6);
    auto* header = new QWidget(today);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(4, 0, 4, 0);
    headerRow->addWidget(new TodayLabel(tr("Today"), KavoriFont::ui(13, QFont::DemiBold), kavoriInkSoft, header));
    headerRow->addStretch();
    m_leftCount = new TodayLabel(QString(), KavoriFont::ui(12, QFont::Normal), kavoriInkSoft, header);
    m_leftCount->setFixedDigits(true);
    headerRow->addWidget(m_leftCount);
    todayLayout->addWidget(header);

    m_emptyCard = well(14, kavoriSurface, kavoriOutline, today);
    m_emptyCard->setObjectName(QStringLiteral("emptyDayCard"));
    auto* emptyRow = new QHBoxLayout(m_emptyCard);
    emptyRow->setContentsMargins(18, 18, 18, 18);
    emptyRow->setSpacing(12);
    m_emptyIcon = new QWidget(m_emptyCard);
    // Both icons share this one fixed square, and refresh() shows exactly one of them, so the text
    // beside it stays in place when they swap.
    m_emptyIcon->setFixedSize(20, 20);
    auto* iconLayout = stack(m_emptyIcon, 0);
    QWidget* doneIcon = symbol(QStringLiteral("checkmark.circle.fill"), 20, doneGreen, m_emptyIcon);
    QWidget* sunIcon = symbol(QStringLiteral("sun.max"), 20, kavoriInkSoft, m_emptyIcon);
    // refresh() finds the two icons by these names and uses the result without a null check, so a
    // name changed here must change there too.
    doneIcon->setObjectName(QStringLiteral("doneIcon"));
    sunIcon->setObjectName(QStringLiteral("sunIcon"));
    iconLayout->addWidget(doneIcon);
    iconLayout->addWidget(sunIcon);
    emptyRow->addWidget(m_emptyIcon);
    auto* emptyText = new QWidget(m_emptyCard);
    auto* emptyTextLayout = stack(emptyText, 2);
    m_emptyTitle = new TodayLabel(QString(), KavoriFont::ui(14.5, QFont::Medium), kavoriInk, emptyText);
    m_emptyLine = new TodayLabel(QString(), KavoriFont::ui(12.5, QFont::Normal), kavoriInkSoft, emptyText);
    m_emptyLine->setWordWrap(true);
    emptyTextLayout->addWidget(m_emptyTitle);
    emptyTextLayout->addWidget(m_emptyLine);
    emptyRow->addWidget(emptyText, 1);
    todayLayout->addWidget(m_emptyCard);

    m_open = new TodayTaskList(true, today);
    m_open->setObjectName(QStringLiteral("openList"));
    m_open->setAccessibleName(tr("Today"));
    todayLayout->addWidget(m_open);
    column->addWidget(today);

    // Completed and Later.
    auto section = [this, column](const QString& title, bool canShowSelection, QWidget*& sectionOut,
                       QWidget*& headerOut, TodayTaskList*& listOut, bool& flag) {
        // Builds one section and hands its parts back through the reference parameters. The flag
        // is also captured by reference in the toggled handler, so it must be a member of the
        // column; a local variable would be gone by the time of the first click.
        auto* section = new QWidget(this);
        auto* layout = stack(section, 6);
        auto* expander = new SectionExpander(title, section);
        layout->addWidget(expander);
        auto* list = new TodayTaskList(canShowSelection, section);
        list->setAccessibleName(title);
        layout->addWidget(list);
        list->setVisible(flag);
        // The rows come in fading while moving down from the top edge, and leave the same way.
        auto* motion = new MotionTransition(list, {});
        motion->effect()->setClipToSource(true);
        // Puts the motion in the same state as the list's visibility without animating, so the
        // first toggle starts from the right end.
        motion->jumpTo(flag);
        connect(expander, &QAbstractButton::toggled, this, [list, motion, &flag](bool on) {
            flag = on;
            // The hidden position is worked out at every toggle because the list's height changes
            // with its rows: a list 200 high starts 200 above its place. It has to be set before
            // enter() or leave().
            motion->setHidden({ 1, { 0.5, 0.5 }, QPointF(0, -list->sizeHint().height()) });
            if (on)
                motion->enter();
            else
                motion->leave();
        });
        column->addWidget(section);
        sectionOut = section;
        headerOut = expander;
        listOut = list;
    };
    section(tr("Completed"), false, m_completedSection, m_completedHeader, m_completed, m_completedExpanded);
    section(tr("Later"), true, m_laterSection, m_laterHeader, m_later, m_laterExpanded);
    // The list pointers are filled in by the section calls above, so the names can only be set
    // after them.
    m_completed->setObjectName(QStringLiteral("completedList"));
    m_later->setObjectName(QStringLiteral("laterList"));
    column->addStretch();

    // One motion for the three lists: a task completed on the open list comes into the
    // completed one with its circle filling, and after a completion or its undo the rows slide
    // to their places with the undo toast's spring (the undo slot changes just before the tasks).
    auto* animations = new TaskRowAnimations(this);
    // The lists share one animations object, since a row's move from one list to another involves
    // both of them.
    for (TodayTaskList* list : { m_open, m_completed, m_later }) {
        list->setAnimations(animations);
        wire(list);
    }
    connect(&m_workspace, &Workspace::lastCompletedTaskForUndoChanged, animations, &TaskRowAnimations::slideNextChange);
}

QAbstractButton* TodayTaskColumn::completedExpander() const
{
    // The header is kept as a plain QWidget because its class is local to this source file. The
    // cast holds as long as the section lambda is what creates it.
    return static_cast<QAbstractButton*>(m_completedHeader);
}

QAbstractButton* TodayTaskColumn::laterExpander() const
{
    return static_cast<QAbstractButton*>(m_laterHeader);
}

// Turns a list's requests into workspace calls. Rows are named by task id rather than position, so
// a request still means the same task if the rows have moved.
void TodayTaskColumn::wire(TodayTaskList* list)
{
    connect(
        list, &TodayTaskList::toggleRequested, this, [this](const QUuid& id) { m_workspace.toggleTaskWithUndo(id); });
    connect(list, &TodayTaskList::selectRequested, this, [this](const QUuid& id) { m_workspace.setActiveTaskID(id); });
    connect(list, &TodayTaskList::startRequested, this, [this](const QUuid& id) {
        // The task is started before the callback runs, so the focus screen opens with the round
        // already requested. The callback may be empty, and then the task just starts.
        m_workspace.start(id);
        if (m_onOpenFocus)
            m_onOpenFocus();
    });
}

void TodayTaskColumn::updateAddButton()
{
    // Text of spaces alone counts as empty and keeps the button hidden. addQuickTask() trims in
    // the same way, so Return does nothing in that case either.
    m_add->setVisible(!text::trimmed(m_field->text()).isEmpty());
}

void TodayTaskColumn::addQuickTask()
{
    const QString title = text::trimmed(m_field->text());
    if (title.isEmpty())
        return;
    // The whole trimmed line is passed on; words such as "tomorrow" or "30m" are not interpreted
    // here.
    m_workspace.addTask(title);
    // Clearing the field emits textChanged, which hides the Add button again through
    // updateAddButton().
    m_field->clear();
}

// Returns the column to its starting look with no animation: an empty field and both sections
// closed. The tasks and counts are left alone.
void TodayTaskColumn::startAfresh()
{
    m_field->clear();
    const auto close = [](QWidget* header, TodayTaskList* list, bool& flag) {
        // closeAtOnce() keeps the toggled signal back, so the steps that handler would have taken
        // follow here by hand: the flag, the motion and the list's visibility.
        static_cast<SectionExpander*>(header)->closeAtOnce();
        flag = false;
        // The search stops at the list's direct children, so a transition belonging to something
        // deeper inside the list is not picked up by mistake.
        if (auto* motion = list->findChild<MotionTransition*>(QString(), Qt::FindDirectChildrenOnly))
            motion->jumpTo(false);
        list->hide();
    };
    close(m_completedHeader, m_completed, m_completedExpanded);
    close(m_laterHeader, m_later, m_laterExpanded);
}

void TodayTaskColumn::refresh()
{
    const KavoriAccent accentCase = accent::resolve(m_workspace.data().accentName);
    // A local copy of the split, not const, so that its vectors can be moved into the lists at the
    // end. Everything that reads their sizes has to come before those moves.
    today::TaskLists lists = today::taskLists(m_workspace.data().tasks, m_workspace.todayKey());
    std::vector<TaskRow>& open = lists.open;
    std::vector<TaskRow>& done = lists.done;
    std::vector<TaskRow>& later = lists.later;
    m_doneCount = qint64(done.size());
    // Later tasks are left out of the total: 3 open, 2 done and 4 later give a done count of 2 and
    // a today count of 5.
    m_todayCount = qint64(open.size() + done.size());
    const std::optional<FocusTask> active = m_workspace.activeTask();
    // With no active task this is an empty optional, which is passed on to the lists as well so
    // that an earlier selection does not stay behind.
    const std::optional<QUuid> activeID = active ? std::optional<QUuid>(active->id) : std::nullopt;

    m_leftCount->setVisible(!open.empty());
    m_leftCount->setText(tr("%n left", nullptr, int(open.size())));
    m_emptyCard->setVisible(open.empty());
    m_open->setVisible(!open.empty());
    // True as soon as one task is done, even with others still open, but it only shows on the
    // card, which is hidden until the open list is empty. No open and 4 done gives the check mark
    // and "all caught up"; none of either gives the sun.
    const bool dayDone = !done.empty();
    m_emptyIcon->findChild<QWidget*>(QStringLiteral("doneIcon"))->setVisible(dayDone);
    m_emptyIcon->findChild<QWidget*>(QStringLiteral("sunIcon"))->setVisible(!dayDone);
    m_emptyTitle->setText(dayDone ? tr("All caught up for today.") : tr("Your day is open."));
    m_emptyLine->setText(dayDone ? tr("You finished all %n tasks on your Today list.", nullptr, int(done.size()))
                                 : tr("Add a task above or start a quiet focus round."));

    // An empty section disappears with its header, but its flag is not touched: a section left
    // open comes back open when it has rows again.
    m_completedSection->setVisible(!done.empty());
    static_cast<SectionExpander*>(m_completedHeader)->setCount(qint64(done.size()));
    m_laterSection->setVisible(!later.empty());
    static_cast<SectionExpander*>(m_laterHeader)->setCount(qint64(later.size()));

    for (TodayTaskList* list : { m_open, m_completed, m_later }) {
        list->setAccent(accentCase);
        list->setSelectedID(activeID);
    }
    // The moves come last because the vectors' contents can't be relied on afterwards; the counts
    // and visibility above were taken while they were still whole.
    m_open->setTasks(std::move(open));
    m_completed->setTasks(std::move(done));
    m_later->setTasks(std::move(later));
}

} // namespace kavori
