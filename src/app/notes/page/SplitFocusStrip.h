#pragma once

#include "app/ui/KavoriAccent.h"

#include <QWidget>

namespace kavori {

class KavoriButton;
class Workspace;

// The compact focus-timer strip over the split view: status, remaining time, the active task
// and a start/pause button, with a thin progress bar. It follows the workspace's timer signals
// and keeps no timer of its own.
class SplitFocusStrip : public QWidget {
    Q_OBJECT
public:
    SplitFocusStrip(Workspace& workspace, KavoriAccent accent, QWidget* parent = nullptr);

    KavoriButton* button() const { return m_button; }
    QString statusText() const;
    QString taskText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    Workspace& m_workspace;
    KavoriAccent m_accent;
    KavoriButton* m_button;
};

} // namespace kavori
