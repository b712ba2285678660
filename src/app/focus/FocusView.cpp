/*
 * Builds the focus screen once and then keeps it in step with the workspace. Controls call
 * workspace operations and do not update the widgets themselves; the workspace's change signals
 * lead to refresh(), which reads the state again and sets texts, visibility and transitions. The
 * timer column and the round-done card take turns in one layout, depending on whether a completed
 * draft is waiting. Space reaches startOrPause() through keyPressEvent() or, when the end or reset
 * button has the focus, through eventFilter(). The two popovers are sized first, then placed
 * beside their buttons, then shown.
 */
#include "FocusView.h"

#include "ActiveTaskPill.h"
#include "AmbientAudioEngine.h"
#include "AmbientPopover.h"
#include "FocusDial.h"
#include "FocusFormulas.h"
#include "ParkingLotPopover.h"
#include "RoundDoneView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PillSegments.h"
#include "app/ui/PlainText.h"
#include "app/ui/PlatformTexts.h"
#include "app/ui/PopupPlacement.h"
#include "app/ui/TokenLabel.h"
#include "core/kit/Digits.h"
#include "core/workspace/ReceiptText.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The position in this array is the segment index in m_presets, for clicks as well as for the
// selection. focus::selectedPreset() names the same three lengths and refresh() loops over three
// entries, so a change here has to be made there too.
constexpr qint64 presetMinutes[] = { 15, 25, 50 };

// Puts the children side by side, centred by a stretch at each end. Adding them to the layout
// makes them children of the new widget, so buttons created without a parent get their owner here.
// A layout leaves no room for hidden widgets, so the start button stands centred alone while the
// end and reset buttons are hidden.
QWidget* row(QWidget* parent, int spacing, std::initializer_list<QWidget*> children)
{
    auto* w = new QWidget(parent);
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addStretch();
    for (QWidget* child : children)
        layout->addWidget(child, 0, Qt::AlignVCenter);
    layout->addStretch();
    return w;
}

} // namespace

