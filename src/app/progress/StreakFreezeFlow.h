#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

namespace kavori {

class AccountSession;
class Workspace;

// Spending a streak freeze: the confirmation state, the one request at a time, the local
// decrement and the feedback banner's text. Widget-free; the Progress screen shows its state.
//
// The attempt outlives the screen: once started, the service call, the decrement, the file
// write and the sync pass run to their end even when the flow object is gone; only its own
// state updates are dropped then.
class StreakFreezeFlow : public QObject {
    Q_OBJECT
public:
    // session: null, or one in sample mode, spends freezes locally without the service.
    StreakFreezeFlow(Workspace& workspace, AccountSession* session, QObject* parent = nullptr);

    // The freezes the user holds now.
    qint64 balance() const;

    bool isConfirming() const { return m_confirming; }
    // Opens the confirmation when there is a freeze to spend and none is being spent.
    void requestConfirmation();
    void cancelConfirmation();
    // "Use freeze" in the confirmation: closes it and starts spending one.
    void confirm();

    // Starts spending one freeze; ignored with no balance or while an attempt runs.
    void apply();
    bool isApplying() const { return m_applying; }

    const std::optional<QString>& feedback() const { return m_feedback; }
    bool feedbackIsError() const { return m_feedbackIsError; }
    void dismissFeedback();

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> run(QPointer<StreakFreezeFlow> self, Workspace& workspace, AccountSession* session);
    // Lowers the stored counters and saves.
    static void decrementLocally(Workspace& workspace);
    void setFeedback(std::optional<QString> text, bool isError);
    void setApplying(bool applying);

    Workspace& m_workspace;
    QPointer<AccountSession> m_session;
    bool m_confirming = false;
    bool m_applying = false;
    std::optional<QString> m_feedback;
    bool m_feedbackIsError = false;
};

} // namespace kavori
