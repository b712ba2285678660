/*
 * Shows one title on a plain paper background and takes both colours from the shared appearance
 * again whenever that changes.
 */
#include "PlaceholderScreen.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

PlaceholderScreen::PlaceholderScreen(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(title, this))
{
    setObjectName(QStringLiteral("placeholder"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(KavoriFont::titleLarge());
    m_title->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    // The stretches 1 and 2 leave a third of the spare height above the title: of 300 spare
    // pixels, 100 go above it and 200 below.
    column->addStretch(1);
    column->addWidget(m_title);
    column->addStretch(2);
    connect(&Appearance::shared(), &Appearance::changed, this, &PlaceholderScreen::restyle);
    restyle();
}

QString PlaceholderScreen::title() const
{
    return m_title->text();
}

void PlaceholderScreen::restyle()
{
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, kavoriInkSoft(Appearance::shared().scheme()));
    m_title->setPalette(palette);
    update();
}

void PlaceholderScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