FocusView::FocusView(
    Workspace& workspace, AmbientAudioEngine& ambient, std::function<void()> onOpenDeskDisplay, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_ambient(ambient)
    , m_onOpenDeskDisplay(std::move(onOpenDeskDisplay))
{
    // Without a focus policy the screen could not take the keyboard focus, and Space would not
    // arrive in keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content grows to fill the viewport, which gives the stretches above and below the column
    // room to centre it. When the content is taller than the viewport, it scrolls.
    m_scroll->setWidgetResizable(true);
    // A scroll area accepts the focus by default and would then take key presses meant for this
    // view.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(m_scroll);

    auto* content = new QWidget;
    auto* centred = new QVBoxLayout(content);
    // Margins and gaps chosen so the idle screen with a task and the receipt line fits the
    // default window without scrolling.
    centred->setContentsMargins(28, 20, 28, 20);
    centred->addStretch();
    auto* column = new QWidget(content);
    column->setMaximumWidth(580);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(28);
    centred->addWidget(column, 0, Qt::AlignHCenter);
    centred->addStretch();
    m_scroll->setWidget(content);
    // setWidget turns background filling on; the window's paper shows through instead.
    content->setAutoFillBackground(false);

    // The timer column.
    m_timerColumn = new QWidget(column);
    auto* timer = new QVBoxLayout(m_timerColumn);
    timer->setContentsMargins(0, 0, 0, 0);
    timer->setSpacing(16);
    m_pill = new ActiveTaskPill(workspace, m_timerColumn);
    timer->addWidget(m_pill, 0, Qt::AlignHCenter);
    m_dial = new FocusDial(workspace, m_timerColumn);
    timer->addWidget(m_dial, 0, Qt::AlignHCenter);

    m_presetsGroup = new QWidget(m_timerColumn);
    auto* presets = new QVBoxLayout(m_presetsGroup);
    presets->setContentsMargins(0, 0, 0, 0);
    presets->setSpacing(10);
    m_presets = new PillSegments(m_presetsGroup);
    QStringList presetLabels;
    for (const qint64 minutes : presetMinutes)
        presetLabels << tr("%1 min").arg(text::shownNumber(minutes));
    m_presets->setOptions(presetLabels);
    // The click only changes the workspace; the selected segment is set again in refresh() from
    // the stored focus length.
    connect(m_presets, &PillSegments::activated, this,
        [this](int index) { m_workspace.setFocusPreset(presetMinutes[index]); });
    m_suggestion = KavoriButton::quiet(QString(), 12, m_presetsGroup);
    m_suggestion->setSymbol(QStringLiteral("sparkles"), 11);
    connect(m_suggestion, &QAbstractButton::clicked, this, &FocusView::takeSuggestion);
    presets->addWidget(m_presets, 0, Qt::AlignHCenter);
    presets->addWidget(m_suggestion, 0, Qt::AlignHCenter);
    timer->addWidget(m_presetsGroup);
    m_presetsMotion = new MotionTransition(m_presetsGroup, {}, KavoriMotion::quick());
    m_presetsMotion->jumpTo(true);

    m_primary = KavoriButton::primary(QString(), KavoriAccent::pomodoro, false, std::nullopt);
    m_end = KavoriButton::icon(QStringLiteral("stop.fill"), 36);
    m_reset = KavoriButton::icon(QStringLiteral("arrow.counterclockwise"), 36);
    m_end->setToolTip(tr("End session"));
    m_reset->setToolTip(tr("Reset"));
    connect(m_primary, &QAbstractButton::clicked, this, [this] { m_workspace.startOrPause(); });
    // The finishing time comes from the workspace's own clock, not from the system directly, so it
    // agrees with whatever clock the workspace runs on.
    connect(
        m_end, &QAbstractButton::clicked, this, [this] { m_workspace.finishCurrentRound(m_workspace.clock().now()); });
    connect(m_reset, &QAbstractButton::clicked, this, [this] { m_workspace.reset(); });
    timer->addWidget(row(m_timerColumn, 10, { m_primary, m_end, m_reset }));

    m_ambientButton = KavoriButton::quiet(QString(), 13);
    m_parkingButton = KavoriButton::quiet(tr("Parking lot"), 13);
    m_parkingButton->setSymbol(QStringLiteral("tray"), 13);
    m_deskButton = KavoriButton::quiet(tr("Desk display"), 13);
    m_deskButton->setSymbol(QStringLiteral("rectangle.inset.filled"), 13);
    m_deskButton->setToolTip(PlatformTexts::deskDisplayTooltip());
    connect(m_ambientButton, &QAbstractButton::clicked, this, &FocusView::toggleAmbientPopover);
    connect(m_parkingButton, &QAbstractButton::clicked, this, &FocusView::toggleParkingLot);
    connect(m_deskButton, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a view built without a handler leaves the
        // click without effect.
        if (m_onOpenDeskDisplay)
            m_onOpenDeskDisplay();
    });
    auto* tools = new QWidget(m_timerColumn);
    auto* toolsLayout = new QVBoxLayout(tools);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    toolsLayout->setSpacing(10);
    toolsLayout->addWidget(row(tools, 8, { m_ambientButton, m_parkingButton, m_deskButton }));
    // Token labels: their soft ink is theirs from the first frame, whatever a style's polish
    // puts back into a plain label's palette.
    m_hint = new TokenLabel(
        PlatformTexts::focusKeyHint(), KavoriFont::ui(11, QFont::Normal),
        [](ColorScheme scheme) { return withOpacity(kavoriInkSoft(scheme), 0.7); }, tools);
    m_hint->setAlignment(Qt::AlignHCenter);
    toolsLayout->addWidget(m_hint);
    timer->addWidget(tools);
    m_receipt = new TokenLabel(QString(), KavoriFont::bodyMedium(), kavoriInkSoft, m_timerColumn);
    m_receipt->setAlignment(Qt::AlignHCenter);
    timer->addWidget(m_receipt);
    columnLayout->addWidget(m_timerColumn);

    m_roundDone = new RoundDoneView(workspace, column);
    columnLayout->addWidget(m_roundDone);
    // The round-done card comes in from 0.97 of its size while fading, on the gentle spring; the
    // timer comes back the same way when the card is done with.
    m_roundDone->hide();
    // Both transitions use the same scale and spring, and refresh() is what sets them off. The
    // timer column starts as the shown side, matching the hide() on the card.
    m_roundDoneMotion = new MotionTransition(m_roundDone, { 0.97 }, KavoriMotion::gentle());
    m_timerMotion = new MotionTransition(m_timerColumn, { 0.97 }, KavoriMotion::gentle());
    m_timerMotion->jumpTo(true);

    m_ambientPopover = new AmbientPopover(workspace, ambient, this);
    m_parkingPopover = new ParkingLotPopover(workspace, this);
    // The filter serves two purposes in eventFilter(): the popovers are watched for resizing, the
    // end and reset buttons for keys. The start button needs no filter, since its click is already
    // startOrPause().
    m_ambientPopover->installEventFilter(this);
    m_parkingPopover->installEventFilter(this);
    m_end->installEventFilter(this);
    m_reset->installEventFilter(this);

    // These signals share one slot because refresh() works out the whole screen from the current
    // state, whatever changed. One operation may therefore run it several times, and it must stay
    // harmless to repeat.
    for (auto signal : { &Workspace::runningChanged, &Workspace::midSessionChanged, &Workspace::isBreakChanged,
             &Workspace::dataChanged, &Workspace::completedDraftChanged, &Workspace::lastReceiptChanged,
             &Workspace::activeTaskIDChanged })
        connect(&workspace, signal, this, &FocusView::refresh);
    connect(&Appearance::shared(), &Appearance::changed, this, &FocusView::refresh);
    // Has to come last: refresh() uses the widgets and transitions created above, and it fills in
    // the texts that were left empty.
    refresh();
}

