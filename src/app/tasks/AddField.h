#pragma once

#include <QWidget>

class QLineEdit;

namespace kavori {

// An add field: a plus glyph, a borderless field and a 1-point rule under the text, in ink at
// 25 % while the field has the keyboard focus and in the outline colour otherwise.
class AddField : public QWidget {
    Q_OBJECT
public:
    AddField(const QString& placeholder, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    // The rule's colour now.
    QColor ruleColor() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* m_field;
};

} // namespace kavori
