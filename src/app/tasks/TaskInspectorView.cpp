/*
 * Shows and edits one task in a side panel. Title, notes, subject, priority and estimate collect
 * in m_draft and reach the workspace only through save(); due date, reminder, steps and page link
 * are written as soon as they are chosen. The sections are drawn from m_task, which only setTask()
 * replaces, so a stored change appears when the task is handed in again. Step suggestions run in a
 * coroutine that can outlive the panel and writes to the workspace itself.
 */
#include "TaskInspectorView.h"

#include "DuePill.h"
#include "SymbolGlyph.h"
#include "TaskReminderScheduler.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/PillSegments.h"
#include "app/ui/PlainText.h"
#include "app/ui/TokenLabel.h"
#include "app/ui/WrapRow.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/Text.h"
#include "core/workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The priorities as a task stores them, in the pill's order.
const QStringList priorities { QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High") };

// The pill's labels, in the interface language of the moment.
QStringList priorityLabels()
{
    // Same order as priorities, since one index serves both lists: segment 2 shows the translated
    // "High" and stores the untranslated one.
    return { TaskInspectorView::tr("Low"), TaskInspectorView::tr("Normal"), TaskInspectorView::tr("High") };
}

// A function rather than a constant, so that tr() runs again after a language change. The pills
// are addressed by position, so there must be four titles in this order, with "Clear" at index 3.
QStringList dueTitles()
{
    return { TaskInspectorView::tr("Today"), TaskInspectorView::tr("Tomorrow"), TaskInspectorView::tr("Next week"),
        TaskInspectorView::tr("Clear") };
}

// The positions carry meaning here too: 0 to 2 pick a preset in buildReminder() and 3 clears the
// reminder.
QStringList reminderTitles()
{
    return { TaskInspectorView::tr("In 30m"), TaskInspectorView::tr("In 1h"), TaskInspectorView::tr("Tomorrow 9 AM"),
        TaskInspectorView::tr("Clear") };
}

QColor ink(ColorScheme s)
{
    return kavoriInk(s);
}
QColor soft(ColorScheme s)
{
    return kavoriInkSoft(s);
}

TokenLabel* caption(const QString& text, QWidget* parent)
{
    return new TokenLabel(text, 11.5, QFont::Medium, soft, parent);
}

// Takes away the field's own frame and background, so that the well around it shows through.
void makeBare(QLineEdit* field, qreal size)
{
    field->setFrame(false);
    field->setFont(KavoriFont::ui(size, QFont::Normal));
    field->setStyleSheet(QStringLiteral("background: transparent;"));
}

// A caption over a well holding the content: the inspector's labelled field.
QWidget* inspectorField(const QString& captionText, QWidget* content, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(caption(captionText, box));
    auto* well = new KavoriWell(10, box);
    auto* inner = new QVBoxLayout(well);
    inner->setContentsMargins(10, 8, 10, 8);
    // The title, notes and subject fields are created without a parent; from here the well owns
    // them.
    content->setParent(well);
    inner->addWidget(content);
    column->addWidget(well);
    return box;
}

QHBoxLayout* row(int spacing)
{
    auto* r = new QHBoxLayout;
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(spacing);
    return r;
}

} // namespace

// The scheduler may be null: reminders are then stored in the workspace without being scheduled.
// The build calls run in the order the sections stand from top to bottom, and they must come
// before refreshSuggestState(), which uses widgets made in buildSteps().
TaskInspectorView::TaskInspectorView(
    Workspace& workspace, CloudAPI& api, KavoriAccent accent, TaskReminderScheduler* reminders, QWidget* parent)
    : QWidget(parent)
    , m_workspace(workspace)
    , m_api(api)
    , m_accent(accent)
    , m_reminders(reminders)
{
    auto* column = new QVBoxLayout(this);
    // The scroll bar beside the panel stands in for part of the right margin.
    column->setContentsMargins(20, 20, 12, 20);
    column->setSpacing(18);
    column->addLayout(buildHeader());
    buildTitleAndNotes(column);
    column->addLayout(buildSteps());
    buildSubject(column);
    column->addLayout(buildDueDate());
    column->addLayout(buildReminder());
    column->addLayout(buildPageLink());
    buildPriorityAndEstimate(column);
    buildActions(column);
    column->addStretch(1);

    // A repaint is enough for the panel's background and fields, because paintEvent() reads the
    // scheme anew each time.
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
    refreshSuggestState();
}

QHBoxLayout* TaskInspectorView::buildHeader()
{
    auto* header = row(8);
    header->addWidget(new TokenLabel(tr("Task details"), 16, QFont::Medium, ink, this));
    header->addStretch(1);
    m_close = KavoriButton::icon(QStringLiteral("xmark"), 30, 13, this);
    plainText::setToolTip(m_close, tr("Close inspector"));
    m_close->setAccessibleName(tr("Close inspector"));
    header->addWidget(m_close);
    connect(m_close, &QAbstractButton::clicked, this, &TaskInspectorView::closeRequested);
    return header;
}

