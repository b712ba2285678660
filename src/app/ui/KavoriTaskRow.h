#pragma once

#include "TaskRowPainter.h"
#include "workspace/FocusTask.h"

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace kavori {

class AnimatedValue;
class KavoriButton;
class KavoriCheckCircle;

// The shared one-line task row: check circle, title (up to two lines) and a trailing group with
// the subject chip, the estimate and a start button shown while the pointer is over an open task.
// It only reports: a click on the circle (`toggleRequested`), on the start button
// (`startRequested`) or anywhere else on the row (`selectRequested`). Keyboard: Space toggles,
// Return selects.
class KavoriTaskRow : public QWidget {
    Q_OBJECT
public:
    KavoriTaskRow(const FocusTask& task, const QColor& accent, bool isSelected, QWidget* parent = nullptr);

    const FocusTask& task() const { return m_task; }
    void setTask(const FocusTask& task);
    void setAccent(const QColor& accent);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_hovered; }

    // What the row shows, as drawn at its current width.
    QStringList titleLines() const;
    std::optional<QString> chipText() const;
    std::optional<QString> estimateText() const;
    KavoriCheckCircle* checkCircle() const { return m_check; }
    KavoriButton* startButton() const { return m_start; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggleRequested();
    void selectRequested();
    void startRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TaskRowPainter::Layout layoutFor(qreal width, bool withStart) const;
    void relayout();
    void setHovered(bool hovered);
    bool showsStart() const;

    FocusTask m_task;
    QColor m_accent;
    bool m_selected;
    bool m_hovered = false;
    bool m_pressed = false;
    KavoriCheckCircle* m_check;
    KavoriButton* m_start;
    AnimatedValue* m_hover;
    AnimatedValue* m_startReveal;
};

} // namespace kavori
