/*
 * Builds the sheet's frame and routes its input to two ends. The close button, Cancel and Escape
 * reach close(), which only runs the owner's callback; the primary button and Return reach the
 * subclass's accept(). The body layout starts empty, and a subclass fills it after this
 * constructor has run.
 */
#include "PlanningSheet.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"
#include "app/ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

PlanningSheet::PlanningSheet(const QString& title, const QString& primaryTitle, KavoriAccent accent, int width,
    std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
    , m_onClose(std::move(onClose))
{
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->addWidget(new TokenLabel(title, KavoriFont::titleLarge(), kavoriInk, this));
    header->addStretch(1);
    m_close = KavoriButton::icon(QStringLiteral("xmark"), 30, 13, this);
    m_close->setObjectName(QStringLiteral("sheetClose"));
    m_close->setAccessibleName(tr("Close"));
    // Keeps the close button out of the Tab order, and a click on it leaves the focus where it
    // was.
    m_close->setFocusPolicy(Qt::NoFocus);
    header->addWidget(m_close);
    column->addLayout(header);

    m_body = new QVBoxLayout;
    m_body->setSpacing(16);
    column->addLayout(m_body);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(10);
    footer->addStretch(1);
    m_cancel = KavoriButton::secondary(tr("Cancel"), false, this);
    m_cancel->setObjectName(QStringLiteral("sheetCancel"));
    footer->addWidget(m_cancel);
    m_primary = KavoriButton::primary(primaryTitle, accent, false, 0.0, this);
    m_primary->setObjectName(QStringLiteral("sheetPrimary"));
    footer->addWidget(m_primary);
    column->addLayout(footer);

    connect(m_close, &QAbstractButton::clicked, this, &PlanningSheet::close);
    connect(m_cancel, &QAbstractButton::clicked, this, &PlanningSheet::close);
    connect(m_primary, &QAbstractButton::clicked, this, [this] {
        if (m_primary->isEnabled())
            accept();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void PlanningSheet::close()
{
    // Calling an empty std::function would throw, so a sheet without a callback ignores the
    // request.
    if (m_onClose)
        m_onClose();
}

void PlanningSheet::keyPressEvent(QKeyEvent* event)
{
    // Enter on the keypad carries KeypadModifier, so that bit is ignored; Return with Shift or
    // Ctrl is not plain and goes on to QWidget.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Must come before the enabled test, since bringing the sheet up to date can enable or
        // disable the button. Return is consumed even when the button stays disabled.
        settle();
        if (m_primary->isEnabled())
            accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlanningSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    painting::paintSheet(p, rect(), 16, Appearance::shared().scheme());
}

} // namespace kavori
