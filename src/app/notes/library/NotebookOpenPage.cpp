/*
 * Lays out an empty page with a back button above a wrapping title, and leads both ways out, the
 * button and the Escape key, to the one callback given at construction.
 */
#include "NotebookOpenPage.h"

#include "ui/KavoriButton.h"
#include "ui/KavoriFont.h"
#include "ui/TokenLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kavori {

NotebookOpenPage::NotebookOpenPage(const QString& title, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent)
    , m_onBack(std::move(onBack))
{
    // A plain widget takes no focus by default, and keyPressEvent() needs it, here or on a child
    // that ignores the key.
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(36, 28, 36, 36);
    column->setSpacing(18);
    auto* top = new QHBoxLayout;
    m_back = KavoriButton::secondary(tr("Library"), true, this);
    m_back->setSymbol(QStringLiteral("chevron.left"), 11);
    m_back->setToolTip(tr("Back to Library"));
    connect(m_back, &QAbstractButton::clicked, this, [this] {
        if (m_onBack)
            m_onBack();
    });
    top->addWidget(m_back);
    top->addStretch(1);
    column->addLayout(top);
    m_title = new TokenLabel(title, KavoriFont::headlineMedium(), kavoriInk, this);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    column->addStretch(1);
}

void NotebookOpenPage::keyPressEvent(QKeyEvent* event)
{
    // With no callback set, Escape goes on to the base class like other keys.
    if (event->key() == Qt::Key_Escape && m_onBack) {
        m_onBack();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace kavori
