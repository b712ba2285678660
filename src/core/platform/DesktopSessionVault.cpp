#include "DesktopSessionVault.h"

#include "FileSessionVault.h"
#include "SecretServiceSessionVault.h"
#include "core/kit/Async.h"

#include <QCoroFuture>
#include <QDeadlineTimer>
#include <QFuture>
#include <QPromise>
#include <thread>

namespace kavori {

// The choice under way, shared with the thread that makes it and the coroutine that waits for it.
struct DesktopSessionVault::Pending {
    QFuture<Choice> answer;
    // Cleared when the vault goes: the answer is then dropped.
    DesktopSessionVault* vault = nullptr;
};

DesktopSessionVault::DesktopSessionVault(const QString& service, const QString& filePath)
    : DesktopSessionVault(
        [service, filePath](QThread* home) {
            Choice choice;
            choice.vault = SecretServiceSessionVault::chooseDefault(service, filePath, home);
            choice.firstRead = choice.vault->read();
            choice.firstReadPending = choice.vault->isReadPending();
            return choice;
        },
        // A session still in the file comes up at once, before the keyring is asked; the choice
        // then moves it into the keyring, whose copy is the same.
        [&filePath]() -> std::optional<QByteArray> {
            const CloudResult<std::optional<QByteArray>> inFile = FileSessionVault(filePath).read();
            return inFile.ok() ? *inFile : std::nullopt;
        }())
{
}

DesktopSessionVault::DesktopSessionVault(Choose choose, std::optional<QByteArray> known)
    : m_pending(std::make_shared<Pending>())
    , m_known(std::move(known))
{
    m_pending->vault = this;
    QPromise<Choice> promise;
    m_pending->answer = promise.future();
    // A thread of its own rather than the pool's: a bus that never answers keeps it a while, and
    // the application waits for its pool when it ends.
    std::thread([promise = std::move(promise), choose = std::move(choose), home = QThread::currentThread()]() mutable {
        promise.start();
        promise.addResult(choose(home));
        promise.finish();
    }).detach();
    TaskHandle::start([pending = m_pending](std::stop_token) -> QCoro::Task<> {
        Choice choice = co_await pending->answer;
        if (pending->vault)
            pending->vault->adopt(std::move(choice));
    });
}

DesktopSessionVault::~DesktopSessionVault()
{
    m_pending->vault = nullptr;
    if (m_chosen) {
        m_chosen->setLateReadHandler({});
        m_chosen->setLateWriteHandler({});
    }
}

void DesktopSessionVault::adopt(Choice choice)
{
    if (m_chosen)
        return; // taken already, by finishWrites()
    m_chosen = std::move(choice.vault);
    m_chosen->setLateReadHandler([this](CloudResult<std::optional<QByteArray>> stored) {
        m_readPending = false;
        if (m_lateRead)
            m_lateRead(std::move(stored));
    });
    m_chosen->setLateWriteHandler([this](CloudError error) {
        if (m_lateWrite)
            m_lateWrite(std::move(error));
    });
    if (m_held) {
        // Newer than anything the first read found.
        const CloudResult<void> written = m_chosen->write(*std::exchange(m_held, std::nullopt));
        if (!written.ok() && m_lateWrite)
            m_lateWrite(written.error());
        return;
    }
    if (!m_readPending || choice.firstReadPending)
        return; // nobody waits, or the chosen vault answers itself
    m_readPending = false;
    if (m_lateRead)
        m_lateRead(std::move(choice.firstRead));
}

CloudResult<std::optional<QByteArray>> DesktopSessionVault::read()
{
    if (m_chosen)
        return m_chosen->read();
    if (m_held)
        return *m_held;
    if (m_known)
        return m_known;
    m_readPending = true;
    return CloudFailure { 0, SecretServiceSessionVault::unlockMessage() };
}

CloudResult<void> DesktopSessionVault::write(const std::optional<QByteArray>& bytes)
{
    if (m_chosen)
        return m_chosen->write(bytes);
    // Accepted at once, as a keyring accepts it; the pending read's answer is older.
    m_held = bytes;
    m_readPending = false;
    return {};
}

std::optional<CloudResult<void>> DesktopSessionVault::finishWrites(std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    if (!m_chosen) {
        if (!m_held)
            return CloudResult<void> {};
        // The app is ending with a write held: the choice is waited for here, its answer being
        // posted to an event loop that may not run again.
        while (!m_pending->answer.isFinished()) {
            if (deadline.hasExpired())
                return std::nullopt;
            QThread::msleep(5);
        }
        adopt(m_pending->answer.result());
    }
    return m_chosen->finishWrites(std::chrono::milliseconds(deadline.remainingTime()));
}

bool DesktopSessionVault::isReadPending() const
{
    return m_chosen ? m_chosen->isReadPending() || m_readPending : m_readPending;
}

bool DesktopSessionVault::canReadAgain() const
{
    return m_chosen && m_chosen->canReadAgain();
}

bool DesktopSessionVault::readAgain()
{
    if (!m_chosen)
        return m_readPending;
    if (!m_chosen->readAgain())
        return false;
    m_readPending = true;
    return true;
}

} // namespace kavori
