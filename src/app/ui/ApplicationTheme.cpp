/*
 * Turns the appearance's scheme and the chosen accent into the palette that standard widgets,
 * tooltips and ApplicationStyle draw with. The constructor installs the style and applies once;
 * later changes of appearance or accent run the same apply(), which rebuilds the whole palette.
 * The appearance is kept by reference, so it must outlive this object.
 */
#include "ApplicationTheme.h"

#include "Appearance.h"
#include "ApplicationStyle.h"
#include "Painting.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QToolTip>

namespace kavori {

ApplicationTheme::ApplicationTheme(Appearance& appearance, QObject* parent)
    : QObject(parent)
    , m_appearance(appearance)
{
    connect(&appearance, &Appearance::changed, this, &ApplicationTheme::apply);
    // The style first: installing one puts back its own palette where none was set yet.
    if (!qobject_cast<ApplicationStyle*>(QApplication::style()))
        QApplication::setStyle(new ApplicationStyle);
    // The connection brings later changes only, so the first palette is set here.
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
    // All three groups start out equal, so a window keeps its colours when it loses focus. The
    // disabled exceptions below must come after this loop, which would overwrite them.
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        p.setColor(group, QPalette::Window, paper);
        p.setColor(group, QPalette::WindowText, ink);
        p.setColor(group, QPalette::Base, surface);
        p.setColor(group, QPalette::AlternateBase, high);
        p.setColor(group, QPalette::Text, ink);
        // ApplicationStyle draws the clear button's cross in this role too.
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
        // Black at 160 of 255 (about 63%) in the dark scheme and 60 (about 24%) in the light one,
        // as a shadow shows less on dark paper.
        p.setColor(group, QPalette::Shadow, QColor(0, 0, 0, scheme == ColorScheme::dark ? 160 : 60));
    }
    const QColor disabled = withOpacity(soft, 0.6);
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, disabled);
    // Disabled selections lose the accent. Sliders don't take this colour: ApplicationStyle reads
    // the Active group for them and fades the whole control instead.
    p.setColor(QPalette::Disabled, QPalette::Highlight, outline);
    return p;
}

void ApplicationTheme::setAccent(KavoriAccent accent)
{
    if (accent == m_accent)
        return;
    // Stored first, because apply() reads the accent from the member.
    m_accent = accent;
    apply();
}

void ApplicationTheme::apply()
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Installing the palette is itself a palette change the appearance reports: not again.
    if (!application || m_applying)
        return;
    // Resets the flag on every way out, so the next real change is not ignored.
    const QScopedValueRollback guard(m_applying, true);
    const ColorScheme scheme = m_appearance.scheme();
    const KavoriAccent accentCase = m_accent;
    // The class name is needed: the local variable hides the method of the same name within its
    // own initializer.
    const QPalette palette = ApplicationTheme::palette(scheme, accentCase);
    QApplication::setPalette(palette);
    // Tooltips keep a palette of their own, which the application's does not replace.
    QToolTip::setPalette(palette);
}

} // namespace kavori
