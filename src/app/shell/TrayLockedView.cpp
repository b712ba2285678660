/*
 * Builds a fixed-width column of symbol, title, explanation, open button and quit button, and
 * hands both button clicks to callbacks given at construction. The texts and the symbol derive
 * from one flag, so changing it means setting the flag first and then reading them again. Colours
 * come from the desktop's scheme in one pass, which runs at construction, on an appearance change
 * and when the flag flips.
 */
#include "TrayLockedView.h"

#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/PlatformTexts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

TrayLockedView::TrayLockedView(
    bool isLocked, std::function<void()> onOpenApp, std::function<void()> onQuit, QWidget* parent)
    : QWidget(parent)
    , m_isLocked(isLocked)
{
    setFixedWidth(280);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);

    m_symbol = new QLabel(this);
    m_symbol->setAlignment(Qt::AlignCenter);
    m_symbol->setContentsMargins(0, 4, 0, 0);
    column->addWidget(m_symbol);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = new QLabel(title(), this);
    m_title->setFont(KavoriFont::ui(13.5, QFont::DemiBold));
    m_title->setAlignment(Qt::AlignCenter);
    m_explanation = new QLabel(explanation(), this);
    m_explanation->setFont(KavoriFont::ui(12, QFont::Normal));
    m_explanation->setAlignment(Qt::AlignCenter);
    m_explanation->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_explanation);
    column->addLayout(texts);

    m_open = KavoriButton::primary(tr("Open Kavori"), KavoriAccent::pomodoro, false, std::nullopt, this);
    connect(m_open, &QAbstractButton::clicked, this, [onOpenApp] {
        if (onOpenApp)
            onOpenApp();
    });
    column->addWidget(m_open);

    auto* hairline = new QWidget(this);
    // applyColors() finds this widget by its object name, so the two strings must stay equal: a
    // failed lookup would give a null widget.
    hairline->setObjectName(QStringLiteral("hairline"));
    hairline->setFixedHeight(1);
    // Makes the plain widget fill itself with the palette's Window colour, which applyColors()
    // sets; without it the line would not show.
    hairline->setAutoFillBackground(true);
    column->addWidget(hairline);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    m_quit = KavoriButton::quiet(tr("Quit"), 12.5, this);
    m_quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(m_quit, &QAbstractButton::clicked, this, [onQuit] {
        if (onQuit)
            onQuit();
    });
    bottom->addWidget(m_quit);
    column->addLayout(bottom);

    connect(&Appearance::shared(), &Appearance::changed, this, &TrayLockedView::applyColors);
    // A tray panel sits among the desktop's own: it keeps the desktop's scheme, not the app's theme.
    Appearance::followDesktopScheme(window());
    // Comes last, as it touches the symbol, both labels and the hairline, which must all exist by
    // then.
    applyColors();
}

void TrayLockedView::setLocked(bool isLocked)
{
    if (isLocked == m_isLocked)
        return;
    m_isLocked = isLocked;
    m_title->setText(title());
    m_explanation->setText(explanation());
    applyColors(); // the symbol
}

QString TrayLockedView::title() const
{
    return m_isLocked ? tr("Kavori is locked") : tr("Sign in to Kavori");
}

QString TrayLockedView::explanation() const
{
    return m_isLocked ? PlatformTexts::trayLockedExplanation() : tr("Open Kavori and sign in to start a focus round.");
}

void TrayLockedView::applyColors()
{
    const ColorScheme scheme = Appearance::shared().desktopScheme();
    const QString symbol = m_isLocked ? QStringLiteral("lock.fill") : QStringLiteral("person.crop.circle");
    // Rendered for the screen's pixel ratio, so at a ratio of 2 the 26-point symbol can have up to
    // 52 × 52 pixels and stays sharp.
    m_symbol->setPixmap(icons::icon(symbol, kavoriInkSoft(scheme)).pixmap(QSize(26, 26), devicePixelRatioF()));
    auto color = [](QWidget* w, QPalette::ColorRole role, const QColor& c) {
        QPalette p = w->palette();
        p.setColor(role, c);
        w->setPalette(p);
    };
    color(m_title, QPalette::WindowText, kavoriInk(scheme));
    color(m_explanation, QPalette::WindowText, kavoriInkSoft(scheme));
    color(findChild<QWidget*>(QStringLiteral("hairline")), QPalette::Window, kavoriOutline(scheme));
    update();
}

void TrayLockedView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Reads the scheme on each paint, so the update() in applyColors() is enough to bring a new
    // background.
    p.fillRect(rect(), kavoriPaper(Appearance::shared().desktopScheme()));
}

} // namespace kavori
