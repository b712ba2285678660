/*
 * Builds the theme, accent and language controls and ties them both ways to the settings state. A
 * choice by the user goes straight to a setter of state(), while refresh() reads the stored values
 * from the workspace and moves just the controls that differ, calling noteChange() for each one
 * moved. Controls and values are matched by position, so options, swatches and languages are added
 * in the order of their allCases() lists. build() has to come before refresh(), which uses the
 * control pointers unchecked.
 */
#include "AppearancePane.h"

#include "SettingsState.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriComboBox.h"
#include "app/ui/PillSegments.h"
#include "core/workspace/Workspace.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The context is spelled out because a free function has no tr() of its own; it is the one tr()
// uses inside the pane. A value outside the listed accents gives an empty string.
QString accentTooltip(KavoriAccent a)
{
    switch (a) {
    case KavoriAccent::pomodoro:
        return QCoreApplication::translate("kavori::AppearancePane", "Tomato");
    case KavoriAccent::matcha:
        return QCoreApplication::translate("kavori::AppearancePane", "Matcha");
    case KavoriAccent::ocean:
        return QCoreApplication::translate("kavori::AppearancePane", "Ocean");
    case KavoriAccent::lavender:
        return QCoreApplication::translate("kavori::AppearancePane", "Lavender");
    case KavoriAccent::sunset:
        return QCoreApplication::translate("kavori::AppearancePane", "Sunset");
    case KavoriAccent::plum:
        return QCoreApplication::translate("kavori::AppearancePane", "Plum");
    case KavoriAccent::forest:
        return QCoreApplication::translate("kavori::AppearancePane", "Forest");
    case KavoriAccent::sand:
        return QCoreApplication::translate("kavori::AppearancePane", "Sand");
    case KavoriAccent::rose:
        return QCoreApplication::translate("kavori::AppearancePane", "Rose");
    }
    return {};
}

// A 20-point accent circle, ringed in ink when it is the stored accent.
class Swatch final : public QAbstractButton {
public:
    explicit Swatch(KavoriAccent accent)
        : m_accent(accent)
    {
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        setToolTip(accentTooltip(accent));
        setAccessibleName(accentTooltip(accent));
        setFocusPolicy(Qt::StrongFocus);
    }

    // Whether this accent is the stored one; true when that changed.
    bool setSelected(bool selected)
    {
        if (m_selected == selected)
            return false;
        m_selected = selected;
        update();
        return true;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF dot = QRectF(4, 4, 20, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(accent::color(m_accent, scheme));
        p.drawEllipse(dot);
        // The ring lies 3 outside the dot: the dot spans 4 to 24, the ring 1 to 27, and half of
        // the 1.8 pen takes it to 0.1 and 27.9, just within the 28-wide button. A swatch both
        // stored and focused gets the full ink, as selection decides the colour.
        if (m_selected || hasFocus()) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(m_selected ? kavoriInk(scheme) : kavoriInkSoft(scheme), 1.8));
            p.drawEllipse(dot.adjusted(-3, -3, 3, 3));
        }
    }

private:
    KavoriAccent m_accent;
    bool m_selected = false;
};

} // namespace

void AppearancePane::build(QVBoxLayout* column)
{
    QVBoxLayout* g = group(column);
    g->addWidget(sectionHeading(tr("Appearance")));

    m_theme = new PillSegments;
    QStringList labels;
    for (ThemeMode mode : themeMode::allCases())
        labels.append(themeMode::displayName(mode));
    m_theme->setOptions(labels);
    connect(m_theme, &PillSegments::activated, this,
        [this](int index) { state().setThemeMode(themeMode::allCases().at(index)); });
    g->addWidget(
        settingsRow(tr("Theme"), tr("Follow your desktop automatically or stay in Warm Light / Dark"), m_theme));
    g->addWidget(rowDivider());

    auto* swatches = new QHBoxLayout;
    swatches->setSpacing(3);
    for (KavoriAccent a : accent::allCases()) {
        const QString raw = accent::rawValue(a);
        auto* swatch = new Swatch(a);
        connect(swatch, &QAbstractButton::clicked, this, [this, raw] { state().setAccentName(raw); });
        swatches->addWidget(swatch);
        m_swatches.push_back(swatch);
    }
    g->addWidget(
        settingsRow(tr("Accent color"), tr("Used across the timer ring, buttons, and active highlights"), swatches));
    g->addWidget(rowDivider());

    m_language = new KavoriComboBox;
    m_language->setAccessibleName(tr("Language"));
    m_language->setFixedWidth(190);
    for (AppLanguage l : appLanguage::allCases())
        m_language->addItem(appLanguage::displayName(l));
    // activated comes from a choice by the user and not from setCurrentIndex(), so refresh() can
    // move the box without storing the language again.
    connect(m_language, &QComboBox::activated, this,
        [this](int index) { state().setLanguage(appLanguage::allCases().at(index)); });
    g->addWidget(settingsRow(tr("Language"), tr("Choose the language for Help guides and labels"), m_language));
}

void AppearancePane::refresh()
{
    Workspace& ws = state().workspace();
    // The enum value serves as the segment index, which holds only while the enumerators count
    // from 0 in the order of allCases(). The language box below relies on the same.
    if (m_theme->selectedIndex() != int(ws.selectedThemeMode())) {
        m_theme->setSelectedIndex(int(ws.selectedThemeMode()));
        noteChange();
    }
    // Swatch i stands for case i of allCases(), as build() added them. A stored name that matches
    // no accent leaves every swatch without the ink ring.
    for (size_t i = 0; i < m_swatches.size(); ++i) {
        const bool selected = ws.data().accentName == accent::rawValue(accent::allCases().at(i));
        // The cast needs no check at run time because build() puts nothing but Swatch objects into
        // the list.
        if (static_cast<Swatch*>(m_swatches[i])->setSelected(selected))
            noteChange();
    }
    if (m_language->currentIndex() != int(ws.selectedLanguage())) {
        m_language->setCurrentIndex(int(ws.selectedLanguage()));
        noteChange();
    }
}

} // namespace kavori
