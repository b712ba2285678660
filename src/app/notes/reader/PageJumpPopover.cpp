/*
 * Shows a field and a button in a popup and hands the typed text to listeners as it stands,
 * unparsed and unchecked. Each open() refills the field, so one instance can be shown repeatedly.
 * Committing does not hide the popup here; that is left to whoever receives the signal.
 */
#include "PageJumpPopover.h"

#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

PageJumpPopover::PageJumpPopover(KavoriAccent accent, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_field(new QLineEdit)
    , m_go(KavoriButton::primary(tr("Go"), accent, true, 0))
{
    // A click outside only closes the popup; it does not also press what it lands on.
    setAttribute(Qt::WA_NoMouseReplay);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(new TokenLabel(tr("Go to page"), KavoriFont::titleMedium(), kavoriInk));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_field->setFrame(false);
    m_field->setFont(KavoriFont::bodyMedium());
    m_field->setFixedWidth(90);
    row->addWidget(m_field);
    row->addWidget(m_go);
    // The field is created without a parent; nesting its row in the popup's own layout reparents
    // it, so the popup deletes it.
    column->addLayout(row);

    connect(m_field, &QLineEdit::returnPressed, this, [this] { Q_EMIT committed(m_field->text()); });
    connect(m_go, &QAbstractButton::clicked, this, [this] { Q_EMIT committed(m_field->text()); });
    connect(&Appearance::shared(), &Appearance::changed, this, &PageJumpPopover::applyColors);
    applyColors();
}

void PageJumpPopover::open(QWidget* anchor, const QString& text, const QString& placeholder)
{
    m_field->setText(text);
    m_field->setPlaceholderText(placeholder);
    m_field->selectAll();
    // Must precede the placement, which reads width(): a popup 200 wide under an anchor 40 wide
    // starts at x = -160, lining up their right edges.
    adjustSize();
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() - width(), anchor->height() + 6));
    move(below);
    show();
    m_field->setFocus(Qt::PopupFocusReason);
}

void PageJumpPopover::applyColors()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: none; border-radius: 8px; "
                                          "padding: 7px 10px; }")
                               .arg(kavoriContainerHigh(scheme).name(), kavoriInk(scheme).name()));
    // The style sheet above sets no placeholder colour, so the palette carries it.
    QPalette p = m_field->palette();
    p.setColor(QPalette::PlaceholderText, kavoriInkSoft(scheme));
    m_field->setPalette(p);
    update();
}

void PageJumpPopover::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter painter(this);
    painter.fillRect(rect(), kavoriPaper(scheme));
    painter.setPen(kavoriOutline(scheme));
    // A one-pixel outline reaches one pixel past the rectangle's size, so 100 wide is drawn as 99
    // to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PageJumpPopover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // Emitted from the hide event so that a click outside is reported as well as a hide() call.
    Q_EMIT closed();
}

} // namespace kavori
