/*
 * Checks the computer's owner in two stages: pkcheck first, where the polkit action is installed,
 * then a password tested through PAM. An exit code that settles the matter ends evaluate;
 * otherwise checkPassword asks through the prompt set by setPasswordPrompt and hands the answer to
 * runPam on a worker thread. Both stages report through AppLockAuthResult, and a build without PAM
 * answers the second stage with the unavailable message.
 */
#include "LinuxDeviceOwnerAuthenticator.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroProcess>
#include <QProcess>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#ifdef KAVORI_HAVE_PAM
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>
#endif

namespace kavori {

namespace {

// pkcheck's exit codes.
constexpr int pkAuthorized = 0;
constexpr int pkNotAuthorized = 1;
constexpr int pkNoAgent = 2;
constexpr int pkDismissed = 3;

#ifdef KAVORI_HAVE_PAM

struct PamAnswer {
    // Starts as an error, so a return before PAM is reached can't read as success.
    int code = PAM_SYSTEM_ERR;
    QString message;
};

// Answers every hidden prompt of the PAM modules with the password.
int conversation(int count, const struct pam_message** messages, struct pam_response** responses, void* data)
{
    const QByteArray* password = static_cast<const QByteArray*>(data);
    // PAM takes ownership of the array and its strings and releases them with free, hence calloc
    // and strdup rather than new. Zeroed memory also leaves a null reply for messages that are not
    // prompts, such as information or error texts.
    auto* replies = static_cast<pam_response*>(std::calloc(size_t(count), sizeof(pam_response)));
    if (!replies)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF || messages[i]->msg_style == PAM_PROMPT_ECHO_ON)
            replies[i].resp = strdup(password->constData());
    }
    *responses = replies;
    return PAM_SUCCESS;
}

// Runs on a worker thread: PAM modules block while they check.
PamAnswer runPam(QByteArray service, QByteArray password)
{
    PamAnswer answer;
    // The account checked is the one this process runs as, looked up by its real user id; the user
    // never types a name.
    const passwd* entry = getpwuid(getuid());
    if (!entry) {
        answer.message = DeviceOwnerAuthenticator::unavailableMessage();
        password.fill('\0');
        return answer;
    }
    // PAM keeps the pointer to password and reads it during pam_authenticate, so the bytes must
    // stay valid and unchanged until the handle is finished with.
    pam_conv conv { &conversation, &password };
    pam_handle_t* handle = nullptr;
    answer.code = pam_start(service.constData(), entry->pw_name, &conv, &handle);
    if (answer.code == PAM_SUCCESS)
        answer.code = pam_authenticate(handle, PAM_SILENT);
    // A correct password is not enough: the account rules must also admit the user, so an expired
    // account is refused here.
    if (answer.code == PAM_SUCCESS)
        answer.code = pam_acct_mgmt(handle, PAM_SILENT);
    // The text is copied into a QString while the handle is still open, because pam_strerror takes
    // the handle.
    if (answer.code != PAM_SUCCESS)
        answer.message = QString::fromLocal8Bit(pam_strerror(handle, answer.code));
    if (handle)
        pam_end(handle, answer.code);
    password.fill('\0');
    return answer;
}

#endif

} // namespace

LinuxDeviceOwnerAuthenticator::LinuxDeviceOwnerAuthenticator(Options options, QObject* parent)
    : DeviceOwnerAuthenticator(parent)
    , m_options(std::move(options))
{
}

bool LinuxDeviceOwnerAuthenticator::hasPam()
{
#ifdef KAVORI_HAVE_PAM
    return true;
#else
    return false;
#endif
}

