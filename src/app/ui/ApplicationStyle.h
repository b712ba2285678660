#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;

namespace kavori {

// The desktop style with the app's own look for the few standard widgets it keeps: thin rounded
// scroll bars with no arrows over a clear groove, flat menus with a hairline frame and roomy
// items that, like the menu strip, mark the item under the pointer with a wash of ink rather
// than the accent, sliders with a thin accent track and a round handle, and flat tool buttons
// washed with ink under the pointer, and the app's own symbol on a search field's clear button
// (the stock one reads the desktop's icon theme from disk, some 10–20 ms). Colours come from the
// palette ApplicationTheme installs. Drawn here rather than by an application style sheet, which
// would put every widget of the app through style sheet matching as it is made and polished,
// and keep rules for each in memory.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT
public:
    ApplicationStyle();

    int pixelMetric(
        PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

private:
    void drawSlider(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const;
};

} // namespace kavori
