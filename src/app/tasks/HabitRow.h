#pragma once

#include "core/tasks/Habit.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace kavori {

class KavoriButton;
class KavoriCheckCircle;
class MotionTransition;
class TokenLabel;

// One habit: check circle for today, title (soft ink once done), the count of days it was ever
// done, and a trash button while the pointer is over the row.
class HabitRow : public QWidget {
    Q_OBJECT
public:
    HabitRow(const Habit& habit, bool done, std::function<QColor()> accent, QWidget* parent = nullptr);

    // Shows the habit's latest state in place (the row keeps its hover, focus and trash fade).
    void setHabit(const Habit& habit, bool done, const QColor& accent);

    const QUuid& habitID() const { return m_id; }
    KavoriCheckCircle* checkCircle() const { return m_check; }
    TokenLabel* titleLabel() const { return m_title; }
    TokenLabel* countLabel() const { return m_count; }
    KavoriButton* deleteButton() const { return m_delete; }
    bool isHovered() const { return m_hovered; }
    MotionTransition* deleteMotion() const { return m_deleteMotion; }

Q_SIGNALS:
    void toggleRequested();
    void deleteRequested();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(bool hovered);

    QUuid m_id;
    KavoriCheckCircle* m_check;
    TokenLabel* m_title;
    TokenLabel* m_count;
    KavoriButton* m_delete;
    MotionTransition* m_deleteMotion;
    bool m_hovered = false;
};

} // namespace kavori
