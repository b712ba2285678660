#include "ApplicationStyle.h"

#include "Appearance.h"
#include "Colors.h"
#include "Painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace kavori {

namespace {

constexpr int barExtent = 10;
constexpr int handleMargin = 2;
constexpr int handleMinimum = 28;
constexpr int menuMargin = 4;
constexpr int menuItemPadding = 5; // above and below an item's text

QColor handleColor(ColorScheme scheme, bool hovered)
{
    const bool dark = scheme == ColorScheme::dark;
    return withOpacity(kavoriInk(scheme), hovered ? (dark ? 0.42 : 0.36) : (dark ? 0.28 : 0.22));
}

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
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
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

QRect ApplicationStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub, const QWidget* widget) const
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

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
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

void ApplicationStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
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

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const ColorScheme scheme = Appearance::shared().scheme();
    switch (element) {
    case PE_PanelMenu:
        painter->fillRect(option->rect, kavoriSurface(scheme));
        return;
    case PE_FrameMenu:
        painter->save();
        painter->setPen(kavoriOutline(scheme));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

QSize ApplicationStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    QSize grown = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator) {
        const int text = option->fontMetrics.height();
        grown.setHeight(std::max(grown.height(), text + 2 * menuItemPadding));
    }
    return grown;
}

void ApplicationStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The handle brightens under the pointer: the bar hears it come and go.
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_Hover, true);
}

} // namespace kavori
