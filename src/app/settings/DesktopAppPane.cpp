/*
 * Shows the running version, the update controls, a way into the help and a list of keyboard
 * shortcuts. Clicks go to SettingsState; its updateChanged signal asks for a refresh, and
 * refresh() reads the updater's state to choose between the restart and the check button. build()
 * creates the widgets and must run before refresh(), which uses their pointers. The updater and
 * the help sheet are optional services, and refresh() handles the absence of either.
 */
#include "DesktopAppPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/PlatformTexts.h"
#include "core/updater/Updater.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kavori {

DesktopAppPane::DesktopAppPane(SettingsState& state, KavoriAccent accent, QWidget* parent)
    : SettingsPane(state, accent, parent)
{
    // The update row shows the updater's state.
    connect(&state, &SettingsState::updateChanged, this, &DesktopAppPane::scheduleRefresh);
}

void DesktopAppPane::build(QVBoxLayout* column)
{
    QVBoxLayout* app = group(column);
    app->addWidget(sectionHeading(tr("Kavori for Linux")));
    m_version = text(QString(), 13, QFont::Normal, inkSoft());
    app->addWidget(settingsRow(tr("Version"), tr("Direct download build"), m_version));
    app->addWidget(rowDivider());

    m_restart = KavoriButton::primary(tr("Restart to update"), accent(), true);
    connect(m_restart, &QAbstractButton::clicked, this, [this] { state().restartToUpdate(); });
    m_check = KavoriButton::secondary(tr("Check for Updates"), true);
    connect(m_check, &QAbstractButton::clicked, this, [this] { state().checkForUpdates(); });
    auto* updateControls = new QHBoxLayout;
    updateControls->setContentsMargins(0, 0, 0, 0);
    updateControls->addWidget(m_restart);
    updateControls->addWidget(m_check);
    // The subtitle is empty here; settingsRow() hands back its label through the last argument so
    // that refresh() can fill it in.
    app->addWidget(settingsRow(tr("Software updates"), QString(), updateControls, &m_updateSubtitle));

    m_helpDivider = rowDivider();
    app->addWidget(m_helpDivider);
    auto* help = KavoriButton::secondary(tr("Open Help…"), true);
    connect(help, &QAbstractButton::clicked, this, [this] {
        // showHelp is a plain field, so setting it tells no one; the changed signal has to be sent
        // by hand afterwards for listeners to see the new value.
        state().showHelp = true;
        Q_EMIT state().changed();
    });
    m_helpRow = settingsRow(tr("Help & guides"), tr("Tips on focus, sync, notes, and shortcuts"), help);
    app->addWidget(m_helpRow);

    QVBoxLayout* keys = group(column);
    keys->addWidget(sectionHeading(tr("Keyboard shortcuts")));
    // Each key as the menus write it in the interface language ("Strg+K" in German), read left to
    // right in a right-to-left line.
    const auto native = [](QKeyCombination combination) { return PlatformTexts::shortcut(QKeySequence(combination)); };
    // These lines only describe keys and bind none, so a shortcut changed elsewhere must be
    // changed here too. QT_TR_NOOP marks each title for translation but leaves it in English until
    // tr(title) in the loop.
    const std::pair<const char*, QString> shortcuts[] = {
        { QT_TR_NOOP("Search everything"), native(Qt::CTRL | Qt::Key_K) },
        { QT_TR_NOOP("New task"), native(Qt::CTRL | Qt::Key_N) },
        { QT_TR_NOOP("Start or pause focus"), native(Qt::CTRL | Qt::SHIFT | Qt::Key_P) },
        { QT_TR_NOOP("Desk display"), native(Qt::CTRL | Qt::Key_D) },
        { QT_TR_NOOP("Settings"), native(Qt::CTRL | Qt::Key_Comma) },
        { QT_TR_NOOP("Switch views"),
            native(Qt::CTRL | Qt::Key_1) + QStringLiteral(" – ") + native(Qt::CTRL | Qt::Key_5) },
    };
    // The divider goes before each row but the first, so six shortcuts get five dividers and no
    // line hangs at the end.
    bool first = true;
    for (const auto& [title, key] : shortcuts) {
        if (!first)
            keys->addWidget(rowDivider());
        first = false;
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 9, 0, 9);
        row->addWidget(text(tr(title), 13, QFont::Normal, ink()), 1);
        QLabel* chip = capsule(
            QGuiApplication::isRightToLeft() ? PlatformTexts::readLeftToRight(key) : key, 11.5, inkSoft(),
            [](ColorScheme s) { return kavoriContainerHigh(s); }, 8, 3);
        chip->setObjectName(QStringLiteral("shortcutChip"));
        row->addWidget(chip);
        keys->addLayout(row);
    }

    whenRestyled(this, [this] { m_restart->setAccent(accent()); });
}

void DesktopAppPane::refresh()
{
    SettingsState& st = state();
    Updater* updater = st.services().updater;
    // The application's own version comes first, then the updater's. With neither, an empty
    // version goes to the label's formatter.
    const QString version = QCoreApplication::applicationVersion().isEmpty()
        ? (updater ? updater->currentVersion() : QString())
        : QCoreApplication::applicationVersion();
    setText(m_version, settingsRules::appVersionLabel(version, st.services().buildNumber));
    // Without an updater the row is drawn from the idle state and Check stays disabled. The two
    // buttons are never meant to show together, as they take opposite answers from
    // isReadyToRestart().
    const UpdateState update = updater ? updater->state() : UpdateState::idle();
    setShown(m_restart, update.isReadyToRestart());
    setShown(m_check, !update.isReadyToRestart());
    setText(m_check, update.isBusy() ? tr("Checking…") : tr("Check for Updates"));
    setEnabled(m_check, updater && !update.isBusy());
    setText(m_updateSubtitle, settingsRules::updateStatusSubtitle(update, st.serviceHost()));
    // Help opens where the window hands over its guides.
    const bool help = bool(st.services().helpSheet);
    setShown(m_helpDivider, help);
    setShown(m_helpRow, help);
}

} // namespace kavori
