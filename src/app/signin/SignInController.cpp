/*
 * Drives the sign-in screen as a set of steps (email, code, password, sign-up, Discord challenge)
 * without drawing anything. Field setters store input and clear the local error; submit methods
 * check it and start a coroutine that calls the session and then moves the step, the focus or the
 * messages. Views follow through changed() and a few narrower signals. When the service wants an
 * authenticator code, what was already entered is kept so the same sign-in can be sent again with
 * it. Coroutines that use the controller after waiting first check a QPointer, as it may have been
 * destroyed meanwhile.
 */
#include "SignInController.h"

#include "SignInBackend.h"
#include "WebAuth.h"
#include "core/kit/Clock.h"
#include "core/kit/Text.h"

#include <QPointer>

namespace kavori {

namespace {

using namespace std::chrono_literals;

// Overwrites a secret's characters before letting the text go.
void wipe(QString& secret)
{
    if (!secret.isEmpty())
        secret.fill(QChar(u'\0'));
    secret.clear();
}

} // namespace

SignInController::SignInController(SignInBackend& session, WebAuth& webAuth, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_webAuth(webAuth)
    , m_clock(clock)
{
    // Failures the session reports shake through here, so code that only sets the session's error
    // needs no shake() of its own.
    connect(&session, &SignInBackend::authErrorChanged, this, [this] {
        // A failed call shakes the code boxes; the session clearing its line does not.
        if (m_session.authError())
            shake();
        Q_EMIT changed();
    });
    connect(&session, &SignInBackend::isBusyChanged, this, &SignInController::changed);
    connect(&session, &SignInBackend::lastAuthFailureChanged, this, &SignInController::changed);
}

// Clears the secrets still held, including those of a Discord attempt whose browser page or
// challenge was never finished.
SignInController::~SignInController()
{
    wipe(m_password);
    wipe(m_totpCode);
    wipe(m_code);
    if (m_pendingDiscord) {
        wipe(m_pendingDiscord->proof);
        wipe(m_pendingDiscord->code);
    }
    if (m_activeDiscordAuth)
        wipe(m_activeDiscordAuth->verifier);
}

// A local error, such as a missing field, hides the session's until it is cleared.
std::optional<QString> SignInController::shownError() const
{
    return m_localError ? m_localError : m_session.authError();
}

bool SignInController::isBusy() const
{
    return m_session.isBusy() || m_isWebAuthBusy;
}

bool SignInController::isPlausibleEmail(const QString& trimmed)
{
    return trimmed.contains(u'@') && trimmed.contains(u'.');
}

void SignInController::setReduceMotion(bool reduce)
{
    if (m_reduceMotion == reduce)
        return;
    m_reduceMotion = reduce;
    Q_EMIT changed();
}

void SignInController::setFocusedField(std::optional<Field> field)
{
    focus(field);
}

// The early return also ends the round trip when a view reports back the focus it has just been
// given.
void SignInController::focus(std::optional<Field> field)
{
    if (m_focusedField == field)
        return;
    m_focusedField = field;
    Q_EMIT focusedFieldChanged();
    Q_EMIT changed();
}

void SignInController::setLocalError(std::optional<QString> error)
{
    if (m_localError == error)
        return;
    m_localError = std::move(error);
    Q_EMIT changed();
}

void SignInController::setInfoMessage(std::optional<QString> message)
{
    if (m_infoMessage == message)
        return;
    m_infoMessage = std::move(message);
    Q_EMIT changed();
}

void SignInController::setWebAuthBusy(bool busy)
{
    if (m_isWebAuthBusy == busy)
        return;
    m_isWebAuthBusy = busy;
    Q_EMIT changed();
}

// Counts up instead of sending a plain event: SignInCodeBoxes::shake() swings from count - 1 to
// count, so one step here makes one swing. Under reduce motion the count stays put.
void SignInController::shake()
{
    if (m_reduceMotion)
        return;
    ++m_shakeCount;
    Q_EMIT shakeCountChanged();
    Q_EMIT changed();
}

// --- field edits ---------------------------------------------------------------------------

void SignInController::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    setLocalError(std::nullopt);
    Q_EMIT changed();
}

void SignInController::setEmail(const QString& email)
{
    if (m_email == email)
        return;
    m_email = email;
    setLocalError(std::nullopt);
    Q_EMIT changed();
}

void SignInController::setPassword(const QString& password)
{
    if (m_password == password)
        return;
    // The old password is overwritten before the new one takes its place; plain assignment would
    // just let go of its characters.
    wipe(m_password);
    m_password = password;
    setLocalError(std::nullopt);
    Q_EMIT changed();
}

void SignInController::setCode(const QString& code)
{
    if (m_code == code)
        return;
    // Typing a new code after a failed one clears that attempt's message, as an edit clears a
    // field's: the boxes leave their error state and show the caret again.
    if (m_codeFailed && !code.isEmpty()) {
        m_codeFailed = false;
        m_session.setAuthError(std::nullopt);
    }
    m_code = code;
    setLocalError(std::nullopt);
    Q_EMIT changed();
    // The last character submits the code by itself. Once an authenticator code is demanded this
    // stops, because that second code must be typed first and submitCode() is then called
    // explicitly.
    if (text::characterCount(m_code) == codeLength && !m_needsTwoStep)
        submitCode();
}

void SignInController::setTotpCode(const QString& totpCode)
{
    if (m_totpCode == totpCode)
        return;
    m_totpCode = totpCode;
    Q_EMIT changed();
}

// --- steps ---------------------------------------------------------------------------------

void SignInController::appear()
{
    focus(Field::email);
    // The focus is set on every call, but the card's appearance is announced only once.
    if (!m_cardAppeared) {
        m_cardAppeared = true;
        Q_EMIT changed();
    }
}

void SignInController::setStep(Step next)
{
    if (m_step != next) {
        // A code step starts with empty boxes: a code typed for an earlier one is spent or stale,
        // and six kept digits would turn every new one away.
        if (next == Step::code) {
            wipe(m_code);
            m_codeFailed = false;
        }
        m_step = next;
        Q_EMIT stepChanged();
        Q_EMIT changed();
    }
    // Runs even when the step has not changed, so asking for the current step again still brings
    // the focus back to its field.
    switch (next) {
    case Step::email:
        focus(Field::email);
        break;
    case Step::code:
        // No field of the controller's own is focused here: the code boxes focus their input
        // themselves when they are shown.
        focus(std::nullopt);
        break;
    case Step::password:
        focus(Field::password);
        break;
    case Step::signUp:
        focus(Field::name);
        break;
    case Step::discordChallenge:
        // Reads m_pendingDiscord, so the challenge must be stored before this step is set. A
        // challenge that only asks to link accounts has no code to type and gets no focus.
        focus(m_pendingDiscord && m_pendingDiscord->requiresTwoStep ? std::optional(Field::totp) : std::nullopt);
        break;
    }
}

// Call it after a failed sign-in, while the session still holds that failure. Once set,
// m_needsTwoStep stays on through further tries until back() clears it.
void SignInController::applyTwoStepRule()
{
    const std::optional<CloudFailure> failure = m_session.lastAuthFailure();
    const std::optional<QString> error = m_session.authError();
    // Older service replies only say so in words.
    const bool demanded = (failure && failure->authenticatorRequired)
        || (error && error->contains(QStringLiteral("authenticator"), Qt::CaseInsensitive));
    if (!demanded)
        return;
    if (!m_needsTwoStep) {
        m_needsTwoStep = true;
        Q_EMIT changed();
    }
    focus(Field::totp);
}

// --- e-mail and code -----------------------------------------------------------------------

void SignInController::continueFromEmail()
{
    const QString trimmed = text::trimmed(m_email);
    if (!isPlausibleEmail(trimmed)) {
        setLocalError(tr("Enter your email address to continue."));
        focus(Field::email);
        shake();
        return;
    }
    setLocalError(std::nullopt);
    m_session.setAuthError(std::nullopt);
    // The trimmed address is written back because later calls, such as signing in with the code,
    // read m_email.
    m_email = trimmed;
    setInfoMessage(std::nullopt);
    Q_EMIT changed();
    // The returned task can be dropped: a QCoro task starts at once and carries on without its
    // handle.
    runSendCode(trimmed);
}

// Takes the address by value, so the coroutine keeps its own copy after the caller's variable is
// gone.
QCoro::Task<> SignInController::runSendCode(QString email)
{
    QPointer<SignInController> self(this);
    const bool sent = co_await m_session.sendCode(email);
    if (!self)
        co_return;
    if (sent) {
        // The caller has already cleared the notice, so one appears only when no new mail went
        // out.
        if (m_session.earlierCodeStillWorks())
            setInfoMessage(earlierCodeNotice(email));
        m_resendCooldown = resendSeconds;
        scheduleTick();
        Q_EMIT changed();
        setStep(Step::code);
    } else {
        focus(Field::email);
        shake();
    }
}

void SignInController::submitCode()
{
    if (text::characterCount(m_code) != codeLength) {
        setLocalError(tr("Enter the 6-digit code from your email."));
        shake();
        return;
    }
    setLocalError(std::nullopt);
    runSignInWithCode();
}

QCoro::Task<> SignInController::runSignInWithCode()
{
    QPointer<SignInController> self(this);
    const bool signedIn = co_await m_session.signInWithCode(m_email, m_code, m_totpCode);
    if (!self || signedIn)
        co_return;
    // Must come before the code is wiped: if an authenticator code is demanded, the mailed code
    // stays in m_code for the next try. On the first try m_totpCode is normally empty, and on the
    // second both go out together.
    applyTwoStepRule();
    if (m_needsTwoStep)
        co_return; // the code is sent again with the authenticator's
    // Refused, or ended by the user (Cancel when another account's work would go): that code is
    // spent. The boxes empty and take the next one from the first.
    wipe(m_code);
    // Remembers that the session's message belongs to this code, so that setCode() can clear it at
    // the next character.
    m_codeFailed = true;
    if (m_step == Step::code)
        focus(std::nullopt);
    Q_EMIT changed();
}

QString SignInController::earlierCodeNotice(const QString& email)
{
    return tr("No new code was sent: the code sent to %1 before still works.").arg(email);
}

void SignInController::resendCode()
{
    if (m_resendCooldown >= 1)
        return;
    runResend();
}

// Unlike the first send, this leaves the step and any typed digits alone. After a failure the
// cooldown is not started, so the user can try again at once.
QCoro::Task<> SignInController::runResend()
{
    QPointer<SignInController> self(this);
    // Copied so that the notice names the address the code went to, even if the field is edited
    // during the call.
    const QString email = m_email;
    const bool sent = co_await m_session.sendCode(email);
    if (!self || !sent)
        co_return;
    setInfoMessage(
        m_session.earlierCodeStillWorks() ? earlierCodeNotice(email) : tr("Sent a fresh code to %1.").arg(email));
    m_resendCooldown = resendSeconds;
    scheduleTick();
    Q_EMIT changed();
}

void SignInController::scheduleTick()
{
    // The clock ticks only while a resend waits: an idle sign-in screen wakes for nothing.
    if (m_tickPending || m_resendCooldown <= 0)
        return;
    m_tickPending = true;
    m_clock.schedule(1s, this, [this] {
        // Cleared before scheduleTick(), which would otherwise see a pending tick and end the
        // chain. From 2 the count goes to 1, then to 0, and nothing more is scheduled.
        m_tickPending = false;
        tick();
        scheduleTick();
    });
}

void SignInController::tick()
{
    if (m_resendCooldown > 0) {
        --m_resendCooldown;
        Q_EMIT changed();
    }
}

// --- password ------------------------------------------------------------------------------

void SignInController::submitPassword()
{
    // Tested without trimming, as spaces can be part of a password.
    if (m_password.isEmpty()) {
        setLocalError(tr("Enter your password."));
        focus(Field::password);
        return;
    }
    setLocalError(std::nullopt);
    runSignInWithPassword();
}

QCoro::Task<> SignInController::runSignInWithPassword()
{
    QPointer<SignInController> self(this);
    const bool signedIn = co_await m_session.signInWithPassword(m_email, m_password, m_totpCode);
    // The password stays in place after a failure, so a demanded authenticator code can be added
    // without typing it again.
    if (self && !signedIn)
        applyTwoStepRule();
}

// --- sign-up -------------------------------------------------------------------------------

void SignInController::submitName()
{
    focus(Field::email);
}

void SignInController::submitSignUp()
{
    const QString name = text::trimmed(m_name);
    const QString email = text::trimmed(m_email);
    // Checked from the top of the form down: with both fields wrong, the name's message comes
    // first and gets the focus.
    if (name.isEmpty()) {
        setLocalError(tr("Enter your name to continue."));
        focus(Field::name);
        return;
    }
    if (!isPlausibleEmail(email)) {
        setLocalError(tr("Enter a valid email address."));
        focus(Field::email);
        return;
    }
    setLocalError(std::nullopt);
    m_email = email;
    Q_EMIT changed();
    runSignUp(name, email);
}

QCoro::Task<> SignInController::runSignUp(QString name, QString email)
{
    QPointer<SignInController> self(this);
    const bool created = co_await m_session.signUp(name, email);
    if (!self || !created)
        co_return;
    // Signing up also mails a code, so the flow joins the email one here: the resend wait starts
    // and the code step opens. If it fails, the form stays as it is.
    setInfoMessage(tr("We sent a sign-in code to %1.").arg(email));
    m_resendCooldown = resendSeconds;
    scheduleTick();
    Q_EMIT changed();
    setStep(Step::code);
}

// --- links ---------------------------------------------------------------------------------

void SignInController::usePasswordInstead()
{
    setLocalError(std::nullopt);
    setStep(Step::password);
}

void SignInController::useEmailCodeInstead()
{
    setLocalError(std::nullopt);
    // Sends no mail; it only shows the code step, emptied by setStep(), and a new code still has
    // to come from resendCode().
    setStep(Step::code);
}

void SignInController::createAccount()
{
    m_session.setAuthError(std::nullopt);
    setLocalError(std::nullopt);
    setInfoMessage(std::nullopt);
    setStep(Step::signUp);
}

void SignInController::back()
{
    m_session.setAuthError(std::nullopt);
    setLocalError(std::nullopt);
    setInfoMessage(std::nullopt);
    if (m_pendingDiscord) {
        wipe(m_pendingDiscord->proof);
        m_pendingDiscord.reset();
    }
    // A demand for an authenticator code belongs to the account just tried, so it must not carry
    // over to the next address. The resend wait, by contrast, keeps running.
    m_needsTwoStep = false;
    wipe(m_totpCode);
    wipe(m_code);
    m_codeFailed = false;
    Q_EMIT changed();
    setStep(Step::email);
}

// --- Discord -------------------------------------------------------------------------------

void SignInController::showDiscordFailure(const QString& message)
{
    // Goes through the session's error line, so the failure is shown and shaken like one from the
    // session itself.
    m_session.setAuthError(message);
}

QCoro::Task<> SignInController::startDiscordSignIn()
{
    QPointer<SignInController> self(this);
    setLocalError(std::nullopt);
    m_session.setAuthError(std::nullopt);
    setInfoMessage(std::nullopt);
    setWebAuthBusy(true);

    // Only the challenge goes out with the request. The verifier stays here until the exchange,
    // where it shows that the same client began the attempt.
    const PKCEProof proof = CloudAPI::generatePKCEProof();
    const CloudResult<DiscordStart> started = co_await m_session.startDiscordAuth(proof.challenge);
    if (!self)
        co_return;
    if (!started) {
        m_activeDiscordAuth.reset();
        const CloudFailure* failure = started.failure();
        showDiscordFailure(failure ? failure->message : errorDescription(started.error()));
        setWebAuthBusy(false);
        co_return;
    }
    const QString state = started->state;
    // Stored before the browser opens, since handleCallbackURL() needs the state and verifier if
    // the callback arrives by that way.
    m_activeDiscordAuth = DiscordAttempt { state, proof.verifier };
    Q_EMIT changed();

    const WebAuthResult outcome = co_await m_webAuth.authorize(started->authorizeURL, discordProviderName(), state);
    if (!self)
        co_return;
    if (!std::holds_alternative<QUrl>(outcome)) {
        // Only an attempt still current is ended here; a newer one keeps its state.
        if (m_activeDiscordAuth && m_activeDiscordAuth->state == state)
            m_activeDiscordAuth.reset();
        // An outcome that is neither an address nor a failure ends the attempt without a message.
        if (const auto* failure = std::get_if<CloudFailure>(&outcome))
            showDiscordFailure(failure->message);
        setWebAuthBusy(false);
        co_return;
    }
    const CloudResult<DiscordCallback> parsed = CloudAPI::parseDiscordCallback(std::get<QUrl>(outcome), state);
    if (!parsed) {
        m_activeDiscordAuth.reset();
        showDiscordFailure(parsed.failure() ? parsed.failure()->message : errorDescription(parsed.error()));
        setWebAuthBusy(false);
        co_return;
    }
    // Ended before the exchange, so a repeated callback finds no attempt and cannot start a second
    // exchange.
    m_activeDiscordAuth.reset();
    setWebAuthBusy(false);
    co_await finishDiscordExchange(*parsed, proof.verifier);
    if (self)
        setWebAuthBusy(false);
}

// Both callback paths end here. The first try carries no authenticator code and does not agree to
// link accounts; if the service asks for either, the attempt is kept and the challenge step opens.
// For other failures the step stays and the session's error stands.
QCoro::Task<> SignInController::finishDiscordExchange(DiscordCallback parsed, QString verifier)
{
    QPointer<SignInController> self(this);
    const bool signedIn
        = co_await m_session.completeDiscordSignIn(parsed.code, parsed.state, verifier, QString(), false);
    if (!self || signedIn)
        co_return;
    const std::optional<CloudFailure> failure = m_session.lastAuthFailure();
    if (!failure || !(failure->authenticatorRequired || failure->linkSuggested))
        co_return;
    // Code, state and verifier are kept together because the second try sends all three again.
    m_pendingDiscord = PendingDiscordChallenge { parsed.code, parsed.state, verifier, failure->authenticatorRequired,
        failure->linkSuggested, failure->maskedEmail };
    // An authenticator code typed for an earlier sign-in must not be sent with this one.
    wipe(m_totpCode);
    Q_EMIT changed();
    setStep(Step::discordChallenge);
}

void SignInController::completePendingDiscord()
{
    if (!m_pendingDiscord)
        return;
    setLocalError(std::nullopt);
    if (m_pendingDiscord->requiresTwoStep && text::trimmed(m_totpCode).isEmpty()) {
        setLocalError(tr("Enter your 6-digit authenticator code."));
        focus(Field::totp);
        shake();
        return;
    }
    // Passes a copy, so back() can drop the stored challenge while the call is under way.
    runCompletePending(*m_pendingDiscord);
}

QCoro::Task<> SignInController::runCompletePending(PendingDiscordChallenge pending)
{
    QPointer<SignInController> self(this);
    // Confirming the challenge is the user's agreement to link, so linkSuggested is passed on as
    // confirmLink.
    const bool signedIn = co_await m_session.completeDiscordSignIn(
        pending.code, pending.state, pending.proof, m_totpCode, pending.linkSuggested);
    if (!self || signedIn)
        co_return;
    const std::optional<CloudFailure> failure = m_session.lastAuthFailure();
    if (!failure || !failure->authenticatorRequired)
        co_return;
    // A challenge that began as a link question can turn out to need an authenticator code as
    // well; from now on completePendingDiscord() insists on one.
    pending.requiresTwoStep = true;
    m_pendingDiscord = pending;
    Q_EMIT changed();
    focus(Field::totp);
}

QCoro::Task<> SignInController::handleCallbackURL(QUrl url)
{
    // Other addresses are ignored without a message.
    if (url.scheme() != u"kavori" || url.host() != u"discord")
        co_return;
    // The browser attempt in progress takes its own callback and carries on from there.
    if (m_webAuth.deliverCallback(url))
        co_return;
    if (!m_activeDiscordAuth) {
        setLocalError(tr("Start Discord sign-in from Kavori to finish connecting."));
        co_return;
    }
    // Copied because the reset below destroys the original while its verifier is still needed.
    const DiscordAttempt attempt = *m_activeDiscordAuth;
    const CloudResult<DiscordCallback> parsed = CloudAPI::parseDiscordCallback(url, attempt.state);
    if (!parsed) {
        // The attempt stays active here, so a callback that does not fit its state leaves room for
        // the right one to arrive.
        showDiscordFailure(parsed.failure() ? parsed.failure()->message : errorDescription(parsed.error()));
        co_return;
    }
    m_activeDiscordAuth.reset();
    Q_EMIT changed();
    co_await finishDiscordExchange(*parsed, attempt.verifier);
}

} // namespace kavori
