#pragma once

#include <QWidget>

namespace kavori {

class Workspace;

// The pill naming the task of the next round. While idle with open tasks due today it opens a
// menu of them to choose another; otherwise it only shows the active task, or nothing without one.
class ActiveTaskPill : public QWidget {
    Q_OBJECT
public:
    explicit ActiveTaskPill(Workspace& workspace, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The menu form is offered (idle and at least one open task due today).
    bool isInteractive() const;
    QString title() const;
    // Builds the menu the pill opens: one item per open task, the active one checked.
    class QMenu* buildMenu(QWidget* parent) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();

    Workspace& m_workspace;
    bool m_hovered = false;
};

} // namespace kavori
