#pragma once

#include <QWidget>

class QLineEdit;

namespace kavori {

// A frameless one-line field on a rounded well of the raised container colour, read when it
// paints so it follows the appearance.
class TextFieldWell : public QWidget {
    Q_OBJECT
public:
    TextFieldWell(qreal radius, QMargins padding, const QFont& font, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
    QLineEdit* m_field;
};

} // namespace kavori
