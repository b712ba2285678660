/*
 * Takes one attempt to spend a streak freeze from the question to its feedback and emits changed
 * when its state alters. confirm closes the question and calls apply, which sets m_applying and
 * starts the coroutine run. Since the flow may be destroyed while run waits, run reaches it only
 * through a guarded pointer.
 */
#include "StreakFreezeFlow.h"

#include "ProgressFigures.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"

namespace kavori {

StreakFreezeFlow::StreakFreezeFlow(Workspace& workspace, AccountSession* session, QObject* parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_session(session)
{
}

qint64 StreakFreezeFlow::balance() const
{
    return progress::freezeBalance(m_workspace.data());
}

void StreakFreezeFlow::requestConfirmation()
{
    if (balance() < 1 || m_applying || m_confirming)
        return;
    m_confirming = true;
    Q_EMIT changed();
}

void StreakFreezeFlow::cancelConfirmation()
{
    if (!m_confirming)
        return;
    m_confirming = false;
    Q_EMIT changed();
}

void StreakFreezeFlow::confirm()
{
    // Closed first, so listeners see the question gone before the attempt starts. apply checks the
    // balance anew, as it may have dropped meanwhile.
    cancelConfirmation();
    apply();
}

void StreakFreezeFlow::apply()
{
    if (balance() < 1 || m_applying)
        return;
    m_applying = true;
    m_feedback.reset();
    m_feedbackIsError = false;
    Q_EMIT changed();
    AccountSession* session = m_session && !m_session->isSampleMode() ? m_session.data() : nullptr;
    run(QPointer(this), m_workspace, session);
}

// The workspace is held by plain reference, so it must outlive the attempt.
QCoro::Task<> StreakFreezeFlow::run(QPointer<StreakFreezeFlow> self, Workspace& workspace, AccountSession* session)
{
    if (!session) {
        decrementLocally(workspace);
        if (self) {
            self->setFeedback(progress::freezeAppliedText(), false);
            self->setApplying(false);
        }
        co_return;
    }
    QPointer<AccountSession> guard(session);
    const CloudResult<void> result = co_await session->api().useStreakFreeze();
    // A failed call ends the attempt with the stored freezes untouched.
    if (!result) {
        if (self) {
            const CloudFailure* failure = result.failure();
            self->setFeedback(failure ? failure->message : progress::freezeFailedText(), true);
            self->setApplying(false);
        }
        co_return;
    }
    // The stored count drops before the sync, while m_applying stays set until the sync ends and
    // holds off a second attempt.
    decrementLocally(workspace);
    if (self)
        self->setFeedback(progress::freezeAppliedText(), false);
    // The pass pulls the service's own count and streak; its outcome shows in the sync state.
    if (guard)
        co_await guard->syncAll();
    if (self)
        self->setApplying(false);
}

void StreakFreezeFlow::decrementLocally(Workspace& workspace)
{
    workspace.editData([](WorkspaceSnapshot& data) { progress::decrementFreezes(data); });
    workspace.persist();
}

void StreakFreezeFlow::dismissFeedback()
{
    // Keeping the error flag means changed is emitted only if there was a text to remove.
    setFeedback(std::nullopt, m_feedbackIsError);
}

void StreakFreezeFlow::setFeedback(std::optional<QString> text, bool isError)
{
    if (m_feedback == text && m_feedbackIsError == isError)
        return;
    m_feedback = std::move(text);
    m_feedbackIsError = isError;
    Q_EMIT changed();
}

void StreakFreezeFlow::setApplying(bool applying)
{
    if (m_applying == applying)
        return;
    m_applying = applying;
    Q_EMIT changed();
}

} // namespace kavori
