#include "DesktopAppPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "ui/KavoriButton.h"
#include "updater/Updater.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kavori {

DesktopAppPane::DesktopAppPane(SettingsState& state, KavoriAccent accent, QWidget* parent)
    : SettingsPane(state, accent, parent)
{
    // The update row shows the updater's state.
    connect(&state, &SettingsState::updateChanged, this, &DesktopAppPane::scheduleRebuild);
}

void DesktopAppPane::build(QVBoxLayout* column)
{
    SettingsState& st = state();
    const ColorScheme s = scheme();
    Updater* updater = st.services().updater;

    QVBoxLayout* app = group(column);
    app->addWidget(sectionHeading(tr("Kavori for Linux")));
    const QString version = QCoreApplication::applicationVersion().isEmpty()
        ? (updater ? updater->currentVersion() : QString())
        : QCoreApplication::applicationVersion();
    app->addWidget(settingsRow(tr("Version"), tr("Direct download build"),
        text(settingsRules::appVersionLabel(version, st.services().buildNumber), 13, QFont::Normal, kavoriInkSoft(s))));
    app->addWidget(rowDivider());
    const UpdateState update = updater ? updater->state() : UpdateState::idle();
    KavoriButton* updateButton;
    if (update.isReadyToRestart()) {
        updateButton = KavoriButton::primary(tr("Restart to update"), accent(), true);
        connect(updateButton, &QAbstractButton::clicked, this, [this] { state().restartToUpdate(); });
    } else {
        updateButton = KavoriButton::secondary(update.isBusy() ? tr("Checking…") : tr("Check for Updates"), true);
        updateButton->setEnabled(updater && !update.isBusy());
        connect(updateButton, &QAbstractButton::clicked, this, [this] { state().checkForUpdates(); });
    }
    app->addWidget(settingsRow(
        tr("Software updates"), settingsRules::updateStatusSubtitle(update, st.serviceHost()), updateButton));
    app->addWidget(rowDivider());
    auto* help = KavoriButton::secondary(tr("Open Help…"), true);
    connect(help, &QAbstractButton::clicked, this, [this] {
        state().showHelp = true;
        Q_EMIT state().changed();
    });
    app->addWidget(settingsRow(tr("Help & guides"), tr("Tips on focus, sync, notes, and shortcuts"), help));

    QVBoxLayout* keys = group(column);
    keys->addWidget(sectionHeading(tr("Keyboard shortcuts")));
    const std::pair<const char*, const char*> shortcuts[] = {
        { QT_TR_NOOP("Search everything"), "Ctrl+K" },
        { QT_TR_NOOP("New task"), "Ctrl+N" },
        { QT_TR_NOOP("Start or pause focus"), "Shift+Ctrl+P" },
        { QT_TR_NOOP("Desk display"), "Ctrl+D" },
        { QT_TR_NOOP("Settings"), "Ctrl+," },
        { QT_TR_NOOP("Switch views"), "Ctrl+1 – Ctrl+5" },
    };
    bool first = true;
    for (const auto& [title, key] : shortcuts) {
        if (!first)
            keys->addWidget(rowDivider());
        first = false;
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 9, 0, 9);
        row->addWidget(text(tr(title), 13, QFont::Normal, kavoriInk(s)), 1);
        row->addWidget(capsule(QString::fromUtf8(key), 11.5, kavoriInkSoft(s), kavoriContainerHigh(s), 8, 3));
        keys->addLayout(row);
    }
}

} // namespace kavori
