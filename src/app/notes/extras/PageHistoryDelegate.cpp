/*
 * Measures and draws version rows from the same parts, so that a row is given the height its text
 * needs. sizeHint() finds the row's width, lets summaryRect() wrap the summary through twoLines()
 * and adds the time's line when there is one; paint() repeats that arithmetic on the rectangle the
 * view hands back. Nothing is cached between the two, so a change of font, spacing or line limit
 * has to reach both.
 */
#include "PageHistoryDelegate.h"

#include "PageHistoryModel.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QTextLayout>

namespace kavori {

namespace {

constexpr int padding = 12;
constexpr int badge = 26;
constexpr int gap = 12;
constexpr int lineGap = 3;

QFont summaryFont()
{
    return KavoriFont::ui(13.5, QFont::Medium);
}

// The summary cut to two lines, the second ending in "…" when more would follow.
QStringList twoLines(const QString& text, int width)
{
    const QFontMetricsF fm(summaryFont());
    QTextLayout layout(text, summaryFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The second line is made from all the text that is left, not just what fits, so that
        // eliding can tell whether something follows; simplified() folds breaks and runs of spaces
        // into single spaces.
        if (lines.size() == 1) {
            lines << fm.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // At least one line is returned, so summaryRect() has a height even for an empty summary.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// The width rows are laid out in: the item's own, else the list's, before the first layout.
int rowWidth(const QStyleOptionViewItem& option)
{
    if (option.rect.width() > 0)
        return option.rect.width();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget); view && view->viewport()->width() > 0)
        return view->viewport()->width();
    return 380;
}

} // namespace

PageHistoryDelegate::PageHistoryDelegate(KavoriAccent accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_accent(accent)
{
}

QRect PageHistoryDelegate::summaryRect(int width, const QString& summary) const
{
    // What padding, badge and gap leave: a row of 380 gives 380 - 24 - 26 - 12 = 318, starting at
    // x = 50. The floor of 40 keeps the wrapping width positive in a very narrow list.
    const int textWidth = std::max(40, width - 2 * padding - badge - gap);
    const QFontMetrics fm(summaryFont());
    const int lines = int(twoLines(summary, textWidth).size());
    return QRect(padding + badge + gap, 0, textWidth, lines * fm.height());
}

QSize PageHistoryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = rowWidth(option);
    const QRect summary = summaryRect(width, index.data(PageHistoryModel::summaryRole).toString());
    int text = summary.height();
    if (!index.data(PageHistoryModel::timestampRole).toString().isEmpty())
        text += lineGap + QFontMetrics(KavoriFont::caption()).height();
    // The taller of badge and text sets the card's height. The gap is part of the row's size, and
    // paint() takes it off again.
    const int height = 2 * padding + std::max(badge, text);
    return { width, height + rowGap };
}

void PageHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ColorScheme scheme = Appearance::shared().scheme();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = option.rect.adjusted(0, 0, 0, -rowGap);
    painting::paintPanel(*painter, QRectF(card), 10, scheme);

    const QColor accent = accent::color(m_accent, scheme);
    // QRect::center() is a whole pixel, so half a pixel is added to reach its middle: in a card 51
    // high at y = 0, 25 - 13 + 0.5 = 12.5 leaves 12.5 above and below.
    const QRectF badgeRect(card.left() + padding, card.center().y() - badge / 2.0 + 0.5, badge, badge);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withOpacity(accent, 0.12));
    painter->drawEllipse(badgeRect);
    icons::paint(*painter, badgeRect.adjusted(6.5, 6.5, -6.5, -6.5), QStringLiteral("clock.arrow.circlepath"), accent);

    const QString summary = index.data(PageHistoryModel::summaryRole).toString();
    const QString time = index.data(PageHistoryModel::timestampRole).toString();
    const QRect s = summaryRect(card.width(), summary);
    const QFontMetrics summaryMetrics(summaryFont());
    const QFontMetrics captionMetrics(KavoriFont::caption());
    const int textHeight = s.height() + (time.isEmpty() ? 0 : lineGap + captionMetrics.height());
    // Summary and time are centred as one block, so a row without a time has its summary level
    // with the badge.
    int y = card.top() + (card.height() - textHeight) / 2;
    painter->setFont(summaryFont());
    painter->setPen(kavoriInk(scheme));
    for (const QString& line : twoLines(summary, s.width())) {
        painter->drawText(QRect(card.left() + s.left(), y, s.width(), summaryMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += summaryMetrics.height();
    }
    if (!time.isEmpty()) {
        y += lineGap;
        QFont caption = KavoriFont::caption();
        painter->setFont(caption);
        painter->setPen(kavoriInkSoft(scheme));
        painter->drawText(QRect(card.left() + s.left(), y, s.width(), captionMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, time);
    }
    painter->restore();
}

} // namespace kavori
