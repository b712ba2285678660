#include "DocumentShelfCard.h"

#include "ShelfCardModel.h"
#include "ShelfCardPainting.h"
#include "ShelfGridView.h"

#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriIcons.h"
#include "ui/Painting.h"

#include <QFontMetricsF>
#include <QMenu>

#include <cmath>
#include <QPainter>

namespace kavori {

using namespace shelfCardPainting;

DocumentShelfCard::DocumentShelfCard(KavoriAccent accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_accent(accent)
{
}

int DocumentShelfCard::cardHeight(int)
{
    // Room for the tallest card: header, two title lines, a source line and the footer. The grid
    // gives every card of a shelf the same height.
    const qreal title = QFontMetricsF(KavoriFont::titleMedium()).lineSpacing();
    const qreal caption = QFontMetricsF(KavoriFont::caption()).lineSpacing();
    const qreal content = inset + 30 + rowGap + 2 * title + rowGap / 2 + caption + 4 + caption + inset;
    return int(std::ceil(std::max(minHeight, content)));
}

QMenu* DocumentShelfCard::buildMenu(std::function<void()> onOpen, std::function<void()> onRemove, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    connect(menu->addAction(tr("Open")), &QAction::triggered, menu, [onOpen] {
        if (onOpen)
            onOpen();
    });
    QAction* remove = menu->addAction(tr("Remove from library"));
    remove->setIcon(icons::icon(QStringLiteral("trash"), QColor(200, 60, 50)));
    connect(remove, &QAction::triggered, menu, [onRemove] {
        if (onRemove)
            onRemove();
    });
    return menu;
}

void DocumentShelfCard::paintCard(QPainter& painter, const QRectF& rect, const ShelfCard& card, Kind kind,
    KavoriAccent accentName, bool hovered, bool focused)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = accent::color(accentName, scheme);
    const QRectF frame = hovered ? rect.adjusted(-1, -2, 1, 0) : rect;
    paintFrame(painter, frame, hovered, focused, scheme);
    const QRectF content = frame.adjusted(inset, inset, -inset, -inset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Header row.
    const qreal headerHeight = 30;
    const QRectF header(content.left(), content.top(), content.width(), headerHeight);
    if (kind == Kind::shared) {
        const QRectF mini(header.left(), header.top(), 24, 30);
        const QPainterPath path = painting::roundedRect(mini, 6);
        painter.fillPath(path, notebookCover(card.cover));
        painter.setPen(QPen(QColor(0, 0, 0, 31), 0.75));
        painter.drawPath(path);
        paintBadge(painter, header, tr("Shared"), accent, withOpacity(accent, 0.12));
    } else {
        icons::paint(painter, QRectF(header.left(), header.center().y() - 10, 20, 20), card.symbol, accent);
        paintBadge(painter, header, card.badge, kavoriInkSoft(scheme), kavoriContainerHigh(scheme));
    }

    qreal y = header.bottom() + rowGap;
    y += paintText(painter, QRectF(content.left(), y, content.width(), content.bottom() - y), card.title,
        KavoriFont::titleMedium(), kavoriInk(scheme), 2);
    if (card.sourceLine) {
        y += rowGap / 2;
        paintText(painter, QRectF(content.left(), y, content.width(), 20), *card.sourceLine, KavoriFont::caption(),
            kavoriInkSoft(scheme), 1);
    }

    // Footer row at the bottom.
    const QFont caption = KavoriFont::caption();
    const qreal footerHeight = QFontMetricsF(caption).lineSpacing();
    QRectF footer(content.left(), content.bottom() - footerHeight, content.width(), footerHeight);
    if (kind == Kind::shared) {
        icons::paint(painter, QRectF(footer.left(), footer.center().y() - 7, 14, 14), QStringLiteral("person.2"),
            kavoriInkSoft(scheme));
        footer.setLeft(footer.left() + 20);
    }
    if (kind == Kind::cloud) {
        icons::paint(painter, QRectF(footer.right() - 14, footer.center().y() - 7, 14, 14), QStringLiteral("icloud"),
            kavoriInkSoft(scheme));
        footer.setRight(footer.right() - 20);
    }
    painter.setFont(caption);
    painter.setPen(kavoriInkSoft(scheme));
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(caption).elidedText(card.footer, Qt::ElideRight, footer.width()));
    painter.restore();
}

void DocumentShelfCard::paintItem(QPainter& painter, const QStyleOptionViewItem& option, const QSize& size,
    const ShelfCard& card, Kind kind, KavoriAccent accent)
{
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;
    const QString key = QStringLiteral("card|%1|%2|%3|%4|%5|%6|%7|%8|%9")
                            .arg(int(kind))
                            .arg(card.title, card.cover, card.symbol, card.badge, card.sourceLine.value_or(QString()),
                                card.footer)
                            .arg(accent::rawValue(accent))
                            + QStringLiteral("|%1|%2|%3").arg(int(Appearance::shared().scheme())).arg(hovered).arg(focused);
    const QSize bounded = size.boundedTo(option.rect.size());
    paintCached(painter, option.rect.topLeft(), bounded, key, [&](QPainter& p, const QRectF& r) {
        paintCard(p, r.adjusted(1, 2, -1, 0), card, kind, accent, hovered, focused);
    });
}

void DocumentShelfCard::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const ShelfCardModel*>(index.model());
    if (!model)
        return;
    paintItem(*painter, option, sizeHint(option, index), model->card(index.row()), Kind::local, m_accent);
}

QSize DocumentShelfCard::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    if (const auto* grid = qobject_cast<const ShelfGridView*>(option.widget))
        return grid->itemSize();
    return { 240, cardHeight(240) };
}

} // namespace kavori
