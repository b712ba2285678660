/*
 * Declares the settings pane that builds its four groups of widgets once and afterwards sets them
 * in place. The base class calls build(), which is handed the column to fill, before the first
 * refresh(), so the widget pointers kept here start as null and are meant for use from then on.
 * Shared data is reached through the base class, and the builders take pointers to its methods, so
 * one builder can serve several fields or actions.
 */
#pragma once

#include "SettingsPane.h"

#include <vector>

class QGridLayout;
class QLineEdit;

namespace kavori {

class KavoriButton;
class KavoriSwitch;

// The app lock, two-step sign-in, the AI consent and the danger zone.
class SecurityPane final : public SettingsPane {
    Q_OBJECT
public:
    using SettingsPane::SettingsPane;

protected:
    void build(QVBoxLayout* column) override;
    void refresh() override;

private:
    // The pane's groups, top to bottom.
    void buildAppLock(QVBoxLayout* column);
    void buildTwoStep(QVBoxLayout* column);
    QWidget* buildTwoStepSetUp();
    QWidget* buildTwoStepManagement();
    QWidget* buildBackupCodesCard();
    void buildAIConsent(QVBoxLayout* column);
    void buildDangerZone(QVBoxLayout* column);

    // A set-up secret's line: its label, its value and its copy button.
    struct SecretLine {
        QWidget* row = nullptr;
        QLabel* value = nullptr;
        KavoriButton* copy = nullptr;
    };
    // Both arguments name SettingsState methods: set accepts a string and flow accepts nothing, so
    // one builder fits fields that feed different parts of the state.
    QLineEdit* codeField(void (SettingsState::*set)(const QString&), void (SettingsState::*flow)());
    SecretLine secretLine(QVBoxLayout* box, const QString& label, qreal size, void (SettingsState::*action)());
    // The optional keeps a secret that is absent apart from one whose text is empty.
    void setSecret(const SecretLine& line, const std::optional<QString>& value, const QString& button, bool copied);

    KavoriSwitch* m_lock = nullptr;
    QLabel* m_lockUnavailable = nullptr;
    QLabel* m_lockRefused = nullptr;

    QWidget* m_twoStepSpinner = nullptr;
    QLabel* m_twoStepOn = nullptr;
    QLabel* m_twoStepOff = nullptr;

    QWidget* m_setUp = nullptr;
    KavoriButton* m_start = nullptr;
    QWidget* m_setUpCard = nullptr;
    SecretLine m_secret;
    SecretLine m_otpauth;
    QLineEdit* m_verifyCode = nullptr;
    KavoriButton* m_verify = nullptr;

    QWidget* m_manage = nullptr;
    KavoriButton* m_regenerate = nullptr;
    QWidget* m_regenerateRow = nullptr;
    QLineEdit* m_backupCode = nullptr;
    KavoriButton* m_confirmRegenerate = nullptr;
    KavoriButton* m_disable = nullptr;
    QWidget* m_disableRow = nullptr;
    QLineEdit* m_disableCode = nullptr;
    KavoriButton* m_confirmDisable = nullptr;

    QWidget* m_codesCard = nullptr;
    KavoriButton* m_copyCodes = nullptr;
    QGridLayout* m_codeGrid = nullptr;
    std::vector<QLabel*> m_codes;

    QLabel* m_twoStepError = nullptr;
    QLabel* m_twoStepMessage = nullptr;
    KavoriSwitch* m_aiHelp = nullptr;
};

} // namespace kavori
