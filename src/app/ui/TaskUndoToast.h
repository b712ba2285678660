#pragma once

#include "core/kit/Clock.h"

#include <QUuid>
#include <QWidget>
#include <optional>

namespace kavori {

class MotionTransition;
class KavoriButton;
class Workspace;

// The notice laid over the bottom of a task screen after a task is completed, with "Undo". It
// shows the workspace's one-level undo slot and nothing else, and empties the slot 5 seconds after
// it last changed to a task (on the workspace's clock), unless something else changed it first.
// The screen creates it over its whole content; it keeps itself centred 20 points above the
// bottom edge.
class TaskUndoToast : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds showFor { 5000 };

    TaskUndoToast(Workspace& workspace, QWidget* host);
    ~TaskUndoToast() override;

    KavoriButton* undoButton() const { return m_undo; }
    KavoriButton* closeButton() const { return m_close; }
    // The title shown on the second line, as stored.
    QString title() const;
    bool hasPendingDismissal() const { return m_dismissal.has_value(); }
    // Up, or on its way up: not gone and not on its way out.
    bool isShown() const;
    MotionTransition* motion() const { return m_motion; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void slotChanged();
    void restartDismissal();
    void place();

    Workspace& m_workspace;
    QWidget* m_text;
    KavoriButton* m_undo;
    KavoriButton* m_close;
    std::optional<QUuid> m_shownID;
    std::optional<Clock::TimerId> m_dismissal;
    MotionTransition* m_motion = nullptr;
};

} // namespace kavori