void TaskInspectorView::buildTitleAndNotes(QVBoxLayout* column)
{
    m_title = new QLineEdit;
    makeBare(m_title, 14.5);
    m_title->setPlaceholderText(tr("Task title"));
    column->addWidget(inspectorField(tr("Title"), m_title, this));
    m_notes = new QPlainTextEdit;
    m_notes->setFrameShape(QFrame::NoFrame);
    m_notes->setFont(KavoriFont::bodyMedium());
    m_notes->setMinimumHeight(72);
    m_notes->setFixedHeight(84);
    // A task note needs no tab characters: Tab and Shift+Tab move on, as in the other fields.
    m_notes->setTabChangesFocus(true);
    m_notes->setStyleSheet(QStringLiteral("background: transparent;"));
    // The viewport is a widget of its own and would otherwise fill its background over the well.
    m_notes->viewport()->setAutoFillBackground(false);
    column->addWidget(inspectorField(tr("Notes"), m_notes, this));

    // Every change of the text but the panel's own loading is the user's edit.
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_showingDraft)
            m_draft.setTitle(t);
    });
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showingDraft)
            m_draft.setNote(m_notes->toPlainText());
    });
    // Return saves the whole draft, with notes, subject, priority and estimate, not just the
    // title.
    connect(m_title, &QLineEdit::returnPressed, this, &TaskInspectorView::save);
}

QVBoxLayout* TaskInspectorView::buildSteps()
{
    auto* steps = new QVBoxLayout;
    steps->setSpacing(8);
    auto* stepsHeader = row(8);
    stepsHeader->addWidget(caption(tr("Steps"), this));
    stepsHeader->addStretch(1);
    m_suggest = KavoriButton::quiet(tr("AI Suggest steps"), 11.5, this);
    m_suggest->setSymbol(QStringLiteral("sparkles"), 10.5);
    stepsHeader->addWidget(m_suggest);
    steps->addLayout(stepsHeader);
    steps->addWidget(buildAIOptIn());
    m_aiMessage = new TokenLabel(
        QString(), 11.5, QFont::Normal, [this](ColorScheme) { return accentColor(); }, this);
    m_aiMessage->setWordWrap(true);
    steps->addWidget(m_aiMessage);
    m_stepRows = new QVBoxLayout;
    m_stepRows->setSpacing(8);
    steps->addLayout(m_stepRows);
    auto* stepWell = new KavoriWell(10, this);
    auto* stepWellLayout = new QVBoxLayout(stepWell);
    stepWellLayout->setContentsMargins(10, 8, 10, 8);
    m_newStep = new QLineEdit(stepWell);
    makeBare(m_newStep, 14);
    m_newStep->setPlaceholderText(tr("Add a step…"));
    stepWellLayout->addWidget(m_newStep);
    steps->addWidget(stepWell);

    connect(m_suggest, &QAbstractButton::clicked, this, &TaskInspectorView::handleSuggestStepsTap);
    connect(m_newStep, &QLineEdit::returnPressed, this, [this] {
        // The field empties also when the workspace adds nothing (a blank title).
        const QString step = m_newStep->text();
        m_newStep->clear();
        m_workspace.addSubtask(m_task.id, step);
    });
    return steps;
}

// Makes the card that asks before AI help is used for the first time. "Enable AI help" stores the
// choice and goes straight on to the request; "Not now" only hides the card, so the next tap on
// the suggest button brings it back.
KavoriWell* TaskInspectorView::buildAIOptIn()
{
    m_optIn = new KavoriWell(10, this, KavoriWell::Fill::surface);
    m_optIn->setOutline([this](ColorScheme) { return withOpacity(accentColor(), 0.28); });
    auto* optIn = new QVBoxLayout(m_optIn);
    optIn->setContentsMargins(10, 10, 10, 10);
    optIn->setSpacing(8);
    auto* optInTitle = row(6);
    optInTitle->addWidget(new TokenLabel(tr("Turn on AI help?"), 12, QFont::DemiBold, ink, m_optIn));
    optInTitle->addStretch(1);
    optIn->addLayout(optInTitle);
    auto* optInText = new TokenLabel(
        tr("Kavori AI can break this task into small steps. Only this task title is sent when you ask."), 11.5,
        QFont::Normal, soft, m_optIn);
    optInText->setWordWrap(true);
    optIn->addWidget(optInText);
    auto* optInButtons = row(8);
    m_enableAI = KavoriButton::primary(tr("Enable AI help"), m_accent, true, std::nullopt, m_optIn);
    m_notNow = KavoriButton::quiet(tr("Not now"), 11.5, m_optIn);
    optInButtons->addWidget(m_enableAI);
    optInButtons->addWidget(m_notNow);
    optInButtons->addStretch(1);
    optIn->addLayout(optInButtons);

    connect(m_enableAI, &QAbstractButton::clicked, this, &TaskInspectorView::enableAIHelp);
    connect(m_notNow, &QAbstractButton::clicked, this, [this] {
        m_showAIOptIn = false;
        refreshSuggestState();
    });
    return m_optIn;
}

