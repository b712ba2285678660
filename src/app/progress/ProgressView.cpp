/*
 * Builds the Progress screen and keeps it in step with the workspace, the appearance, the freeze
 * flow and its own width. Their change signals and a switch of mode end in refresh, which reads
 * the figures anew and hands them to the child widgets; while the screen is hidden it only marks
 * itself stale, and showEvent catches up. Changes of width go through applyWidth, which picks the
 * width class and has fitHeader arrange the header. Spending a freeze is left to m_flow: its
 * confirming state opens the dialog, and its changed signal brings the outcome back.
 */
#include "ProgressView.h"

#include "FocusScoreBadge.h"
#include "FreezeBanner.h"
#include "MonthModeView.h"
#include "ProgressPaint.h"
#include "StreakFreezeFlow.h"
#include "StreakFreezePill.h"
#include "WeekModeView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PillSegments.h"
#include "app/ui/PlainText.h"
#include "core/workspace/Workspace.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

namespace {

const QFont& titleFont()
{
    return KavoriFont::cached(32, QFont::Bold, -0.8);
}

// Empties a layout without deleting the widgets it held.
void detachAll(QBoxLayout* layout)
{
    // takeAt hands over the layout item, which wraps a widget without owning it. The widget keeps
    // its parent, so arrangeHeader can add it to either row again.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

} // namespace

ProgressView::ProgressView(Workspace& workspace, AccountSession* session, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_flow(new StreakFreezeFlow(workspace, session, this))
{
    setObjectName(QStringLiteral("progressView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);

    // Made without a parent; setWidget below gives it to the scroll area, which then owns it.
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* centring = new QHBoxLayout(content);
    centring->setContentsMargins(28, 32, 28, 32);
    m_column = new QWidget(content);
    m_column->setMaximumWidth(1100);
    // The column takes the width up to its maximum; beyond that the two sides share the rest.
    centring->addStretch(1);
    centring->addWidget(m_column, 1000, Qt::AlignTop);
    centring->addStretch(1);
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(24);
    m_scroll->setWidget(content);

    // Header.
    m_title = progressui::label(titleFont(), m_column);
    m_title->setText(tr("Progress"));
    m_modeSwitch = new PillSegments(m_column);
    m_modeSwitch->setObjectName(QStringLiteral("modeSwitch"));
    m_modeSwitch->setOptions({ tr("Week"), tr("Month") });
    m_modeSwitch->setSelectedIndex(0);
    connect(m_modeSwitch, &PillSegments::activated, this,
        [this](int index) { setMode(index == 1 ? Mode::month : Mode::week); });
    m_badge = new FocusScoreBadge(m_column);
    m_pill = new StreakFreezePill(m_column);
    connect(m_pill, &StreakFreezePill::useFreezeClicked, this, [this] { m_flow->requestConfirmation(); });
    m_header = new QVBoxLayout;
    m_header->setSpacing(14);
    m_headerFirst = new QHBoxLayout;
    m_headerSecond = new QHBoxLayout;
    m_header->addLayout(m_headerFirst);
    m_header->addLayout(m_headerSecond);
    m_columnLayout->addLayout(m_header);

    m_banner = new FreezeBanner(m_column);
    // Stays hidden until a refresh finds feedback in the flow.
    m_banner->hide();
    connect(m_banner, &FreezeBanner::dismissed, m_flow, &StreakFreezeFlow::dismissFeedback);
    m_columnLayout->addWidget(m_banner);

    m_week = new WeekModeView(workspace, m_column);
    m_month = new MonthModeView(workspace, m_column);
    m_month->hide();
    m_columnLayout->addWidget(m_week);
    m_columnLayout->addWidget(m_month);
    m_columnLayout->addStretch();

    connect(&workspace, &Workspace::dataChanged, this, &ProgressView::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &ProgressView::refresh);
    // The flow emits changed for more than the confirmation, so the dialog opens only while the
    // flow is confirming and m_confirm holds none; otherwise a second one could appear over the
    // first.
    connect(m_flow, &StreakFreezeFlow::changed, this, [this] {
        if (m_flow->isConfirming() && !m_confirm)
            showConfirmation();
        refresh();
    });
    // Both calls use the header's parts, and applyWidth the week mode too, so they come after
    // everything is built. The screen isn't visible yet, so refresh just leaves it stale for
    // showEvent.
    applyWidth();
    refresh();
    setFocusProxy(m_modeSwitch);
}

ProgressView::~ProgressView() = default;

// Read from the layout instead of a stored flag: the badge is in the second row only when
// arrangeHeader last ran with compact set.
bool ProgressView::headerIsCompact() const
{
    return m_headerSecond->count() > 0 && m_headerSecond->indexOf(m_badge) >= 0;
}

void ProgressView::setMode(Mode mode)
{
    // The switch is set before the early return, so it also follows a call that doesn't come from
    // a click on it.
    m_modeSwitch->setSelectedIndex(mode == Mode::month ? 1 : 0);
    if (mode == m_mode)
        return;
    m_mode = mode;
    refresh();
}

// Refills both rows from empty. In one row the stretch pushes the badge and the pill to the
// trailing end and the second row stays empty, which headerIsCompact relies on.
void ProgressView::arrangeHeader(bool compact, bool stacked)
{
    detachAll(m_headerFirst);
    detachAll(m_headerSecond);
    // The direction is also the record of stacking that headerIsStacked reads back.
    m_headerSecond->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (compact) {
        m_headerFirst->setSpacing(14);
        m_headerFirst->addWidget(m_title, 0, Qt::AlignVCenter);
        m_headerFirst->addStretch();
        m_headerFirst->addWidget(m_modeSwitch, 0, Qt::AlignVCenter);
        m_headerSecond->setSpacing(10);
        const Qt::Alignment place = stacked ? Qt::AlignLeading : Qt::AlignVCenter;
        m_headerSecond->addWidget(m_badge, 0, place);
        m_headerSecond->addWidget(m_pill, 0, place);
        m_headerSecond->addStretch();
    } else {
        m_headerFirst->setSpacing(16);
        m_headerFirst->addWidget(m_title, 0, Qt::AlignVCenter);
        m_headerFirst->addWidget(m_modeSwitch, 0, Qt::AlignVCenter);
        m_headerFirst->addStretch(1);
        m_headerFirst->addSpacing(12);
        m_headerFirst->addWidget(m_badge, 0, Qt::AlignVCenter);
        // A spacer of 10 - 16 = -6 brings the row's own spacing down to the 10 between badge and
        // pill that fitHeader counts with.
        m_headerFirst->addSpacing(10 - m_headerFirst->spacing());
        m_headerFirst->addWidget(m_pill, 0, Qt::AlignVCenter);
    }
    m_headerArranged = true;
}

void ProgressView::applyWidth()
{
    // The width the screen offers, scroll bar or not.
    const qreal offered = width();
    const progress::WidthClass next = progress::widthClass(offered);
    const bool changed = next != m_widthClass;
    m_widthClass = next;
    // fitHeader works out the column's width from the same two margins, so both places must change
    // together.
    const int side = next.wide ? 44 : 28;
    m_scroll->widget()->layout()->setContentsMargins(side, 32, side, 32);
    fitHeader();
    if (changed)
        refresh();
}

void ProgressView::fitHeader()
{
    // One row while its parts fit beside each other at their natural width, else two: longer
    // words (German's "Serien-Joker" and "Joker einsetzen") need the second row at widths where
    // English still fits one, and would otherwise push the whole column past the screen's edge.
    const int side = m_widthClass.wide ? 44 : 28;
    // With margins of 28 a screen 700 wide leaves a column of 644; on a wide screen it stops at
    // the column's maximum of 1100.
    const int column = std::min(m_column->maximumWidth(), width() - 2 * side);
    // As the one-row layout spaces them: 16 between its parts, 12 more before the badge, 10
    // between the badge and the pill.
    const int oneRow = m_title->sizeHint().width() + 16 + m_modeSwitch->sizeHint().width() + 16 + 12
        + m_badge->sizeHint().width() + 10 + m_pill->sizeHint().width();
    // Say the title is 150 wide, the switch 160, the badge 120 and the pill 280: one row needs
    // 764, so a column of 644 takes two rows, and there the badge and the pill fit side by side
    // with 410.
    const bool compact = m_widthClass.compact || oneRow > column;
    // Two rows, the badge and the pill side by side on the second while they fit, else each on
    // its own (Brazilian Portuguese's "Usar congelamento" in a narrow window).
    const bool stacked = compact && m_badge->sizeHint().width() + 10 + m_pill->sizeHint().width() > column;
    // Rearranges only when the outcome differs, which spares the work on most resizes. Before the
    // first pass both queries answer false, just as for one row, so m_headerArranged has to force
    // it.
    if (!m_headerArranged || compact != headerIsCompact() || stacked != headerIsStacked())
        arrangeHeader(compact, stacked);
    // Passes on the width computed here, since the column's own geometry may still be the old one
    // during a resize.
    m_week->fitWidth(column);
}

bool ProgressView::headerIsStacked() const
{
    return headerIsCompact() && m_headerSecond->direction() == QBoxLayout::TopToBottom;
}

void ProgressView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyWidth();
}

void ProgressView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A change of width class refreshes from within this call and clears m_stale, so the check
    // below doesn't do the work twice.
    applyWidth();
    if (m_stale)
        refresh();
}

void ProgressView::refresh()
{
    // A hidden screen recomputes once it is shown.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    const ColorScheme s = progressui::scheme();
    const WorkspaceSnapshot& data = m_workspace.data();
    const KavoriAccent accent = accent::resolve(data.accentName);
    // One instant serves both the score and the streak, so they agree even when midnight passes
    // between the two calls.
    const Instant now = m_workspace.clock().now();

    progressui::setColor(m_title, kavoriInk(s));
    m_badge->setAccent(accent);
    m_badge->setScore(focusScore(data, now));
    m_pill->setAccent(accent);
    m_pill->setFigures(streakDays(data, now), m_flow->balance(), m_flow->isApplying());
    // The new score, streak and balance can change the natural widths of the badge and the pill,
    // so the header may need another arrangement though the screen's width is the same.
    fitHeader();
    m_banner->setAccent(accent);
    if (m_flow->feedback())
        m_banner->setFeedback(*m_flow->feedback(), m_flow->feedbackIsError());
    m_banner->setVisible(m_flow->feedback().has_value());

    m_week->setVisible(m_mode == Mode::week);
    m_month->setVisible(m_mode == Mode::month);
    // Only the mode on show is refreshed; the other gets its figures when setMode switches to it.
    if (m_mode == Mode::week)
        m_week->refresh(accent, m_widthClass.wide, m_widthClass.heatmapWeekCount);
    else
        m_month->refresh(accent, m_widthClass.wide);
}

void ProgressView::showConfirmation()
{
    // The message quotes the balance and the streak as they stand on opening. The flow checks the
    // balance again once the user confirms.
    const WorkspaceSnapshot& data = m_workspace.data();
    auto* box = new QMessageBox(QMessageBox::NoIcon, tr("Use a streak freeze?"),
        progress::freezeConfirmMessage(m_flow->balance(), streakDays(data, m_workspace.clock().now())),
        QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("freezeConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(QMessageBox::Cancel);
    QPushButton* use = box->addButton(tr("Use freeze"), QMessageBox::AcceptRole);
    use->setObjectName(QStringLiteral("confirmUseFreeze"));
    box->setDefaultButton(use);
    box->setEscapeButton(QMessageBox::Cancel);
    plainText::makePlain(*box);
    // However the dialog closes, the flow must hear of it: left confirming, it would turn down
    // each later request. m_confirm is cleared first, so that code run by the flow's signals no
    // longer finds this dialog.
    connect(box, &QMessageBox::finished, this, [this, box] {
        m_confirm = nullptr;
        // Only the button with the accept role spends a freeze; Cancel, Escape and closing the
        // window all lead to the cancelling branch.
        if (box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole)
            m_flow->confirm();
        else
            m_flow->cancelConfirmation();
    });
    m_confirm = box;
    // open returns at once, so the answer arrives through finished and not here.
    box->open();
}

} // namespace kavori
