#pragma once

#include "app/ui/KavoriWell.h"

class QLineEdit;

namespace kavori {

// A frameless one-line field on a rounded well of the raised container colour, outlined while
// it has the keyboard.
class TextFieldWell : public KavoriWell {
    Q_OBJECT
public:
    TextFieldWell(qreal radius, QMargins padding, const QFont& font, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }

private:
    QLineEdit* m_field;
};

} // namespace kavori