void TaskInspectorView::buildSubject(QVBoxLayout* column)
{
    m_subject = new QLineEdit;
    makeBare(m_subject, 14);
    m_subject->setPlaceholderText(tr("Inbox"));
    column->addWidget(inspectorField(tr("Subject / project"), m_subject, this));

    connect(m_subject, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_showingDraft)
            m_draft.setProject(t);
    });
    connect(m_subject, &QLineEdit::returnPressed, this, &TaskInspectorView::save);
}

QVBoxLayout* TaskInspectorView::buildDueDate()
{
    auto* due = new QVBoxLayout;
    due->setSpacing(8);
    auto* dueHeader = row(8);
    dueHeader->addWidget(caption(tr("Due date"), this));
    dueHeader->addStretch(1);
    m_dueLabel = new TokenLabel(QString(), 11.5, QFont::Normal, soft, this);
    dueHeader->addWidget(m_dueLabel);
    due->addLayout(dueHeader);
    // The chips keep the width their words need and wrap to a second line where a language's
    // words are long ("Nächste Woche").
    auto* duePills = new WrapRow(6);
    for (const QString& t : dueTitles()) {
        auto* pill = new DuePill(t, this);
        m_duePills.push_back(pill);
        duePills->addWidget(pill);
    }
    due->addLayout(duePills);

    // Today, tomorrow, next week, clear.
    for (int i = 0; i < 4; ++i) {
        connect(m_duePills[size_t(i)], &QAbstractButton::clicked, this, [this, i] {
            // The keys are worked out at the click, not when the panel was built, so a panel left
            // open past midnight uses the new day.
            const tasksRules::DueKeys keys = tasksRules::dueKeys(m_workspace.clock().now());
            const QString key = i == 0 ? keys.today : i == 1 ? keys.tomorrow : i == 2 ? keys.nextWeek : QString();
            // Only the due date goes into this edit; text typed but not saved yet stays in the
            // draft.
            TaskEdit edit;
            edit.dueDate = key;
            m_workspace.updateTask(m_task.id, edit);
        });
    }
    return due;
}

QVBoxLayout* TaskInspectorView::buildReminder()
{
    auto* reminder = new QVBoxLayout;
    reminder->setSpacing(8);
    auto* reminderHeader = row(8);
    reminderHeader->addWidget(caption(tr("Reminder"), this));
    reminderHeader->addStretch(1);
    m_reminderLabel = new TokenLabel(QString(), 11.5, QFont::Normal, soft, this);
    reminderHeader->addWidget(m_reminderLabel);
    reminder->addLayout(reminderHeader);
    auto* reminderPills = new WrapRow(6);
    for (const QString& t : reminderTitles()) {
        auto* pill = new DuePill(t, this);
        m_reminderPills.push_back(pill);
        reminderPills->addWidget(pill);
    }
    reminder->addLayout(reminderPills);
    // Said where the reminder was set: a change the desktop could not take leaves the earlier one.
    m_reminderMessage = new TokenLabel(
        QString(), 11.5, QFont::Normal, [this](ColorScheme) { return accentColor(); }, this);
    m_reminderMessage->setWordWrap(true);
    m_reminderMessage->setVisible(false);
    reminder->addWidget(m_reminderMessage);

    // Presets and clear.
    for (int i = 0; i < 4; ++i) {
        connect(m_reminderPills[size_t(i)], &QAbstractButton::clicked, this, [this, i] {
            if (i == 3)
                return setReminder(std::nullopt);
            const auto preset = i == 0 ? tasksRules::ReminderPreset::in30Minutes
                : i == 1               ? tasksRules::ReminderPreset::in1Hour
                                       : tasksRules::ReminderPreset::tomorrowAt9;
            // The clock is read at the click, so a preset counts from that moment, however long
            // the panel has been open.
            setReminder(tasksRules::reminderInstant(preset, m_workspace.clock().now()));
        });
    }
    return reminder;
}

