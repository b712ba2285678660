#include "ApplicationTheme.h"

#include "Appearance.h"
#include "Painting.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QToolTip>

namespace kavori {

namespace {

QString css(const QColor& color)
{
    // rgba() keeps washes translucent; the style sheet parser reads alpha as 0…255.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

} // namespace

ApplicationTheme::ApplicationTheme(Appearance& appearance, QObject* parent)
    : QObject(parent)
    , m_appearance(appearance)
{
    connect(&appearance, &Appearance::changed, this, &ApplicationTheme::apply);
    apply();
}

QPalette ApplicationTheme::palette(ColorScheme scheme, KavoriAccent accentCase)
{
    const QColor paper = kavoriPaper(scheme);
    const QColor ink = kavoriInk(scheme);
    const QColor soft = kavoriInkSoft(scheme);
    const QColor surface = kavoriSurface(scheme);
    const QColor outline = kavoriOutline(scheme);
    const QColor raised = kavoriContainerRaised(scheme);
    const QColor high = kavoriContainerHigh(scheme);
    const QColor accentColor = accent::color(accentCase, scheme);

    QPalette p;
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        p.setColor(group, QPalette::Window, paper);
        p.setColor(group, QPalette::WindowText, ink);
        p.setColor(group, QPalette::Base, surface);
        p.setColor(group, QPalette::AlternateBase, high);
        p.setColor(group, QPalette::Text, ink);
        p.setColor(group, QPalette::PlaceholderText, withOpacity(soft, 0.8));
        p.setColor(group, QPalette::Button, raised);
        p.setColor(group, QPalette::ButtonText, ink);
        p.setColor(group, QPalette::BrightText, onAccent(scheme));
        p.setColor(group, QPalette::Highlight, accentColor);
        p.setColor(group, QPalette::HighlightedText, onAccent(scheme));
        p.setColor(group, QPalette::ToolTipBase, raised);
        p.setColor(group, QPalette::ToolTipText, ink);
        p.setColor(group, QPalette::Link, accentColor);
        p.setColor(group, QPalette::LinkVisited, accentColor);
        // The bevel shades the standard style draws frames and scroll bar grooves with.
        p.setColor(group, QPalette::Light, scheme == ColorScheme::dark ? raised : surface);
        p.setColor(group, QPalette::Midlight, high);
        p.setColor(group, QPalette::Mid, outline);
        p.setColor(group, QPalette::Dark, painting::brightened(outline, scheme == ColorScheme::dark ? -0.08 : -0.15));
        p.setColor(group, QPalette::Shadow, QColor(0, 0, 0, scheme == ColorScheme::dark ? 160 : 60));
    }
    const QColor disabled = withOpacity(soft, 0.6);
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, outline);
    return p;
}

QString ApplicationTheme::styleSheet(ColorScheme scheme, KavoriAccent accentCase)
{
    const QString ink = css(kavoriInk(scheme));
    const QString soft = css(kavoriInkSoft(scheme));
    const QString paper = css(kavoriPaper(scheme));
    const QString surface = css(kavoriSurface(scheme));
    const QString raised = css(kavoriContainerRaised(scheme));
    const QString outline = css(kavoriOutline(scheme));
    const QString wash = css(withOpacity(kavoriInk(scheme), painting::selectionWashOpacity(scheme)));
    const QString hover = css(withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) + 0.04));
    const QString accentColor = css(accent::color(accentCase, scheme));
    const QString onAccentColor = css(onAccent(scheme));
    const QString handle = css(withOpacity(kavoriInk(scheme), scheme == ColorScheme::dark ? 0.28 : 0.22));
    const QString handleHover = css(withOpacity(kavoriInk(scheme), scheme == ColorScheme::dark ? 0.42 : 0.36));

    QString sheet;
    sheet += QStringLiteral("QToolTip { color: %1; background-color: %2; border: 1px solid %3; padding: 3px 6px; }\n")
                 .arg(ink, raised, outline);
    sheet += QStringLiteral("QMenuBar { background-color: %1; color: %2; }\n"
                            "QMenuBar::item { background: transparent; padding: 4px 10px; }\n"
                            "QMenuBar::item:selected, QMenuBar::item:pressed { background-color: %3; }\n")
                 .arg(paper, ink, wash);
    sheet += QStringLiteral("QMenu { background-color: %1; color: %2; border: 1px solid %3; padding: 4px; }\n"
                            "QMenu::item { background: transparent; padding: 5px 24px 5px 12px; }\n"
                            "QMenu::item:selected { background-color: %4; }\n"
                            "QMenu::item:disabled { color: %5; }\n"
                            "QMenu::separator { height: 1px; background: %3; margin: 4px 8px; }\n")
                 .arg(surface, ink, outline, hover, soft);
    sheet += QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }\n"
                            "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }\n"
                            "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 28px; "
                            "margin: 2px; }\n"
                            "QScrollBar::handle:horizontal { background: %1; border-radius: 3px; min-width: 28px; "
                            "margin: 2px; }\n"
                            "QScrollBar::handle:hover { background: %2; }\n"
                            "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
                            "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n")
                 .arg(handle, handleHover);
    sheet += QStringLiteral("QComboBox QAbstractItemView { background-color: %1; color: %2; border: 1px solid %3; "
                            "selection-background-color: %4; selection-color: %5; }\n")
                 .arg(surface, ink, outline, accentColor, onAccentColor);
    sheet += QStringLiteral("QMessageBox, QDialog { background-color: %1; }\n"
                            "QMessageBox QLabel { color: %2; }\n")
                 .arg(paper, ink);
    return sheet;
}

void ApplicationTheme::setAccent(KavoriAccent accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    apply();
}

void ApplicationTheme::apply()
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Installing the palette is itself a palette change the appearance reports: not again.
    if (!application || m_applying)
        return;
    const QScopedValueRollback guard(m_applying, true);
    const ColorScheme scheme = m_appearance.scheme();
    const KavoriAccent accentCase = m_accent;
    const QPalette palette = ApplicationTheme::palette(scheme, accentCase);
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    const QString sheet = styleSheet(scheme, accentCase);
    if (application->styleSheet() != sheet)
        application->setStyleSheet(sheet);
}

} // namespace kavori
