/*
 * Builds the settings group for focus timing, quiet rounds and the round-end sound, and keeps its
 * controls in step with the stored workspace. build() makes the widgets once and connects them to
 * setters on the shared SettingsState; no handler changes a control itself. refresh() goes the
 * other way, reading the workspace snapshot and writing a control only where it differs, with
 * noteChange() marking each such write. build() has to run first, since refresh() uses the widget
 * pointers it fills in.
 */
#include "FocusSoundPane.h"

#include "SettingsState.h"
#include "SettingsStepper.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriComboBox.h"
#include "app/ui/KavoriSwitch.h"
#include "core/kit/Digits.h"
#include "core/workspace/KavoriAlertTone.h"
#include "core/workspace/Workspace.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kavori {

namespace {

QString minutesText(qint64 minutes)
{
    // A free function has no tr(), so the context is spelled out to match the one tr() uses inside
    // the class.
    return QCoreApplication::translate("kavori::FocusSoundPane", "%1 min").arg(text::shownNumber(minutes));
}

} // namespace

void FocusSoundPane::build(QVBoxLayout* column)
{
    QVBoxLayout* timer = group(column);
    timer->addWidget(sectionHeading(tr("Timer & Goals")));
    // The stepper comes in as a reference to a pointer, so each call fills in the member that
    // setMinutes() later writes to. Capturing by reference is fine here because the lambda is only
    // called while build() runs; the store callback outlives it and is therefore moved into the
    // connection.
    auto stepperRow = [&](const QString& title, const QString& subtitle, int min, int max, int step,
                          SettingsStepper*& stepper, std::function<void(int)> store) {
        stepper = new SettingsStepper(min, max, step);
        stepper->setAccessibleName(title);
        connect(stepper, &SettingsStepper::stepRequested, this, std::move(store));
        return settingsRow(title, subtitle, stepper);
    };
    timer->addWidget(stepperRow(tr("Focus length"), tr("Default Pomodoro duration"), 5, 120, 5, m_focus,
        [this](int v) { state().setFocusMinutes(v); }));
    timer->addWidget(rowDivider());
    timer->addWidget(stepperRow(tr("Break length"), tr("Short rest between focus rounds"), 1, 30, 1, m_break,
        [this](int v) { state().setBreakMinutes(v); }));
    timer->addWidget(rowDivider());
    timer->addWidget(stepperRow(tr("Weekly focus goal"), tr("Minutes target for your 7-day bar chart"), 30, 3000, 30,
        m_weeklyGoal, [this](int v) { state().setWeeklyGoalMinutes(v); }));

    QVBoxLayout* quiet = group(column);
    quiet->addWidget(sectionHeading(tr("Distraction control")));
    m_quiet = new KavoriSwitch(accent());
    m_quiet->setAccessibleName(tr("Silence Kavori alerts during focus"));
    connect(m_quiet, &QAbstractButton::clicked, this, [this](bool on) { state().setDndDuringFocus(on); });
    quiet->addWidget(settingsRow(tr("Silence Kavori alerts during focus"),
        tr("Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running."),
        m_quiet));

    QVBoxLayout* sound = group(column);
    sound->addWidget(sectionHeading(tr("Sound")));
    m_chime = new KavoriComboBox;
    m_chime->setAccessibleName(tr("Chime"));
    m_chime->setFixedWidth(170);
    for (KavoriAlertTone tone : alertTone::allCases())
        m_chime->addItem(alertTone::displayName(tone), alertTone::rawValue(tone));
    // activated fires for a choice made by the user, not for setCurrentIndex(), so refresh() can
    // select a tone without storing it again. The raw value travels as item data, which keeps the
    // stored name apart from the translated one.
    connect(m_chime, &QComboBox::activated, this,
        [this](int index) { state().setAlertSound(m_chime->itemData(index).toString()); });
    auto* preview = KavoriButton::secondary(tr("Preview"), true);
    connect(preview, &QAbstractButton::clicked, this, [this] { state().previewAlertSound(); });
    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    controls->addWidget(m_chime);
    controls->addWidget(preview);
    sound->addWidget(settingsRow(tr("Round-end chime"), tr("Plays when a focus or break round finishes"), controls));

    whenRestyled(this, [this] { m_quiet->setAccent(accent()); });
}

// Number and text are set together, and an equal number returns before noteChange(): with 25 shown
// and 25 stored nothing happens, with 30 stored the stepper gets 30 and its text.
void FocusSoundPane::setMinutes(SettingsStepper* stepper, qint64 minutes)
{
    if (stepper->value() == int(minutes))
        return;
    stepper->setValue(int(minutes), minutesText(minutes));
    noteChange();
}

void FocusSoundPane::refresh()
{
    const WorkspaceSnapshot& data = state().workspace().data();
    setMinutes(m_focus, data.focusMinutes);
    setMinutes(m_break, data.breakMinutes);
    setMinutes(m_weeklyGoal, data.weeklyGoalMinutes);
    setChecked(m_quiet, data.dndDuringFocus.value_or(false));
    // A stored name that is no tone selects nothing.
    const int chime = m_chime->findData(data.alertSound);
    // findData() gives -1 when nothing matches, which is also the index of an empty selection, so
    // an unknown name that already shows as empty counts as no change.
    if (m_chime->currentIndex() != chime) {
        m_chime->setCurrentIndex(chime);
        noteChange();
    }
}

} // namespace kavori
