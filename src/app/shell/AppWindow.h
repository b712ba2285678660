#pragma once

#include "KavoriApp.h"

#include <QWidget>
#include <functional>
#include <vector>

class QVBoxLayout;

namespace kavori {

// The main window: titled "Kavori", 1120 × 740 by default and never smaller than 860 × 580. Its
// content follows the application's content switch: the sign-in screen, the lock screen or the
// main window view, each created afresh when it comes on. The first time the window is shown it
// starts the updater's automatic checks and boots the session.
class AppWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppWindow(KavoriApp& app, QWidget* parent = nullptr);

    QWidget* contentWidget() const { return m_content; }
    WindowContent shownContent() const { return m_shown; }
    // Shown at least once since it was last closed; the boot itself starts after the first paint.
    bool hasBooted() const { return m_booted; }
    // Runs work once the window's first frame is drawn, just after it (at once when it already
    // is): what the first frame does not need waits for it.
    void afterFirstFrame(std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshContent();
    // Tells the workspace whether this window shows the countdown: not while hidden or minimised.
    void reportCountdownShown();
    void bootAfterFirstPaint();
    QWidget* build(WindowContent content);

    KavoriApp& m_app;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    WindowContent m_shown = WindowContent::signIn;
    bool m_booted = false;
    bool m_bootPending = false;
    bool m_firstFrameDrawn = false;
    std::vector<std::function<void()>> m_afterFirstFrame;
};

} // namespace kavori
