#include "ApplicationStyle.h"

#include "Appearance.h"
#include "Colors.h"
#include "KavoriIcons.h"
#include "Painting.h"
#include "PlatformTexts.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace kavori {

namespace {

constexpr int barExtent = 10;
constexpr int handleMargin = 2;
constexpr int handleMinimum = 28;
constexpr int menuMargin = 4;
constexpr int menuItemPadding = 5; // above and below an item's text
constexpr int sliderKnob = 18; // the round handle's diameter
constexpr qreal sliderTrack = 4;

QColor handleColor(ColorScheme scheme, bool hovered)
{
    const bool dark = scheme == ColorScheme::dark;
    return withOpacity(kavoriInk(scheme), hovered ? (dark ? 0.42 : 0.36) : (dark ? 0.28 : 0.22));
}

// The clear button's cross in a soft circle, in the palette's placeholder colour as it is when
// drawn, so it follows a change of scheme without being asked for again.
class ClearButtonEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = QGuiApplication::palette().color(QPalette::PlaceholderText);
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.45f);
        icons::paint(*painter, rect, QStringLiteral("xmark.circle.fill"), color);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new ClearButtonEngine; }
};

} // namespace

ApplicationStyle::ApplicationStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int ApplicationStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return barExtent;
    case PM_ScrollBarSliderMin:
        return handleMinimum;
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return menuMargin - 1;
    case PM_SliderLength:
    case PM_SliderControlThickness:
        return sliderKnob;
    case PM_SliderThickness:
        return sliderKnob + 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ApplicationStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    // A click in the groove moves the page, as it does on most desktops; no context menu.
    if (hint == SH_ScrollBar_ContextMenu)
        return 0;
    // The app's own buttons carry words only; a desktop that puts stock icons on dialog buttons
    // would give "Cancel" an icon beside an "Use freeze" without one.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect ApplicationStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl sub, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect whole = bar->rect;
    const bool vertical = bar->orientation == Qt::Vertical;
    const int length = vertical ? whole.height() : whole.width();
    // No arrow buttons: the groove is the whole bar, the handle slides along all of it.
    int handle = length;
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    if (range > 0)
        handle = int(qint64(length) * bar->pageStep / (range + bar->pageStep));
    handle = std::clamp(handle, std::min(handleMinimum, length), length);
    const int start
        = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - handle, bar->upsideDown);
    QRect rect;
    switch (sub) {
    case SC_ScrollBarGroove:
        rect = QRect(QPoint(0, 0), whole.size());
        break;
    case SC_ScrollBarSlider:
        rect = vertical ? QRect(0, start, whole.width(), handle) : QRect(start, 0, handle, whole.height());
        break;
    case SC_ScrollBarSubPage:
        rect = vertical ? QRect(0, 0, whole.width(), start) : QRect(0, 0, start, whole.height());
        break;
    case SC_ScrollBarAddPage:
        rect = vertical ? QRect(0, start + handle, whole.width(), length - start - handle)
                        : QRect(start + handle, 0, length - start - handle, whole.height());
        break;
    default:
        return {};
    }
    return visualRect(bar->direction, whole, rect);
}

void ApplicationStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_Slider && bar) {
        drawSlider(*bar, painter, widget);
        return;
    }
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The groove lets the window through; only the handle is drawn.
    if (bar->maximum == bar->minimum)
        return;
    const QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget)
                             .adjusted(handleMargin, handleMargin, -handleMargin, -handleMargin);
    if (handle.isEmpty())
        return;
    const bool hovered = (bar->state & State_MouseOver) && (bar->activeSubControls & SC_ScrollBarSlider);
    const bool dragged = (bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(handleColor(Appearance::shared().scheme(), hovered || dragged));
    painter->drawRoundedRect(QRectF(handle), 3, 3);
    painter->restore();
}

