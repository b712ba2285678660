/*
 * Feeds the live entries to a list view and paints each row by hand. The model answers the
 * delegate's roles from one vector that is replaced as a whole, and the delegate reads only those
 * roles, so it never sees the entries themselves. Colours and symbols come from adminRules at
 * paint time, which lets a row follow the current appearance without a model change.
 */
#include "AdminLiveModel.h"

#include "AdminRules.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kavori {

void AdminLiveModel::setEntries(std::vector<AdminLiveEntry> entries)
{
    // The reset pair must enclose the swap: views drop their old indexes and ask for the row count
    // again, so a shorter list leaves no row pointing past its end.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int AdminLiveModel::rowCount(const QModelIndex& parent) const
{
    // A list has children only under the invalid root index; a valid parent is a row and has none.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant AdminLiveModel::data(const QModelIndex& index, int role) const
{
    // This check also guarantees a non-empty vector, which the call to back() under lastRole
    // needs.
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return {};
    const AdminLiveEntry& e = m_entries[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case labelRole:
        return e.label;
    case Qt::AccessibleTextRole:
        // A screen reader gets the whole row as one phrase, "label, detail", and no dangling comma
        // when the detail is empty.
        return e.detail.isEmpty() ? e.label : e.label + QStringLiteral(", ") + e.detail;
    case kindRole:
        return e.kind;
    case detailRole:
        return e.detail;
    case lastRole:
        // Rows that share the last entry's id count as last: no hairline under them.
        return e.id == m_entries.back().id;
    default:
        return {};
    }
}

AdminLiveDelegate::AdminLiveDelegate(KavoriAccent accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_accent(accent)
{
}

QSize AdminLiveDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Each row has the same height whatever its text, which the view relies on for uniform item
    // sizes and for the list's fixed height.
    return { option.rect.width(), rowHeight };
}

void AdminLiveDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const QString kind = index.data(AdminLiveModel::kindRole).toString();
    const QString label = index.data(AdminLiveModel::labelRole).toString();
    const QString detail = index.data(AdminLiveModel::detailRole).toString();
    const QColor color = adminRules::colorForLiveKind(kind, m_accent, scheme);
    const QRectF row = option.rect;
    const bool rtl = option.direction == Qt::RightToLeft;

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The tile is 28 wide on the leading side, so right to left it starts 28 before the right
    // edge. In a 54 high row it sits 13 below the top and 13 above the bottom.
    const qreal tileX = rtl ? row.right() - 28 : row.left();
    const QRectF tile(tileX, row.center().y() - 14, 28, 28);
    p->setPen(Qt::NoPen);
    p->setBrush(withOpacity(color, 0.14));
    p->drawPath(painting::roundedRect(tile, 8));
    icons::paint(
        *p, QRectF(tile.center() - QPointF(6.5, 6.5), QSizeF(13, 13)), adminRules::liveKindSymbol(kind), color);

    const QFont labelFont = KavoriFont::ui(13, QFont::Medium);
    const QFont detailFont = KavoriFont::ui(12, QFont::Normal);
    const qreal labelH = QFontMetricsF(labelFont).height();
    // The 2 is the gap between the two lines, counted in detailH so that label and detail are
    // centred as one block. With a label of 16 and a detail of 15, the block is 16 + 17 = 33 high
    // and starts 16.5 above the centre; with no detail, the label starts 8 above it.
    const qreal detailH = detail.isEmpty() ? 0 : QFontMetricsF(detailFont).height() + 2;
    qreal y = row.center().y() - (labelH + detailH) / 2;
    // The text keeps 40 clear on the tile's side: the 28 of the tile and a gap of 12. Only the
    // left edge and width are used; the heights come from the fonts.
    const QRectF textBox
        = rtl ? QRectF(row.left(), 0, row.width() - 40, 0) : QRectF(row.left() + 40, 0, row.width() - 40, 0);
    const int align = int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter) | Qt::TextSingleLine;
    p->setFont(labelFont);
    p->setPen(kavoriInk(scheme));
    p->drawText(QRectF(textBox.left(), y, textBox.width(), labelH), align,
        QFontMetricsF(labelFont).elidedText(label, Qt::ElideRight, textBox.width()));
    if (!detail.isEmpty()) {
        y += labelH + 2;
        p->setFont(detailFont);
        p->setPen(kavoriInkSoft(scheme));
        p->drawText(QRectF(textBox.left(), y, textBox.width(), detailH - 2), align,
            QFontMetricsF(detailFont).elidedText(detail, Qt::ElideRight, textBox.width()));
    }
    if (!index.data(AdminLiveModel::lastRole).toBool())
        p->fillRect(QRectF(row.left(), row.bottom() - 0.5, row.width(), 1), withOpacity(kavoriOutline(scheme), 0.6));
    p->restore();
}

} // namespace kavori
