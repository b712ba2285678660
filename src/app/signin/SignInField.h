#pragma once

#include "app/ui/Colors.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

namespace kavori {

class AnimatedValue;

// A labelled input frame: the label above the field in a rounded well whose border takes the
// accent (the pomodoro red when none) while the field has the keyboard focus.
class SignInField : public QWidget {
    Q_OBJECT
public:
    SignInField(
        const QString& label, QLineEdit* field, std::optional<QColor> accent = std::nullopt, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    // The focus ring's colour in the current appearance.
    QColor focusColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();

    QLabel* m_label;
    QLineEdit* m_field;
    std::optional<QColor> m_accent;
    AnimatedValue* m_focus;
};

} // namespace kavori