// Builds the parts for each state at once: a card for an existing link, a button that opens the
// menu of pages, and a hint for when there are no notebooks. refreshSections() decides which of
// them are visible.
QVBoxLayout* TaskInspectorView::buildPageLink()
{
    auto* link = new QVBoxLayout;
    link->setSpacing(8);
    link->addWidget(caption(tr("Notebook page"), this));
    auto* card = new KavoriWell(10, this, KavoriWell::Fill::surface);
    card->setOutline(kavoriOutline);
    m_linkCard = card;
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(10, 10, 10, 10);
    cardColumn->setSpacing(8);
    auto* cardRow = row(8);
    cardRow->addWidget(new SymbolGlyph(
        QStringLiteral("book.closed"), 13, [this](ColorScheme) { return accentColor(); }, card));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(1);
    m_linkNotebook = new TokenLabel(QString(), 12.5, QFont::DemiBold, ink, card);
    m_linkPage = new TokenLabel(QString(), 11.5, QFont::Normal, soft, card);
    lines->addWidget(m_linkNotebook);
    lines->addWidget(m_linkPage);
    cardRow->addLayout(lines, 1);
    auto* unlink = KavoriButton::icon(QStringLiteral("xmark"), 22, 10, card);
    plainText::setToolTip(unlink, tr("Unlink page"));
    unlink->setAccessibleName(tr("Unlink page"));
    cardRow->addWidget(unlink);
    cardColumn->addLayout(cardRow);
    auto* open = KavoriButton::secondary(tr("Open linked page"), true, card);
    open->setSymbol(QStringLiteral("arrow.up.right.square"), 11);
    open->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cardColumn->addWidget(open);
    link->addWidget(card);
    m_linkMenuButton = KavoriButton::secondary(QString(), true, this);
    m_linkMenuButton->setSymbol(QStringLiteral("chevron.up.chevron.down"), 10);
    m_linkMenuButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    link->addWidget(m_linkMenuButton);
    m_linkHint = new TokenLabel(tr("Create a notebook in Notes to link a page here."), 11.5, QFont::Normal, soft, this);
    m_linkHint->setWordWrap(true);
    link->addWidget(m_linkHint);

    connect(unlink, &QAbstractButton::clicked, this, [this] { setPageLink(std::nullopt); });
    connect(open, &QAbstractButton::clicked, this, &TaskInspectorView::openLinkedPage);
    connect(m_linkMenuButton, &QAbstractButton::clicked, this, [this] {
        // Built anew for each click, so it lists the notebooks as they are now. popup() returns at
        // once, so the menu deletes itself on closing; without that, each click would leave
        // another menu behind as a child of the panel.
        QMenu* menu = buildLinkMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_linkMenuButton->mapToGlobal(QPoint(0, m_linkMenuButton->height())));
    });
    return link;
}

void TaskInspectorView::buildPriorityAndEstimate(QVBoxLayout* column)
{
    auto* priority = new QVBoxLayout;
    priority->setSpacing(6);
    priority->addWidget(caption(tr("Priority"), this));
    m_priority = new PillSegments(this);
    m_priority->setOptions(priorityLabels());
    priority->addWidget(m_priority, 0, Qt::AlignLeft);
    column->addLayout(priority);
    auto* estimate = new QVBoxLayout;
    estimate->setSpacing(6);
    m_estimateLabel = caption(QString(), this);
    estimate->addWidget(m_estimateLabel);
    auto* stepper = row(6);
    m_estimateDown = KavoriButton::secondary(QStringLiteral("−"), true, this);
    m_estimateUp = KavoriButton::secondary(QStringLiteral("+"), true, this);
    // The buttons show only a sign, so a screen reader needs a name in words.
    m_estimateDown->setAccessibleName(tr("Shorter estimate"));
    m_estimateUp->setAccessibleName(tr("Longer estimate"));
    stepper->addWidget(m_estimateDown);
    stepper->addWidget(m_estimateUp);
    stepper->addStretch(1);
    estimate->addLayout(stepper);
    column->addLayout(estimate);

    connect(m_priority, &PillSegments::activated, this, [this](int i) {
        // Changes the draft only; the workspace gets the priority with the next save(). An index
        // outside the list falls back to "Normal", and showDraft() then brings the segments in
        // line with the draft.
        m_draft.setPriority(priorities.value(i, QStringLiteral("Normal")));
        showDraft();
    });
    connect(m_estimateDown, &QAbstractButton::clicked, this, [this] {
        // Like the priority, the estimate waits in the draft until it is saved. The step starts
        // from the draft's value, so repeated presses add up: 25 becomes 20, then 15.
        m_draft.setEstimated(steppedEstimate(m_draft.estimatedMinutes(), -1));
        showDraft();
    });
    connect(m_estimateUp, &QAbstractButton::clicked, this, [this] {
        m_draft.setEstimated(steppedEstimate(m_draft.estimatedMinutes(), 1));
        showDraft();
    });
}

