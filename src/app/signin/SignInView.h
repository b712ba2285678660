#pragma once

#include "SignInCardShadow.h"
#include "SignInController.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace kavori {

class MotionTransition;
class KavoriSpinner;
class CountdownLabel;
class KavoriButton;
class SignInCodeBoxes;
class SignInField;
class SignInLogoButton;
class SignInLinkButton;

// The sign-in screen: one centred card drawn from the step machine's state. It owns no account
// logic; every edit and click goes to the controller.
class SignInView : public QWidget {
    Q_OBJECT
public:
    explicit SignInView(SignInController& controller, QWidget* parent = nullptr);

    SignInController& controller() const { return m_c; }

    // The card's parts, for the screen's tests.
    QString headingText() const;
    QString subtitleText() const;
    QString primaryTitle() const;
    QWidget* card() const { return m_card; }
    MotionTransition* cardMotion() const { return m_cardMotion; }
    MotionTransition* stepMotion() const { return m_stepMotion; }
    // The heading and the subtitle fade in when their text changes, as the old text fades out.
    MotionTransition* headingMotion() const { return m_headingMotion; }
    MotionTransition* subtitleMotion() const { return m_subtitleMotion; }
    QLineEdit* emailField() const { return m_email; }
    QLineEdit* passwordField() const { return m_password; }
    SignInCodeBoxes* codeBoxes() const { return m_codeBoxes; }
    SignInLogoButton* discordButton() const { return m_discord; }
    QString errorText() const;
    bool isErrorShown() const;
    MotionTransition* errorMotion() const { return m_errorMotion; }
    CountdownLabel* countdown() const { return m_countdown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Primary {
        KavoriButton* button = nullptr;
        KavoriSpinner* spinner = nullptr;
        QString idle;
        QString busy;
    };

    QWidget* buildHeader();
    QWidget* buildEmailStep();
    QWidget* buildCodeStep();
    QWidget* buildPasswordStep();
    QWidget* buildSignUpStep();
    QWidget* buildDiscordStep();
    QWidget* buildFooter();
    Primary* addPrimary(QWidget* page, const QString& idle, const QString& busy);
    QLineEdit* makeField(SignInController::Field field, const QString& placeholder);
    SignInField* makeTotpField(QWidget* parent, std::function<void()> submit);
    QLabel* makeLabel(const QFont& font, QWidget* parent);

    void refresh();
    void restyle();
    void syncFocus();
    void layoutPrimary(Primary& primary, bool busy);

    SignInController& m_c;
    // The step on screen, so a change can fade the new step in.
    std::optional<SignInController::Step> m_shownStep;
    bool m_wasBusy = false;
    MotionTransition* m_stepMotion = nullptr;
    MotionTransition* m_headingMotion = nullptr;
    MotionTransition* m_subtitleMotion = nullptr;
    MotionTransition* m_cardMotion = nullptr;
    bool m_cardAppeared = false;
    QWidget* m_cardHolder = nullptr;
    QWidget* m_card = nullptr;
    // The card's shadow, painted by this view from pieces blurred once: a drop-shadow effect on the
    // card would blur the whole card again on every caret blink of its fields.
    QColor m_shadowColor;
    SignInCardShadow m_shadow;
    QLabel* m_heading = nullptr;
    QLabel* m_subtitle = nullptr;
    QStackedWidget* m_steps = nullptr;
    QLabel* m_notice = nullptr;
    QWidget* m_errorRow = nullptr;
    MotionTransition* m_errorMotion = nullptr;
    QLabel* m_errorIcon = nullptr;
    QLabel* m_error = nullptr;
    SignInLinkButton* m_createAccount = nullptr;
    SignInLinkButton* m_back = nullptr;

    QLineEdit* m_email = nullptr;
    QLineEdit* m_signUpEmail = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_password = nullptr;
    SignInField* m_codeTotp = nullptr;
    SignInField* m_passwordTotp = nullptr;
    SignInField* m_discordTotp = nullptr;
    SignInCodeBoxes* m_codeBoxes = nullptr;
    SignInLogoButton* m_discord = nullptr;
    QLabel* m_orLabel = nullptr;
    QList<QWidget*> m_dividerLines;
    QLabel* m_note = nullptr;
    SignInLinkButton* m_usePassword = nullptr;
    SignInLinkButton* m_resend = nullptr;
    CountdownLabel* m_countdown = nullptr;
    SignInLinkButton* m_useCode = nullptr;
    std::vector<std::unique_ptr<Primary>> m_primaries;
    Primary* m_emailPrimary = nullptr;
    Primary* m_codePrimary = nullptr;
    Primary* m_passwordPrimary = nullptr;
    Primary* m_signUpPrimary = nullptr;
    Primary* m_discordPrimary = nullptr;
    QList<QLabel*> m_softLabels;
};

} // namespace kavori
