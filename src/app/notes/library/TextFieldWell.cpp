/*
 * Lays a bare line edit inside a well, which supplies the background and the focus outline in its
 * place.
 */
#include "TextFieldWell.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace kavori {

TextFieldWell::TextFieldWell(qreal radius, QMargins padding, const QFont& font, QWidget* parent)
    : KavoriWell(radius, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    m_field = new QLineEdit(this);
    m_field->setFrame(false);
    m_field->setFont(font);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    row->addWidget(m_field);
    // Focus given to the well goes to the field, so callers can treat both as one control.
    setFocusProxy(m_field);
    outlineWhileFocused(m_field);
}

} // namespace kavori