// Save and Start focus, a hairline, then Delete task.
void TaskInspectorView::buildActions(QVBoxLayout* column)
{
    auto* actions = row(8);
    m_save = KavoriButton::secondary(tr("Save"), true, this);
    m_start = KavoriButton::primary(tr("Start focus"), m_accent, true, std::nullopt, this);
    actions->addWidget(m_save);
    actions->addWidget(m_start);
    actions->addStretch(1);
    column->addLayout(actions);
    // A well one pixel high with square corners, whose outline serves as the line.
    auto* hairline = new KavoriWell(0, this);
    hairline->setFixedHeight(1);
    hairline->setOutline(kavoriOutline);
    column->addWidget(hairline);
    m_delete = KavoriButton::quiet(tr("Delete task"), 13, this);
    column->addWidget(m_delete, 0, Qt::AlignLeft);

    connect(m_save, &QAbstractButton::clicked, this, &TaskInspectorView::save);
    connect(m_start, &QAbstractButton::clicked, this, [this] {
        // Saved first, so that whoever handles the signal finds the edited task in the workspace.
        save();
        Q_EMIT focusRequested(m_task.id);
    });
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        m_workspace.deleteTask(m_task.id);
        // The panel's task is gone by now, so the panel asks its owner to close it.
        Q_EMIT closeRequested();
    });
}

// Resolved at each call, so the colour functions that call it follow a change of scheme. The check
// circles of the steps are given the plain colour instead, as it was when their row was built.
QColor TaskInspectorView::accentColor() const
{
    return accent::color(m_accent, Appearance::shared().scheme());
}

// Takes the first task, a different one, or a newer copy of the one shown. A different task
// replaces the draft and drops the opt-in card, the AI message and the refused reminder of the
// previous one; a newer copy is only mended into the draft. Example: going from id A to id B
// counts as the same task if both carry the same remote id. That id must be set, so two tasks
// without one are not taken for the same.
void TaskInspectorView::setTask(const FocusTask& task)
{
    // The same task under the id its first sync gives it keeps what is being typed.
    const bool renamed = m_hasTask && task.remoteID && task.remoteID == m_task.remoteID;
    const bool another = !m_hasTask || (task.id != m_task.id && !renamed);
    // Replaced only after both comparisons, which need the task shown until now.
    m_task = task;
    m_hasTask = true;
    if (another) {
        m_draft.load(task);
        m_showAIOptIn = false;
        m_aiStepError.reset();
        m_reminderRefused = false;
    } else {
        m_draft.mend(task);
    }
    showDraft();
    refreshSections();
}

// Puts the texts this panel keeps by index or state into the new language: segments, pills, the
// reminder message and the estimate line. The draft itself is not changed.
void TaskInspectorView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_priority->setOptions(priorityLabels());
    const QStringList due = dueTitles();
    const QStringList reminder = reminderTitles();
    for (size_t i = 0; i < m_duePills.size() && i < size_t(due.size()); ++i)
        m_duePills[i]->setText(due.at(qsizetype(i)));
    for (size_t i = 0; i < m_reminderPills.size() && i < size_t(reminder.size()); ++i)
        m_reminderPills[i]->setText(reminder.at(qsizetype(i)));
    refreshReminderMessage();
    // The segments have just been given new options, so this selects the draft's priority again;
    // it also writes the estimate line in the new language.
    showDraft();
}

void TaskInspectorView::focusTitle()
{
    m_title->setFocus(Qt::OtherFocusReason);
}

// Copies the draft into the fields, never the other way. While m_showingDraft is set, the
// textChanged handlers ignore what happens, so loading a task does not count as the user's edit. A
// text is set only where it differs, because setting it moves the cursor and clears the undo
// history even when the words are the same.
void TaskInspectorView::showDraft()
{
    m_showingDraft = true;
    if (m_title->text() != m_draft.titleText()) {
        m_title->setText(m_draft.titleText());
        // A long title reads from its start until the user goes into the field.
        if (!m_title->hasFocus())
            m_title->setCursorPosition(0);
    }
    if (m_notes->toPlainText() != m_draft.noteText())
        m_notes->setPlainText(m_draft.noteText());
    if (m_subject->text() != m_draft.projectText())
        m_subject->setText(m_draft.projectText());
    // The stored, untranslated names are searched, so the interface language plays no part. A
    // priority that is not in the list gives -1.
    m_priority->setSelectedIndex(int(priorities.indexOf(m_draft.priorityText())));
    m_estimateLabel->setText(tr("Estimate: %1 min").arg(m_draft.estimatedMinutes()));
    m_showingDraft = false;
}

