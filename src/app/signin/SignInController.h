#pragma once

#include "core/cloud/CloudAPI.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

namespace kavori {

class Clock;
class SignInBackend;
class WebAuth;

// The state and actions of the sign-in screen, free of widgets: which step the card shows, what
// the user typed, the screen's own messages, the shake counter, the resend countdown and the
// Discord attempt. Account work goes to the backend; the card draws from this state and calls
// these actions. Results of requests are applied when they arrive, whatever step is shown then.
//
// The password and the PKCE verifier live only in memory here and are wiped with the screen.
class SignInController final : public QObject {
    Q_OBJECT
public:
    enum class Step { email, code, password, signUp, discordChallenge };
    enum class Field { name, email, password, totp };

    // A Discord sign-in that the service answered with a demand for more.
    struct PendingDiscordChallenge {
        QString code;
        QString state;
        QString proof;
        bool requiresTwoStep = false;
        bool linkSuggested = false;
        std::optional<QString> maskedEmail;
        bool operator==(const PendingDiscordChallenge&) const = default;
    };
    // The Discord attempt whose callback is awaited.
    struct DiscordAttempt {
        QString state;
        QString verifier;
        bool operator==(const DiscordAttempt&) const = default;
    };

    static constexpr int codeLength = 6;
    static constexpr int resendSeconds = 30;
    static QString discordProviderName() { return QStringLiteral("Discord"); }

    SignInController(SignInBackend& session, WebAuth& webAuth, Clock& clock, QObject* parent = nullptr);
    ~SignInController() override;

    SignInBackend& session() const { return m_session; }

    Step step() const { return m_step; }
    const QString& name() const { return m_name; }
    const QString& email() const { return m_email; }
    const QString& code() const { return m_code; }
    const QString& password() const { return m_password; }
    const QString& totpCode() const { return m_totpCode; }
    bool needsTwoStep() const { return m_needsTwoStep; }
    const std::optional<QString>& infoMessage() const { return m_infoMessage; }
    const std::optional<QString>& localError() const { return m_localError; }
    int shakeCount() const { return m_shakeCount; }
    int resendCooldown() const { return m_resendCooldown; }
    bool cardAppeared() const { return m_cardAppeared; }
    const std::optional<PendingDiscordChallenge>& pendingDiscord() const { return m_pendingDiscord; }
    const std::optional<DiscordAttempt>& activeDiscordAuth() const { return m_activeDiscordAuth; }
    bool isWebAuthBusy() const { return m_isWebAuthBusy; }
    std::optional<Field> focusedField() const { return m_focusedField; }
    bool reduceMotion() const { return m_reduceMotion; }

    // The local error when set, else the session's.
    std::optional<QString> shownError() const;
    // A sign-in call or a Discord attempt is running.
    bool isBusy() const;

    void setReduceMotion(bool reduce);
    // The user moved the keyboard focus.
    void setFocusedField(std::optional<Field> field);

    // Edits of the fields; each but the authenticator code clears the screen's own error.
    void setName(const QString& name);
    void setEmail(const QString& email);
    void setPassword(const QString& password);
    // The code as the code boxes cleaned it; six characters submit it unless two-step is shown.
    void setCode(const QString& code);
    void setTotpCode(const QString& totpCode);

    // The card came into view.
    void appear();
    void setStep(Step next);

    void continueFromEmail();
    void submitCode();
    void submitPassword();
    void submitSignUp();
    // Return in the sign-up name field.
    void submitName();
    void completePendingDiscord();
    void resendCode();
    void usePasswordInstead();
    void useEmailCodeInstead();
    void createAccount();
    void back();

    QCoro::Task<> startDiscordSignIn();
    QCoro::Task<> finishDiscordExchange(DiscordCallback parsed, QString verifier);
    // A "kavori://" address forwarded by the application.
    QCoro::Task<> handleCallbackURL(QUrl url);

    static bool isPlausibleEmail(const QString& trimmed);

Q_SIGNALS:
    // Any state the card draws from moved.
    void changed();
    void stepChanged();
    void focusedFieldChanged();
    void shakeCountChanged();

private:
    void shake();
    void focus(std::optional<Field> field);
    void setLocalError(std::optional<QString> error);
    void setInfoMessage(std::optional<QString> message);
    void setWebAuthBusy(bool busy);
    void applyTwoStepRule();
    void showDiscordFailure(const QString& message);
    void scheduleTick();
    void tick();

    QCoro::Task<> runSendCode(QString email);
    QCoro::Task<> runSignInWithCode();
    QCoro::Task<> runSignInWithPassword();
    QCoro::Task<> runSignUp(QString name, QString email);
    QCoro::Task<> runResend();
    // Said when a code request mailed nothing new, as the code mailed before still works.
    static QString earlierCodeNotice(const QString& email);
    QCoro::Task<> runCompletePending(PendingDiscordChallenge pending);

    SignInBackend& m_session;
    WebAuth& m_webAuth;
    Clock& m_clock;

    Step m_step = Step::email;
    QString m_name;
    QString m_email;
    QString m_code;
    QString m_password;
    QString m_totpCode;
    bool m_needsTwoStep = false;
    // The last code sent was refused: the next one typed clears that attempt's message.
    bool m_codeFailed = false;
    std::optional<QString> m_infoMessage;
    std::optional<QString> m_localError;
    int m_shakeCount = 0;
    int m_resendCooldown = 0;
    bool m_tickPending = false;
    bool m_cardAppeared = false;
    std::optional<PendingDiscordChallenge> m_pendingDiscord;
    std::optional<DiscordAttempt> m_activeDiscordAuth;
    bool m_isWebAuthBusy = false;
    std::optional<Field> m_focusedField;
    bool m_reduceMotion = false;
};

} // namespace kavori
