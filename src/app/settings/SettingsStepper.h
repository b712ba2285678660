#pragma once

#include <QWidget>

class QLabel;

namespace kavori {

class KavoriButton;

// A value text beside a minus and a plus button. A press asks for the value one step away,
// never past the range; the owner stores it and sets the shown value back.
class SettingsStepper : public QWidget {
    Q_OBJECT
public:
    SettingsStepper(int minimum, int maximum, int step, QWidget* parent = nullptr);

    // The shown value and its text (the value may lie outside the range when stored elsewhere).
    void setValue(int value, const QString& text);
    int value() const { return m_value; }
    QString text() const;
    // The value a press would ask for, or the same value when the press does nothing.
    int steppedValue(int direction) const;

Q_SIGNALS:
    void stepRequested(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(int direction);

    int m_minimum;
    int m_maximum;
    int m_step;
    int m_value = 0;
    QLabel* m_text;
    KavoriButton* m_minus;
    KavoriButton* m_plus;
};

} // namespace kavori