QCoro::Task<bool> LinuxDeviceOwnerAuthenticator::polkitActionInstalled()
{
    // Both tools have to be found: pkaction answers whether the action is known, and pkcheck is
    // what evaluate runs afterwards.
    const QString pkaction = QStandardPaths::findExecutable(m_options.pkaction);
    if (pkaction.isEmpty() || QStandardPaths::findExecutable(m_options.pkcheck).isEmpty())
        co_return false;
    QProcess process;
    auto run = qCoro(process);
    const QStringList arguments { QStringLiteral("--action-id"), m_options.actionId };
    co_await run.start(pkaction, arguments);
    co_await run.waitForFinished(10'000);
    co_return process.exitStatus() == QProcess::NormalExit&& process.exitCode() == 0;
}

QCoro::Task<bool> LinuxDeviceOwnerAuthenticator::isAvailable()
{
    // With a prompt set, the password route alone is enough, so no process is started. Before
    // setPasswordPrompt is called, the answer depends on polkit only.
    if (hasPam() && m_prompt)
        co_return true;
    co_return co_await polkitActionInstalled();
}

QCoro::Task<AppLockAuthResult> LinuxDeviceOwnerAuthenticator::evaluate(QString reason)
{
    Q_UNUSED(reason); // the action's own message, installed with it, is what the agent shows
    if (co_await polkitActionInstalled()) {
        QProcess process;
        auto run = qCoro(process);
        // The subject of the check is this application's own process. Without
        // --allow-user-interaction, pkcheck would not let an agent ask the user.
        const QStringList arguments { QStringLiteral("--action-id"), m_options.actionId, QStringLiteral("--process"),
            QString::number(QCoreApplication::applicationPid()), QStringLiteral("--allow-user-interaction") };
        co_await run.start(QStandardPaths::findExecutable(m_options.pkcheck), arguments);
        // The agent waits for the user as long as they take.
        co_await run.waitForFinished(-1);
        if (process.exitStatus() == QProcess::NormalExit) {
            // Codes 0, 1 and 3 settle the check, so a refusal by polkit does not lead to a second
            // prompt. Code 2 and unlisted codes leave the switch and go on to checkPassword.
            switch (process.exitCode()) {
            case pkAuthorized:
                co_return AppLockAuthResult::success();
            case pkDismissed:
                co_return AppLockAuthResult::cancelled();
            case pkNotAuthorized:
                co_return AppLockAuthResult::failure(notSucceededMessage());
            case pkNoAgent:
                break; // no agent in this session: the lock screen asks itself
            default:
                break;
            }
        }
    }
    co_return co_await checkPassword();
}

QCoro::Task<AppLockAuthResult> LinuxDeviceOwnerAuthenticator::checkPassword()
{
#ifdef KAVORI_HAVE_PAM
    if (!m_prompt)
        co_return AppLockAuthResult::failure(unavailableMessage());
    std::optional<QString> password = co_await m_prompt();
    // Only a missing value means cancelled; an empty password that was entered still goes to PAM.
    if (!password)
        co_return AppLockAuthResult::cancelled();
    QByteArray secret = password->toUtf8();
    password->fill(QChar(u'\0'));
    password.reset();
    // Awaiting the future keeps the event loop running while PAM blocks the worker. The exchange
    // moves the bytes into the call and leaves secret empty.
    const PamAnswer answer
        = co_await QtConcurrent::run(&runPam, m_options.pamService.toLocal8Bit(), std::exchange(secret, QByteArray()));
    if (answer.code == PAM_SUCCESS)
        co_return AppLockAuthResult::success();
    // These three codes share one text; other failures, such as an expired account, show PAM's own
    // message when there is one.
    if (answer.code == PAM_AUTH_ERR || answer.code == PAM_USER_UNKNOWN || answer.code == PAM_MAXTRIES)
        co_return AppLockAuthResult::failure(notSucceededMessage());
    // A named value: GCC 12 destroys a conditional's temporary twice inside co_return.
    const QString message = answer.message.isEmpty() ? unavailableMessage() : answer.message;
    co_return AppLockAuthResult::failure(message);
#else
    co_return AppLockAuthResult::failure(unavailableMessage());
#endif
}

} // namespace kavori
