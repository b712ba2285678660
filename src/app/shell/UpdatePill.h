#pragma once

#include "core/updater/UpdateState.h"

#include <QWidget>

namespace kavori {

class KavoriSpinner;
class MotionTransition;
class Updater;
class Workspace;

// The updater's face in the top header: a status capsule while checking or downloading, a
// dismissable note for up-to-date and failed, and the "Restart to update" button once a release
// is staged. Hidden while a round runs with do-not-disturb during focus on. It comes and goes
// growing from 0.94 about its centre as it fades, at once under reduce motion.
class UpdatePill : public QWidget {
    Q_OBJECT
public:
    enum class Shown { none, checking, upToDate, downloading, restart, failed };

    UpdatePill(Workspace& workspace, Updater& updater, QWidget* parent = nullptr);

    Shown shown() const { return m_shown; }
    QString text() const;
    // What the pill shows for these values.
    static Shown decide(const UpdateState& state, bool showStatusToast, bool dndDuringFocus, bool running);

    QSize sizeHint() const override;
    MotionTransition* motion() const { return m_motion; }

Q_SIGNALS:
    // The restart button was used while a round runs or is paused: ask before restarting.
    void confirmUpdateDuringFocus();
    // installAndRelaunch() started the install script: the application must quit now.
    void terminateRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A message already shown reads in the new language too.
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void activate();

    Workspace& m_workspace;
    Updater& m_updater;
    Shown m_shown = Shown::none;
    MotionTransition* m_motion = nullptr;
    // The size while last shown: a pill on its way out keeps it.
    mutable QSize m_shownSize;
    // What the last refresh put on screen: the text and the tooltip.
    bool m_refreshed = false;
    QString m_shownText;
    QString m_shownTip;
    // Turning in the lead's place while checking or downloading, hidden otherwise.
    KavoriSpinner* m_spinner;
};

} // namespace kavori
