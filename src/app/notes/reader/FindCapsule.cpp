/*
 * Wraps a line edit in a painted capsule and passes its text changes and Return presses on as
 * signals of its own. The line edit alone holds the text; typing, setText() and the clear button
 * all change it there, and its textChanged signal then updates the clear button and notifies
 * listeners.
 */
#include "FindCapsule.h"

#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace kavori {

FindCapsule::FindCapsule(const QString& placeholder, QWidget* parent)
    : QWidget(parent)
    , m_glass(new QLabel(this))
    , m_field(new QLineEdit(this))
    , m_clear(new QToolButton(this))
{
    setMaximumWidth(320);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    m_glass->setFixedSize(14, 14);
    m_field->setFrame(false);
    m_field->setFont(KavoriFont::bodyMedium());
    m_field->setPlaceholderText(placeholder);
    m_field->setAccessibleName(placeholder);
    // The built-in clear button stays off because m_clear takes its place.
    m_field->setClearButtonEnabled(false);
    m_clear->setAutoRaise(true);
    // Without focus of its own, the button leaves the keyboard in the field after a click.
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setCursor(Qt::ArrowCursor);
    m_clear->setIconSize(QSize(13, 13));
    m_clear->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    m_clear->setToolTip(tr("Clear"));
    m_clear->setAccessibleName(tr("Clear"));
    m_clear->hide();
    row->addWidget(m_glass);
    row->addWidget(m_field, 1);
    row->addWidget(m_clear);

    // QLineEdit sends this for changes from code as well as from typing, but not when the same
    // text is set again.
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_clear->setVisible(!text.isEmpty());
        Q_EMIT textChanged(text);
    });
    connect(m_field, &QLineEdit::returnPressed, this, &FindCapsule::returnPressed);
    connect(m_clear, &QToolButton::clicked, this, [this] { m_field->clear(); });
    connect(&Appearance::shared(), &Appearance::changed, this, &FindCapsule::applyColors);
    applyColors();
}

QString FindCapsule::text() const
{
    return m_field->text();
}

void FindCapsule::setText(const QString& text)
{
    m_field->setText(text);
}

void FindCapsule::applyColors()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    // A pixmap keeps its colour, so it is rendered anew for each scheme, at the screen's pixel
    // ratio to stay sharp.
    m_glass->setPixmap(icons::icon(QStringLiteral("magnifyingglass"), kavoriInkSoft(scheme))
                           .pixmap(QSize(14, 14), devicePixelRatioF()));
    m_clear->setIcon(icons::icon(QStringLiteral("xmark.circle.fill"), kavoriInkSoft(scheme)));
    // A style sheet, because the desktop style gives every field its own fill and frame.
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; color: %1; }")
                               .arg(kavoriInk(scheme).name()));
    // The placeholder has its own palette role, which keeps it softer than typed text.
    QPalette p = m_field->palette();
    p.setColor(QPalette::PlaceholderText, kavoriInkSoft(scheme));
    m_field->setPalette(p);
    update();
}

void FindCapsule::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kavoriContainerHigh(Appearance::shared().scheme()));
    const QRectF r = QRectF(rect());
    // Half the height as radius makes the ends half circles: a height of 30 gives 15.
    painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

} // namespace kavori
