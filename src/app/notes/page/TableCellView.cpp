/*
 * Holds the stored text in m_value and, if editable, the typed text in a line edit. Stored text
 * comes in through setValue; typed text goes out through onCommit, which leaves m_value alone
 * until the owner calls setValue. Comparing the two tells typing from an update coming in. A cell
 * that isn't editable has no field and paints its value itself.
 */
#include "app/notes/page/TableCellView.h"

#include "app/ui/KavoriFont.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace kavori {

namespace {
constexpr int padH = 8;
constexpr int padV = 6;
} // namespace

TableCellView::TableCellView(bool editable, bool isHeader, QWidget* parent)
    : QWidget(parent)
    , m_header(isHeader)
{
    if (!editable)
        return;
    m_field = new QLineEdit(this);
    m_field->setFrame(false);
    m_field->setFont(cellFont());
    m_field->setTextMargins(0, 0, 0, 0);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0px; }"));
    if (isHeader)
        m_field->setPlaceholderText(tr("Header"));
    // The keyboard focus goes to the field, not to this widget, so the filter has to watch for it
    // there.
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        // setText in setValue also lands here; m_value already holds that text by then, so it
        // isn't committed back.
        if (text == m_value)
            return;
        // Runs a copy, so the call stays whole even if handling it replaces onCommit.
        if (auto commit = onCommit)
            commit(text);
    });
}

TableCellView::~TableCellView()
{
    // Closes an editing session that is still open, so a listener told true is told false as well.
    if (m_focused && onEditingChanged)
        onEditingChanged(false);
}

QFont TableCellView::cellFont() const
{
    return m_header ? KavoriFont::ui(12, QFont::DemiBold) : KavoriFont::ui(12.5, QFont::Normal);
}

int TableCellView::contentHeight() const
{
    // A line height of 15 gives 15 + 12 = 27.
    return QFontMetrics(cellFont()).height() + 2 * padV;
}

void TableCellView::setValue(const QString& value)
{
    // Null means that no value was ever set; a null argument is therefore not stored as such
    // below.
    const bool first = m_value.isNull();
    m_value = value.isNull() ? QStringLiteral("") : value;
    if (m_field && m_focused && m_field->text() != m_value) {
        // A pull brought another text for the cell being typed in: the caret, the selection and
        // what is typed stay, and the typed text is written again (after the redraw under way)
        // so the page holds what the cell shows.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the text may have been changed or stored before the queued
                // call runs. If the cell is destroyed first, the call is dropped.
                if (m_field && m_field->text() != m_value && onCommit)
                    onCommit(m_field->text());
            },
            Qt::QueuedConnection);
    } else if (m_field && (first || m_field->text() != m_value)) {
        m_field->setText(m_value);
    }
    update();
}

void TableCellView::setInkColor(const QColor& color)
{
    m_ink = color;
    if (m_field) {
        QPalette palette = m_field->palette();
        palette.setColor(QPalette::Text, color);
        // The placeholder uses the same ink at 40 percent, so it stays paler than typed text.
        QColor placeholder = color;
        placeholder.setAlphaF(0.4f);
        palette.setColor(QPalette::PlaceholderText, placeholder);
        m_field->setPalette(palette);
    }
    update();
}

QString TableCellView::draft() const
{
    return m_field ? m_field->text() : m_value;
}

void TableCellView::resizeEvent(QResizeEvent*)
{
    // Takes the full height, as the field centres its line itself, and stays at least 1 wide in a
    // very narrow cell.
    if (m_field)
        m_field->setGeometry(padH, 0, std::max(width() - 2 * padH, 1), height());
}

void TableCellView::paintEvent(QPaintEvent*)
{
    if (m_field)
        return;
    QPainter p(this);
    p.setFont(cellFont());
    p.setPen(m_ink);
    // An empty cell keeps the height of one line.
    const QString shown = m_value.isEmpty() ? QStringLiteral(" ") : m_value;
    const QRect inner = rect().adjusted(padH, padV, -padH, -padV);
    p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetrics(cellFont()).elidedText(shown, Qt::ElideRight, inner.width()));
}

bool TableCellView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field) {
        // The flag pairs the reports: a second FocusIn, or a FocusOut without a start, isn't
        // passed on.
        if (event->type() == QEvent::FocusIn && !m_focused) {
            m_focused = true;
            if (onEditingChanged)
                onEditingChanged(true);
        } else if (event->type() == QEvent::FocusOut && m_focused) {
            m_focused = false;
            if (onEditingChanged)
                onEditingChanged(false);
        }
    }
    // The filter only listens; the field still gets its focus events.
    return QWidget::eventFilter(watched, event);
}

} // namespace kavori