// Draws what is stored at once, from m_task and not from the draft. It relies on four due pills
// and four reminder pills, the last of each being "Clear", which is enabled only while there is
// something to clear.
void TaskInspectorView::refreshSections()
{
    // Due date.
    const tasksRules::DueKeys keys = tasksRules::dueKeys(m_workspace.clock().now());
    m_dueLabel->setText(m_task.dueDate ? *m_task.dueDate : tr("No due date"));
    const std::array<QString, 3> dueKeys { keys.today, keys.tomorrow, keys.nextWeek };
    // At most the pill whose key equals the stored date lights up; a task without a due date
    // matches none of them.
    for (size_t i = 0; i < 3; ++i)
        m_duePills[i]->setActive(m_task.dueDate == dueKeys[i]);
    m_duePills[3]->setEnabled(m_task.dueDate.has_value());

    // Reminder.
    m_reminderLabel->setText(tasksRules::formattedReminder(m_task.reminderAt, m_workspace.clock().now()));
    if (m_task.reminderAt)
        m_reminderLabel->setColor([this](ColorScheme) { return accentColor(); });
    else
        m_reminderLabel->setColor(kavoriInkSoft);
    m_reminderPills[3]->setEnabled(m_task.reminderAt.has_value());
    refreshReminderMessage();

    // Page link.
    const std::vector<Notebook>& notebooks = m_workspace.data().notebooks;
    m_linkCard->setVisible(m_task.pageLink.has_value());
    if (m_task.pageLink) {
        const tasksRules::PageLinkCard card = tasksRules::pageLinkCard(notebooks, *m_task.pageLink);
        m_linkNotebook->setText(card.notebookLine);
        m_linkPage->setText(card.pageLine);
    }
    // With notebooks there is a button to pick a page, without them the hint takes its place. The
    // card above depends on the link alone.
    m_linkMenuButton->setVisible(!notebooks.empty());
    m_linkHint->setVisible(notebooks.empty());
    m_linkMenuButton->setText(m_task.pageLink ? tr("Change linked page…") : tr("Link to notebook page…"));

    m_start->setVisible(!m_task.completed);
    refreshSteps();
    // setTask() may just have dropped the opt-in card or the AI message, and AI help may have been
    // switched on in the workspace meanwhile.
    refreshSuggestState();
}

// Rebuilds the rows from nothing each time, in the order of the stored steps. The old rows are
// deleted at once, which also takes them out of the layout, so a pointer to a row is good only
// until the next call.
void TaskInspectorView::refreshSteps()
{
    for (QWidget* w : m_stepWidgets)
        delete w;
    m_stepWidgets.clear();
    // A task may have no list of steps at all; the old rows are already gone by then.
    if (!m_task.subtasks)
        return;
    for (const FocusSubtask& step : *m_task.subtasks) {
        auto* line = new QWidget(this);
        auto* r = new QHBoxLayout(line);
        r->setContentsMargins(0, 0, 0, 0);
        r->setSpacing(8);
        auto* check = new KavoriCheckCircle(step.completed, accentColor(), line);
        check->setObjectName(QStringLiteral("stepCheck"));
        auto* title = new TokenLabel(step.title, 14, QFont::Normal, step.completed ? soft : ink, line);
        QFont f = title->font();
        f.setStrikeOut(step.completed);
        title->setFont(f);
        title->setWordWrap(true);
        auto* remove = KavoriButton::icon(QStringLiteral("xmark"), 22, 10, line);
        remove->setObjectName(QStringLiteral("stepDelete"));
        remove->setAccessibleName(tr("Delete step"));
        r->addWidget(check);
        r->addWidget(title, 1);
        r->addWidget(remove);
        // Copied into the handlers, because the queued call runs later: it still reaches the
        // clicked step if the row has been deleted or another task is shown by then.
        const QUuid taskID = m_task.id;
        const QString stepID = step.id;
        // Queued: the change rebuilds these rows, the clicked button among them.
        connect(check, &QAbstractButton::clicked, this, [this, taskID, stepID] {
            QMetaObject::invokeMethod(
                this, [this, taskID, stepID] { m_workspace.toggleSubtask(taskID, stepID); }, Qt::QueuedConnection);
        });
        connect(remove, &QAbstractButton::clicked, this, [this, taskID, stepID] {
            QMetaObject::invokeMethod(
                this, [this, taskID, stepID] { m_workspace.deleteSubtask(taskID, stepID); }, Qt::QueuedConnection);
        });
        m_stepRows->addWidget(line);
        m_stepWidgets.push_back(line);
    }
}

// Reads the titles back from the rows, not from m_task. It takes the first TokenLabel found in a
// row, so the title must stay that label.
QStringList TaskInspectorView::stepTitles() const
{
    QStringList titles;
    for (QWidget* w : m_stepWidgets)
        titles << w->findChild<TokenLabel*>()->text();
    return titles;
}

