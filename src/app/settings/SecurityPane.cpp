#include "SecurityPane.h"

#include "SettingsRules.h"
#include "SettingsState.h"
#include "SettingsSwitch.h"
#include "platform/DeviceOwnerAuthenticator.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriSpinner.h"
#include "ui/PlatformTexts.h"
#include "workspace/Workspace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavori {

namespace {

QColor dangerRed(ColorScheme scheme)
{
    return accent::color(KavoriAccent::pomodoro, scheme);
}

QColor matchaGreen(ColorScheme scheme)
{
    return accent::color(KavoriAccent::matcha, scheme);
}

} // namespace

void SecurityPane::build(QVBoxLayout* column)
{
    SettingsState& st = state();
    const WorkspaceSnapshot& data = st.workspace().data();
    const ColorScheme s = scheme();

    // App lock.
    QVBoxLayout* lock = group(column);
    lock->addWidget(sectionHeading(tr("App lock")));
    auto* lockSwitch = new SettingsSwitch(accent());
    lockSwitch->setAccessibleName(PlatformTexts::appLockSettingTitle());
    const bool lockOn = data.touchIDLockEnabled.value_or(false);
    lockSwitch->setChecked(lockOn);
    // Only switching on needs a computer that can check its owner; switching off always works.
    lockSwitch->setEnabled(!st.confirmingAppLock && (lockOn || st.appLockAvailable != false));
    connect(lockSwitch, &QAbstractButton::clicked, this, [this](bool on) { state().setAppLockEnabled(on); });
    lock->addWidget(
        settingsRow(PlatformTexts::appLockSettingTitle(), PlatformTexts::appLockSettingSubtitle(), lockSwitch));
    if (st.appLockAvailable == false && !lockOn)
        lock->addWidget(text(DeviceOwnerAuthenticator::unavailableMessage(), 11.5, QFont::Normal, kavoriInkSoft(s)));
    else if (st.appLockError && !lockOn) {
        QLabel* refused = text(*st.appLockError, 11.5, QFont::Normal, dangerRed(s));
        refused->setWordWrap(true);
        lock->addWidget(refused);
    }

    // Two-step sign-in.
    QVBoxLayout* two = group(column, 10);
    const bool enabled = st.twoStepEnabled();
    auto* heading = new QHBoxLayout;
    heading->addWidget(text(tr("Two-step sign-in (TOTP)"), 13.5, QFont::DemiBold, kavoriInk(s)));
    heading->addStretch(1);
    if (st.loadingTOTP && !st.totpStatus)
        heading->addWidget(new KavoriSpinner(12));
    else if (enabled)
        heading->addWidget(capsule(tr("Enabled"), 11.5, matchaGreen(s), withOpacity(matchaGreen(s), 0.14), 9, 3));
    else
        heading->addWidget(capsule(tr("Off"), 11.5, kavoriInkSoft(s), kavoriContainerHigh(s), 9, 3));
    two->addLayout(heading);

    auto codeField = [&](const QString& key, const QString& value, void (SettingsState::*set)(const QString&),
                         void (SettingsState::*flow)()) {
        QLineEdit* field = persistentField(key);
        field->setPlaceholderText(tr("6-digit code"));
        field->setAccessibleName(tr("6-digit code"));
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        styleField(field, 13.5, true, 140);
        if (field->text() != value)
            field->setText(value);
        field->disconnect(this);
        connect(field, &QLineEdit::textEdited, this, [this, field, set](const QString& t) {
            const int cursor = field->cursorPosition();
            (state().*set)(t);
            if (field->text() != state().totpVerifyCode && field->text() != state().totpDisableCode
                && field->text() != state().totpBackupCode)
                field->setText(settingsRules::filteredCode(t));
            field->setCursorPosition(std::min<int>(cursor, field->text().size()));
        });
        connect(field, &QLineEdit::returnPressed, this, [this, flow] { (state().*flow)(); });
        return field;
    };

    if (!enabled) {
        auto* start = KavoriButton::secondary(st.totpBusy ? tr("Starting…") : tr("Start setup"), true);
        start->setEnabled(!st.totpBusy);
        connect(start, &QAbstractButton::clicked, this, [this] { state().startTOTPSetupFlow(); });
        two->addWidget(settingsRow(tr("Authenticator app"),
            tr("Protect your Kavori account with a 6-digit code from an authenticator app"), start));
        if (st.totpSetupInfo) {
            auto* box = new QVBoxLayout;
            box->setSpacing(12);
            QLabel* instruction
                = text(tr("Add this key to your authenticator app, then enter the 6-digit code to finish."), 12,
                    QFont::Normal, kavoriInkSoft(s));
            instruction->setWordWrap(true);
            box->addWidget(instruction);
            auto secretRow = [&](const QString& label, const QString& value, qreal size, const QString& button,
                                 bool copied, void (SettingsState::*action)()) {
                auto* row = new QHBoxLayout;
                auto* texts = new QVBoxLayout;
                texts->setSpacing(2);
                texts->addWidget(text(label, 11, QFont::Medium, kavoriInkSoft(s)));
                QLabel* v = text(value, size, QFont::Medium, kavoriInk(s));
                QFont mono = QFont(QStringLiteral("monospace"));
                mono.setStyleHint(QFont::Monospace);
                mono.setPixelSize(qRound(size));
                v->setFont(mono);
                v->setTextInteractionFlags(Qt::TextSelectableByMouse);
                v->setMaximumWidth(360);
                v->setText(v->fontMetrics().elidedText(value, Qt::ElideMiddle, 360));
                texts->addWidget(v);
                row->addLayout(texts, 1);
                auto* copy = KavoriButton::secondary(copied ? tr("Copied") : button, true);
                connect(copy, &QAbstractButton::clicked, this, [this, action] { (state().*action)(); });
                row->addWidget(copy);
                box->addLayout(row);
            };
            if (st.totpSetupInfo->secret && !st.totpSetupInfo->secret->isEmpty())
                secretRow(tr("Secret key"), *st.totpSetupInfo->secret, 12.5, tr("Copy"), st.copiedSecret,
                    &SettingsState::copySecret);
            if (st.totpSetupInfo->otpauthURL && !st.totpSetupInfo->otpauthURL->isEmpty())
                secretRow(tr("otpauth URI"), *st.totpSetupInfo->otpauthURL, 11.5, tr("Copy URI"), st.copiedOTPAuth,
                    &SettingsState::copyOTPAuth);
            box->addWidget(rowDivider());
            auto* codeRow = new QHBoxLayout;
            codeRow->setSpacing(10);
            codeRow->addWidget(codeField(QStringLiteral("verify"), st.totpVerifyCode, &SettingsState::setTotpVerifyCode,
                &SettingsState::verifyTOTPSetupFlow));
            auto* verify
                = KavoriButton::primary(st.totpBusy ? tr("Verifying…") : tr("Verify & enable"), accent(), true);
            verify->setEnabled(!st.totpBusy && settingsRules::isCompleteCode(st.totpVerifyCode));
            connect(verify, &QAbstractButton::clicked, this, [this] { state().verifyTOTPSetupFlow(); });
            codeRow->addWidget(verify);
            auto* cancel = KavoriButton::quiet(tr("Cancel"), 12);
            connect(cancel, &QAbstractButton::clicked, this, [this] { state().cancelTOTPSetup(); });
            codeRow->addWidget(cancel);
            codeRow->addStretch(1);
            box->addLayout(codeRow);
            two->addWidget(card(box, 12, 14));
        }
    } else {
        auto* regen = KavoriButton::secondary(st.showRegenerateBackup ? tr("Cancel")
                : st.totpBusy                                         ? tr("Generating…")
                                                                      : tr("Regenerate codes"),
            true);
        regen->setEnabled(!st.totpBusy);
        connect(regen, &QAbstractButton::clicked, this, [this] { state().toggleRegenerateBackup(); });
        two->addWidget(settingsRow(tr("Backup codes"),
            tr("Generate one-time recovery codes in case you lose access to your authenticator"), regen));
        if (st.showRegenerateBackup) {
            auto* row = new QHBoxLayout;
            row->setContentsMargins(0, 4, 0, 0);
            row->setSpacing(10);
            row->addWidget(codeField(QStringLiteral("backup"), st.totpBackupCode, &SettingsState::setTotpBackupCode,
                &SettingsState::regenerateBackupCodesFlow));
            auto* confirm
                = KavoriButton::primary(st.totpBusy ? tr("Generating…") : tr("Confirm & generate"), accent(), true);
            confirm->setEnabled(!st.totpBusy && settingsRules::isCompleteCode(st.totpBackupCode));
            connect(confirm, &QAbstractButton::clicked, this, [this] { state().regenerateBackupCodesFlow(); });
            row->addWidget(confirm);
            row->addStretch(1);
            two->addLayout(row);
        }
        two->addWidget(rowDivider());
        auto* disable = KavoriButton::secondary(st.showDisableTOTP ? tr("Cancel") : tr("Disable…"), true);
        connect(disable, &QAbstractButton::clicked, this, [this] { state().toggleDisableTOTP(); });
        two->addWidget(settingsRow(tr("Disable two-step sign-in"),
            tr("Enter a current 6-digit authenticator code to turn off TOTP"), disable));
        if (st.showDisableTOTP) {
            auto* row = new QHBoxLayout;
            row->setContentsMargins(0, 4, 0, 0);
            row->setSpacing(10);
            row->addWidget(codeField(QStringLiteral("disable"), st.totpDisableCode, &SettingsState::setTotpDisableCode,
                &SettingsState::disableTOTPFlow));
            auto* off = KavoriButton::primary(
                st.totpBusy ? tr("Disabling…") : tr("Disable TOTP"), KavoriAccent::pomodoro, true);
            off->setEnabled(!st.totpBusy && settingsRules::isCompleteCode(st.totpDisableCode));
            connect(off, &QAbstractButton::clicked, this, [this] { state().disableTOTPFlow(); });
            row->addWidget(off);
            row->addStretch(1);
            two->addLayout(row);
        }
    }
    if (!st.backupCodes.isEmpty()) {
        auto* box = new QVBoxLayout;
        box->setSpacing(10);
        auto* header = new QHBoxLayout;
        header->addWidget(text(tr("Backup codes (save these somewhere safe)"), 12, QFont::DemiBold, kavoriInk(s)));
        header->addStretch(1);
        auto* copyAll = KavoriButton::secondary(st.copiedBackupCodes ? tr("Copied all") : tr("Copy all"), true);
        connect(copyAll, &QAbstractButton::clicked, this, [this] { state().copyBackupCodes(); });
        header->addWidget(copyAll);
        box->addLayout(header);
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(6);
        for (int i = 0; i < st.backupCodes.size(); ++i) {
            QLabel* code = capsule(st.backupCodes.at(i), 12, kavoriInk(s), kavoriContainerHigh(s), 8, 4);
            QFont mono(QStringLiteral("monospace"));
            mono.setStyleHint(QFont::Monospace);
            mono.setPixelSize(12);
            code->setFont(mono);
            code->setTextInteractionFlags(Qt::TextSelectableByMouse);
            code->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            grid->addWidget(code, i / 2, i % 2);
        }
        box->addLayout(grid);
        two->addWidget(card(box, 12, 14));
    }
    if (st.totpError) {
        QLabel* line = text(*st.totpError, 12, QFont::Normal, dangerRed(s));
        line->setWordWrap(true);
        two->addWidget(line);
    } else if (st.totpMessage) {
        two->addWidget(text(*st.totpMessage, 12, QFont::Normal, matchaGreen(s)));
    }

    // AI consent.
    QVBoxLayout* ai = group(column);
    ai->addWidget(sectionHeading(tr("AI & Privacy")));
    auto* aiSwitch = new SettingsSwitch(accent());
    aiSwitch->setAccessibleName(tr("AI help opt-in"));
    aiSwitch->setChecked(data.aiHelpEnabled.value_or(false));
    connect(aiSwitch, &QAbstractButton::clicked, this, [this](bool on) { state().setAIHelpEnabled(on); });
    ai->addWidget(settingsRow(tr("AI help opt-in"),
        tr("Allow sending task or note text to Kavori AI only when you click Suggest steps or Study help"), aiSwitch));

    // Danger zone.
    QVBoxLayout* danger = group(column);
    danger->addWidget(sectionHeading(tr("Danger zone")));
    // Drawn in the fixed danger red, whatever accent the user chose.
    auto* remove = new QPushButton(tr("Delete account…"));
    const QColor red = dangerRed(s);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setFont(KavoriFont::ui(12.5, QFont::DemiBold));
    remove->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 14px; "
                       "padding: 5px 12px; min-height: 18px; }")
            .arg(red.name(), withOpacity(red, 0.12).name(QColor::HexArgb),
                withOpacity(red, 0.45).name(QColor::HexArgb)));
    connect(remove, &QAbstractButton::clicked, this, [this] { state().openDeleteAccountSheet(); });
    danger->addWidget(settingsRow(tr("Delete account"),
        tr("Permanently remove your Kavori account, tasks, focus history, and notebooks"), remove));
}

} // namespace kavori