void ApplicationStyle::drawSlider(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const
{
    // A thin rounded track, the part up to the handle in the accent the palette highlights
    // with, and a round handle on the raised container colour, as the app's own controls are.
    const ColorScheme scheme = Appearance::shared().scheme();
    const bool enabled = slider.state & State_Enabled;
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const QRectF handle = subControlRect(CC_Slider, &slider, SC_SliderHandle, widget);
    const qreal side = std::min({ handle.width(), handle.height(), qreal(sliderKnob) });
    const QRectF knob(handle.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QRectF whole = slider.rect;
    const QRectF track = horizontal
        ? QRectF(whole.left() + side / 2, knob.center().y() - sliderTrack / 2, whole.width() - side, sliderTrack)
        : QRectF(knob.center().x() - sliderTrack / 2, whole.top() + side / 2, sliderTrack, whole.height() - side);
    // The filled part runs from the minimum's end: the left (right in right-to-left), or the
    // bottom of a vertical slider, unless the slider is upside down.
    QRectF filled = track;
    if (horizontal) {
        const bool fromRight = (slider.direction == Qt::RightToLeft) != slider.upsideDown;
        if (fromRight)
            filled.setLeft(knob.center().x());
        else
            filled.setRight(knob.center().x());
    } else if (slider.upsideDown) {
        filled.setBottom(knob.center().y());
    } else {
        filled.setTop(knob.center().y());
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(enabled ? 1.0 : 0.45);
    painter->setPen(Qt::NoPen);
    painter->setBrush(kavoriOutline(scheme));
    painter->drawRoundedRect(track, sliderTrack / 2, sliderTrack / 2);
    painter->setBrush(slider.palette.color(QPalette::Active, QPalette::Highlight));
    painter->drawRoundedRect(filled, sliderTrack / 2, sliderTrack / 2);
    // The handle lifts off the track with a soft edge.
    painter->setBrush(QColor(0, 0, 0, scheme == ColorScheme::dark ? 70 : 28));
    painter->drawEllipse(knob.translated(0, 0.75).adjusted(-0.5, -0.5, 0.5, 0.5));
    const bool active
        = (slider.state & (State_MouseOver | State_Sunken)) && (slider.activeSubControls & SC_SliderHandle);
    painter->setBrush(active
            ? painting::brightened(kavoriContainerRaised(scheme), scheme == ColorScheme::dark ? 0.05 : -0.03)
            : kavoriContainerRaised(scheme));
    painter->setPen(QPen(kavoriOutline(scheme), 1));
    painter->drawEllipse(knob.adjusted(0.5, 0.5, -0.5, -0.5));
    if (slider.state & State_HasFocus) {
        // Keyboard users must see where they are.
        painter->setPen(QPen(slider.palette.color(QPalette::Active, QPalette::Highlight), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(knob.adjusted(1.25, 1.25, -1.25, -1.25));
    }
    painter->restore();
}

void ApplicationStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == CE_MenuItem) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && item->menuItemType == QStyleOptionMenuItem::Separator) {
            // A hairline set in from the edges, in the middle of its space.
            const QRect r = option->rect;
            painter->fillRect(QRect(r.left() + 8, r.center().y(), std::max(0, r.width() - 16), 1),
                kavoriOutline(Appearance::shared().scheme()));
            return;
        }
    }
    if (element == CE_MenuItem && option->direction == Qt::RightToLeft) {
        // The shortcut column (after the tab) reads left to right in a right-to-left menu.
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const qsizetype tab = item ? item->text.indexOf(u'\t') : -1;
        const QString keys = tab >= 0 ? item->text.mid(tab + 1) : QString();
        const QString readable = PlatformTexts::readLeftToRight(keys);
        if (readable != keys) {
            QStyleOptionMenuItem marked = *item;
            marked.text = item->text.left(tab + 1) + readable;
            drawControl(element, &marked, painter, widget);
            return;
        }
    }
    if (element == CE_MenuItem || element == CE_MenuBarItem) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && (item->state & State_Selected) && (item->state & State_Enabled)) {
            // The item under the pointer is washed with ink and keeps its text colour, instead
            // of the desktop style's accent fill and its darker outline.
            const ColorScheme scheme = Appearance::shared().scheme();
            painter->fillRect(option->rect, withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) + 0.04));
            QStyleOptionMenuItem plain = *item;
            plain.state &= ~State_Selected;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ApplicationStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const ColorScheme scheme = Appearance::shared().scheme();
    switch (element) {
    case PE_PanelMenu:
        painter->fillRect(option->rect, kavoriSurface(scheme));
        return;
    case PE_PanelButtonTool:
        if (option->state & State_AutoRaise) {
            // A flat tool button shows a wash of ink under the pointer or while pressed, as the
            // app's icon buttons do, instead of the desktop style's bevelled panel.
            const bool pressed = option->state & (State_Sunken | State_On);
            if (!(option->state & State_Enabled) || !(pressed || (option->state & State_MouseOver)))
                return;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(
                withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) + (pressed ? 0.06 : 0)));
            const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
            const qreal radius = std::min(r.width(), r.height()) / 2;
            painter->drawRoundedRect(r, radius, radius);
            painter->restore();
            return;
        }
        break;
    case PE_FrameMenu:
        painter->save();
        painter->setPen(kavoriOutline(scheme));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize ApplicationStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    QSize grown = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator) {
        const int text = option->fontMetrics.height();
        grown.setHeight(std::max(grown.height(), text + 2 * menuItemPadding));
    }
    return grown;
}

QIcon ApplicationStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon == SP_LineEditClearButton)
        return QIcon(new ClearButtonEngine);
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void ApplicationStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The handle brightens under the pointer: the bar hears it come and go.
    if (qobject_cast<QScrollBar*>(widget) || qobject_cast<QSlider*>(widget))
        widget->setAttribute(Qt::WA_Hover, true);
}

} // namespace kavori
