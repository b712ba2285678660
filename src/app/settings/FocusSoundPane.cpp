#include "FocusSoundPane.h"

#include "KavoriAlertTone.h"
#include "SettingsState.h"
#include "SettingsStepper.h"
#include "SettingsSwitch.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriComboBox.h"
#include "workspace/Workspace.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kavori {

namespace {

QString minutesText(qint64 minutes)
{
    return QCoreApplication::translate("kavori::FocusSoundPane", "%1 min").arg(minutes);
}

} // namespace

void FocusSoundPane::build(QVBoxLayout* column)
{
    const WorkspaceSnapshot& data = state().workspace().data();

    QVBoxLayout* timer = group(column);
    timer->addWidget(sectionHeading(tr("Timer & Goals")));
    auto stepperRow = [&](const QString& title, const QString& subtitle, int min, int max, int step, qint64 value,
                          std::function<void(int)> store) {
        auto* stepper = new SettingsStepper(min, max, step);
        stepper->setAccessibleName(title);
        stepper->setValue(int(value), minutesText(value));
        connect(stepper, &SettingsStepper::stepRequested, this, std::move(store));
        return settingsRow(title, subtitle, stepper);
    };
    timer->addWidget(stepperRow(tr("Focus length"), tr("Default Pomodoro duration"), 5, 120, 5, data.focusMinutes,
        [this](int v) { state().setFocusMinutes(v); }));
    timer->addWidget(rowDivider());
    timer->addWidget(stepperRow(tr("Break length"), tr("Short rest between focus rounds"), 1, 30, 1, data.breakMinutes,
        [this](int v) { state().setBreakMinutes(v); }));
    timer->addWidget(rowDivider());
    timer->addWidget(stepperRow(tr("Weekly focus goal"), tr("Minutes target for your 7-day bar chart"), 30, 3000, 30,
        data.weeklyGoalMinutes, [this](int v) { state().setWeeklyGoalMinutes(v); }));

    QVBoxLayout* quiet = group(column);
    quiet->addWidget(sectionHeading(tr("Distraction control")));
    auto* dnd = new SettingsSwitch(accent());
    dnd->setAccessibleName(tr("Silence Kavori alerts during focus"));
    dnd->setChecked(data.dndDuringFocus.value_or(false));
    connect(dnd, &QAbstractButton::clicked, this, [this](bool on) { state().setDndDuringFocus(on); });
    quiet->addWidget(settingsRow(tr("Silence Kavori alerts during focus"),
        tr("Mutes round-end chimes, desktop notifications, and update alerts while a focus round is running."), dnd));

    QVBoxLayout* sound = group(column);
    sound->addWidget(sectionHeading(tr("Sound")));
    auto* picker = new KavoriComboBox;
    picker->setAccessibleName(tr("Chime"));
    picker->setFixedWidth(170);
    int selected = -1;
    for (KavoriAlertTone tone : alertTone::allCases()) {
        picker->addItem(alertTone::displayName(tone), alertTone::rawValue(tone));
        if (alertTone::rawValue(tone) == data.alertSound)
            selected = picker->count() - 1;
    }
    picker->setCurrentIndex(selected);
    connect(picker, &QComboBox::activated, this,
        [this, picker](int index) { state().setAlertSound(picker->itemData(index).toString()); });
    auto* preview = KavoriButton::secondary(tr("Preview"), true);
    connect(preview, &QAbstractButton::clicked, this, [this] { state().previewAlertSound(); });
    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    controls->addWidget(picker);
    controls->addWidget(preview);
    sound->addWidget(settingsRow(tr("Round-end chime"), tr("Plays when a focus or break round finishes"), controls));
}

} // namespace kavori
