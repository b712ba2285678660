/*
 * Draws the frame of a one-line input around a real QLineEdit, which does the editing itself. The
 * layout margins reserve the space where paintEvent draws the glyph and the rule, so margins and
 * paint coordinates must change together. Focus changes reach the widget through an event filter
 * and colour scheme changes through a signal; both only ask for a repaint, and the colours are
 * read afresh while painting.
 */
#include "AddField.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace kavori {

namespace {
constexpr int inset = 41; // 10 inset, 19 glyph, 12 gap: the rule starts under the text
}

AddField::AddField(const QString& placeholder, QWidget* parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(inset, 9, 10, 14); // 9 below the text, the rule, 4 free
    m_field->setFrame(false);
    m_field->setFont(KavoriFont::ui(14.5, QFont::Normal));
    m_field->setStyleSheet(QStringLiteral("background: transparent;"));
    m_field->setPlaceholderText(placeholder);
    line->addWidget(m_field);
    m_field->installEventFilter(this);
    // Focus given to this widget goes on to the line edit, so callers can focus the whole field.
    setFocusProxy(m_field);
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

QColor AddField::ruleColor() const
{
    const ColorScheme s = Appearance::shared().scheme();
    return m_field->hasFocus() ? withOpacity(kavoriInk(s), 0.25) : kavoriOutline(s);
}

bool AddField::eventFilter(QObject* watched, QEvent* event)
{
    // The rule belongs to this widget, which gets no repaint of its own when the child gains or
    // loses focus.
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

void AddField::paintEvent(QPaintEvent*)
{
    const ColorScheme s = Appearance::shared().scheme();
    // The field's text and placeholder follow the appearance this frame is drawn in.
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Text, kavoriInk(s));
    palette.setColor(QPalette::PlaceholderText, withOpacity(kavoriInkSoft(s), 0.8));
    // Setting a palette schedules another repaint, so it is set only when a colour really differs;
    // otherwise each paint would cause the next.
    if (palette != m_field->palette())
        m_field->setPalette(palette);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF glyph(10, m_field->geometry().center().y() - 9.5, 19, 19);
    icons::paint(p, glyph.adjusted(3, 3, -3, -3), QStringLiteral("plus"), kavoriInkSoft(s));
    // One unit high from height - 5, which leaves the 4 free units below it that the bottom margin
    // of 14 counts on.
    p.fillRect(QRectF(inset, height() - 5, width() - inset, 1), ruleColor());
}

} // namespace kavori