// Gives null for an index outside the rows, negative ones included.
QWidget* TaskInspectorView::stepRow(int index) const
{
    return index >= 0 && index < int(m_stepWidgets.size()) ? m_stepWidgets[size_t(index)] : nullptr;
}

// The card needs both a tap that asked for it and AI help still being off, so it goes away once
// help is switched on, wherever that happened.
bool TaskInspectorView::showsAIOptIn() const
{
    return m_showAIOptIn && m_workspace.data().aiHelpEnabled != true;
}

// Derives the button, the opt-in card and the message from m_suggesting, m_showAIOptIn and
// m_aiStepError, so it has to run after a change to any of them. The button stays disabled during
// a request, which keeps a second one from starting; setTask() does not end that state, so it also
// holds while another task is shown.
void TaskInspectorView::refreshSuggestState()
{
    m_suggest->setEnabled(!m_suggesting);
    m_suggest->setText(m_suggesting ? tr("Thinking…") : tr("AI Suggest steps"));
    m_suggest->setSymbol(m_suggesting ? QString() : QStringLiteral("sparkles"), 10.5);
    m_suggest->setBusy(m_suggesting); // a spinner stands before "Thinking…"
    m_optIn->setVisible(showsAIOptIn());
    m_aiMessage->setVisible(m_aiStepError.has_value());
    m_aiMessage->setText(m_aiStepError.value_or(QString()));
}

void TaskInspectorView::setSuggesting(bool suggesting)
{
    m_suggesting = suggesting;
    refreshSuggestState();
}

// With AI help on, the tap starts a request; otherwise it only shows the opt-in card and nothing
// is sent. An earlier message is dropped in both cases.
void TaskInspectorView::handleSuggestStepsTap()
{
    m_aiStepError.reset();
    if (m_workspace.data().aiHelpEnabled == true) {
        refreshSuggestState();
        runSuggestSteps();
        return;
    }
    m_showAIOptIn = true;
    refreshSuggestState();
}

// The choice is stored and persisted before the request starts, so it holds even if the request
// fails.
void TaskInspectorView::enableAIHelp()
{
    m_workspace.editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = true; });
    m_workspace.persist();
    m_showAIOptIn = false;
    refreshSuggestState();
    runSuggestSteps();
}

void TaskInspectorView::runSuggestSteps()
{
    // Gets both the title being typed and the stored one. If no title comes out of them, no
    // request is made and the button stays as it was.
    const std::optional<QString> title = tasksRules::suggestionTitle(m_draft.titleText(), m_task.title);
    if (!title)
        return;
    m_aiStepError.reset();
    // Must come before the call below: the coroutine starts running inside that call and ends the
    // busy state itself, so setting it afterwards could leave the spinner on.
    setSuggesting(true);
    suggestSteps(this, m_workspace, m_api, *title, m_task.id);
}

// Works on its arguments alone, since the panel may be deleted during the wait. Title and task id
// are copies held by the coroutine; the workspace and the API are references and must outlive the
// request.
QCoro::Task<> TaskInspectorView::suggestSteps(
    QPointer<TaskInspectorView> view, Workspace& workspace, CloudAPI& api, QString title, QUuid taskID)
{
    // Only the title is sent. The steps go to the task the request was started for, even when
    // another task is shown by then or the panel has closed.
    const CloudResult<std::vector<QString>> result = co_await api.suggestTaskSteps(title);
    std::optional<QString> message;
    if (!result.ok()) {
        // A CloudFailure brings its own message for the user; other errors get a general
        // description.
        const CloudFailure* failure = cloudFailure(result.error());
        message = failure ? failure->message : errorDescription(result.error());
    } else if (result->empty()) {
        message = QCoreApplication::translate("kavori::TaskInspectorView", "No steps suggested right now.");
    } else {
        workspace.appendSubtasks(taskID, *result);
    }
    // The pointer is null if the panel was deleted during the wait. What follows concerns only the
    // panel: after success the message is empty, which clears an earlier one, and the button
    // becomes usable again.
    if (!view)
        co_return;
    view->m_aiStepError = message;
    view->setSuggesting(false);
}

// Return in the title or subject, the Save button and Start focus all end here. It carries the
// draft's fields only; the other sections have been stored already.
void TaskInspectorView::save()
{
    m_workspace.updateTask(m_task.id, m_draft.takeEdit());
}