bool FocusView::showsRoundDone() const
{
    return m_workspace.completedDraft().has_value();
}

// Sets everything that depends on the workspace or the accent. It may run at any time and many
// times over, so each transition is started only after checking that its side is not already shown
// or on its way.
void FocusView::refresh()
{
    const WorkspaceSnapshot& data = m_workspace.data();
    const KavoriAccent accentCase = accent::resolve(data.accentName);
    const bool draft = showsRoundDone();
    // isHidden() tells whether the widget itself was hidden, even while the whole window is not on
    // screen. isVisible() would be false then, and each refresh would start the entrance again.
    if (draft && m_roundDone->isHidden()) {
        // The outgoing side is switched off without a fade before the other enters, so the two do
        // not share the column during the animation.
        m_timerMotion->jumpTo(false);
        m_roundDoneMotion->enter();
    } else if (!draft && m_timerColumn->isHidden()) {
        m_roundDoneMotion->jumpTo(false);
        m_timerMotion->enter();
    }

    // Idle means waiting for a focus round only. Before a break the phase is idleBreak, and the
    // presets go away as they do in a running or paused round.
    const bool idle = timerPhase(m_workspace) == TimerPhase::idleFocus;
    // The isLeaving() test lets the presets turn back when the timer becomes idle again halfway
    // through their fade. In the other branch it keeps a second refresh from starting the same
    // fade anew.
    if (idle && (m_presetsGroup->isHidden() || m_presetsMotion->isLeaving()))
        m_presetsMotion->enter();
    else if (!idle && !m_presetsGroup->isHidden() && !m_presetsMotion->isLeaving())
        m_presetsMotion->leave();
    // Outside the idle phase the selection and the suggestion are left as they were, so they do
    // not change while fading out.
    if (idle) {
        // The result is one of the presetMinutes entries, so the loop finds a match. A length of
        // 40 minutes set on the dial selects 25, index 1, although the stored length stays 40.
        const qint64 selected = focus::selectedPreset(data.focusMinutes);
        for (int i = 0; i < 3; ++i) {
            if (presetMinutes[i] == selected)
                m_presets->setSelectedIndex(i);
        }
        const SessionSuggestion s = m_workspace.suggestNextSession();
        m_suggestion->setText(focus::suggestionText(s));
        plainText::setToolTip(m_suggestion, s.reason);
    }
    m_primary->setAccent(accentCase);
    m_primary->setText(
        focus::primaryTitle(m_workspace.running(), m_workspace.midSession(), m_workspace.isBreak(), tr("Start focus")));
    // Ending and resetting are offered only in the middle of a session, whether it is running or
    // paused.
    m_end->setVisible(m_workspace.midSession());
    m_reset->setVisible(m_workspace.midSession());

    const AmbientSoundKind kind = ambientKind::resolve(data.ambientSound);
    // The symbol tests the exact stored text; an unknown name reads "Off" beside the speaker.
    QString speaker = data.ambientSound == QStringLiteral("off") ? QStringLiteral("speaker.slash")
                                                                 : QStringLiteral("speaker.wave.2");
    // The icon set may lack the chosen symbol, and then the filled speaker stands in for it, also
    // for the "off" state.
    if (!icons::has(speaker))
        speaker = QStringLiteral("speaker.wave.3.fill");
    m_ambientButton->setSymbol(speaker, 13);
    m_ambientButton->setText(ambientKind::label(kind));
    // An empty parking lot gives an empty string, so the button carries no "0".
    const QString parked = data.parkingLot.empty() ? QString() : text::shownNumber(qint64(data.parkingLot.size()));
    m_parkingButton->setTrailingNumber(parked);
    // With three parked thoughts a screen reader hears "Parking lot 3". An empty accessible name
    // makes Qt fall back on the button's own text.
    m_parkingButton->setAccessibleName(parked.isEmpty() ? QString() : tr("Parking lot") + u' ' + parked);

    const std::optional<QString>& receipt = m_workspace.lastReceipt();
    m_receipt->setVisible(receipt.has_value());
    m_receipt->setText(receipt ? receiptText::shown(*receipt) : QString());
    updateGeometry();
}

// Asks for the suggestion afresh on the click. It is kept in a local, so the length and the task
// come from the same suggestion even though setting the preset may already change the workspace.
void FocusView::takeSuggestion()
{
    const SessionSuggestion s = m_workspace.suggestNextSession();
    m_workspace.setFocusPreset(s.minutes);
    // A suggestion without a task changes the length only; the active task stays as it is.
    if (s.task)
        m_workspace.setActiveTaskID(s.task->id);
}

// The order matters: the placement needs the final size, and moving before showing keeps the
// popover from appearing in one spot and jumping to another.
void FocusView::showPopover(QWidget* popover, QWidget* anchor)
{
    popover->adjustSize();
    placePopover(popover, anchor);
    popover->show();
}

void FocusView::placePopover(QWidget* popover, QWidget* anchor)
{
    // Above the button (the arrow on its bottom edge) when there is room, else below, always
    // inside the window and the screen.
    const QRect button(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QRect bounds = window()->geometry();
    // screen() can be null, and then the window's rectangle alone sets the bounds. All rectangles
    // here are in global coordinates.
    if (const QScreen* screen = anchor->screen())
        bounds = bounds.intersected(screen->availableGeometry());
    popover->move(popupPlacement::place(button, popover->size(), bounds, popupPlacement::Side::above));
}

bool FocusView::eventFilter(QObject* watched, QEvent* event)
{
    // A popover that grows (a parked thought added) stays beside its button and inside the window.
    if (event->type() == QEvent::Resize && static_cast<QWidget*>(watched)->isVisible()) {
        // Resizes before the popover is visible are skipped by the test above, because
        // showPopover() places it right after adjustSize(). The event is not consumed here, so the
        // popover still handles its own resize.
        if (watched == m_parkingPopover)
            placePopover(m_parkingPopover, m_parkingButton);
        else if (watched == m_ambientPopover)
            placePopover(m_ambientPopover, m_ambientButton);
    }
    // Space keeps its meaning on the screen's icon buttons: start or pause, never "press". Return
    // and Enter press them, so the keyboard can end or reset a round.
    if (event->type() == QEvent::KeyPress && (watched == m_end || watched == m_reset)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat()) {
            m_workspace.startOrPause();
            // Returning true keeps the press from the button, which would otherwise go down and
            // click on release.
            return true;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad arrives with KeypadModifier set, so that flag is masked out
        // before asking for a press without modifiers.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Repeats from a held key are swallowed without a click, so holding Return ends or
            // resets once.
            if (!key->isAutoRepeat())
                static_cast<QAbstractButton*>(watched)->click();
            return true;
        }
    }
    // A button clicks when Space is released, so the release is kept from it as well as the press.
    if (event->type() == QEvent::KeyRelease && (watched == m_end || watched == m_reset)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        return true;
    return QWidget::eventFilter(watched, event);
}

void FocusView::toggleAmbientPopover()
{
    if (m_ambientPopover->isVisible())
        m_ambientPopover->hide();
    else
        showPopover(m_ambientPopover, m_ambientButton);
}

void FocusView::toggleParkingLot()
{
    if (m_parkingPopover->isVisible()) {
        m_parkingPopover->hide();
    } else {
        // Its rows are built as it opens, and measured before it is placed.
        m_parkingPopover->showThoughts();
        showPopover(m_parkingPopover, m_parkingButton);
    }
}

void FocusView::keyPressEvent(QKeyEvent* event)
{
    // Ignored keys travel on to the parent widget, so shortcuts handled further up still work
    // while this screen has the focus.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || showsRoundDone()) {
        // With the round-done card up the key belongs to its note field.
        event->ignore();
        return;
    }
    m_workspace.startOrPause();
    event->accept();
}

// Nothing is drawn here, so whatever the window paints behind the view shows through.
void FocusView::paintEvent(QPaintEvent*) { }

// The screen holds the keyboard for Space (start or pause) and draws no focus of its own: the
// window's activation, which moves the focus out and back, draws nothing again.
void FocusView::focusInEvent(QFocusEvent*) { }

// QWidget's own handler would ask for a repaint, which is why this one is overridden and left
// empty.
void FocusView::focusOutEvent(QFocusEvent*) { }

} // namespace kavori