// Sets or clears the reminder in both scheduler and workspace. If the scheduler refuses a new
// time, the method stops before the workspace is touched and the message appears. If it accepts,
// or there is no scheduler, the time is stored. Clearing cannot be refused: the stored time goes
// first, then the scheduled reminder is withdrawn.
void TaskInspectorView::setReminder(std::optional<Instant> at)
{
    const QString body = tasksRules::reminderBody(m_title->text(), m_task.title);
    // A copy, so that the withdrawal below still names the same task if storing the time leads to
    // a setTask() call.
    const QUuid id = m_task.id;
    // Scheduled before it is stored: a reminder the desktop could not take in place of the
    // earlier one is not shown as set, and the task keeps the time that will really come.
    m_reminderRefused = m_reminders && at && !m_reminders->schedule(id, *at, body);
    if (m_reminderRefused) {
        refreshReminderMessage();
        return;
    }
    m_workspace.setTaskReminder(id, at);
    if (m_reminders && !at)
        m_reminders->withdraw(id);
    refreshReminderMessage();
}

// Follows m_reminderRefused, which the next accepted change or a different task resets. The text
// is made again on each call, so it also suits a change of language.
void TaskInspectorView::refreshReminderMessage()
{
    m_reminderMessage->setVisible(m_reminderRefused);
    m_reminderMessage->setText(m_reminderRefused
            ? tr("The reminder could not be changed, so the earlier one stays. Check that your disk has free "
                 "space, then try again.")
            : QString());
}

void TaskInspectorView::setPageLink(std::optional<TaskPageLink> link)
{
    m_workspace.setTaskPageLink(m_task.id, std::move(link));
}

void TaskInspectorView::openLinkedPage()
{
    if (!m_task.pageLink)
        return;
    Q_EMIT openNotebookPageRequested(m_task.pageLink->noteId, int(m_task.pageLink->page));
}

// Builds the menu from the notebooks and the task's link as they are now. A notebook is either a
// plain entry that links its first listed page or a submenu with one entry per page. The caller
// sees to the menu's deletion, or else the parent does.
QMenu* TaskInspectorView::buildLinkMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const tasksRules::PageLinkMenu model
        = tasksRules::pageLinkMenu(m_workspace.data().notebooks, m_task.pageLink.has_value());
    for (const tasksRules::PageLinkMenuEntry& entry : model.entries) {
        // Returns the handler for one page. Notebook id and page are captured by value, because
        // the model is local and gone by the time an entry is chosen.
        const auto linkTo = [this, id = entry.notebookID](const tasksRules::PageLinkMenuEntry::Page& page) {
            return [this, id, page] { setPageLink(TaskPageLink { id, page.pageID, page.position }); };
        };
        if (!entry.submenu) {
            QAction* a = menu->addAction(plainText::forMenu(entry.title));
            // An entry without a submenu must hold at least one page, as front() needs one.
            connect(a, &QAction::triggered, this, linkTo(entry.pages.front()));
            continue;
        }
        QMenu* sub = menu->addMenu(plainText::forMenu(entry.title));
        for (const auto& page : entry.pages) {
            QAction* a = sub->addAction(plainText::forMenu(page.label));
            connect(a, &QAction::triggered, this, linkTo(page));
        }
    }
    if (model.unlink) {
        menu->addSeparator();
        QAction* a = menu->addAction(tr("Unlink page"));
        a->setObjectName(QStringLiteral("unlinkPage"));
        connect(a, &QAction::triggered, this, [this] { setPageLink(std::nullopt); });
    }
    return menu;
}

// Moves an estimate by one step and keeps the result from 5 to 180. From 25 it goes to 30 or 20;
// from 27 up gives (5 + 1) * 5 = 30 and down gives (31 / 5 - 1) * 5 = 25.
qint64 TaskInspectorView::steppedEstimate(qint64 minutes, int direction)
{
    // A value outside the range goes to the nearer limit whichever button was pressed: 3 becomes 5
    // even on the way down, and 200 becomes 180 even on the way up.
    if (minutes < 5)
        return 5;
    if (minutes > 180)
        return 180;
    // Off-grid values move to the next multiple of five in the pressed direction.
    const qint64 next = direction > 0 ? (minutes / 5 + 1) * 5 : ((minutes + 4) / 5 - 1) * 5;
    // Holds the limits themselves: 5 down would give 0 and 180 up would give 185.
    return std::clamp<qint64>(next, 5, 180);
}

void TaskInspectorView::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    // The fields' text and placeholders follow the appearance the panel is drawn in.
    for (QWidget* field : std::initializer_list<QWidget*> { m_title, m_notes, m_subject, m_newStep }) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, kavoriInk(scheme));
        palette.setColor(QPalette::PlaceholderText, withOpacity(kavoriInkSoft(scheme), 0.8));
        // Setting a palette asks for another repaint, so it is done only when a colour has really
        // changed; otherwise painting would keep causing more painting.
        if (palette != field->palette())
            field->setPalette(palette);
    }
    QPainter p(this);
    // Child widgets are painted after their parent, so this fill lies behind all the sections.
    p.fillRect(rect(), kavoriSidebar(scheme));
}

} // namespace kavori
