#include "TodayTaskDelegate.h"

#include "TodayTaskList.h"
#include "TodayTaskListModel.h"
#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriIcons.h"
#include "ui/Painting.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kavori {

namespace {

constexpr qreal padH = 10;
constexpr qreal gap = 8;
constexpr qreal chipPadH = 8;
constexpr qreal chipPadV = 2;

QFont titleFont(bool completed)
{
    QFont font = KavoriFont::ui(14.5, QFont::Normal);
    font.setStrikeOut(completed);
    return font;
}

void paintCheck(QPainter& p, const QRectF& box, bool done, const QColor& accent, ColorScheme scheme)
{
    constexpr qreal ring = 1.6;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(done ? accent : withOpacity(kavoriInkSoft(scheme), 0.45), ring));
    p.drawEllipse(box.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    if (!done)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(box);
    const QPointF c = box.center();
    QPainterPath tick;
    tick.moveTo(c + QPointF(-0.42, 0.02) * 9);
    tick.lineTo(c + QPointF(-0.12, 0.32) * 9);
    tick.lineTo(c + QPointF(0.44, -0.3) * 9);
    p.setPen(QPen(onAccent(scheme), 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

} // namespace

TodayTaskDelegate::TodayTaskDelegate(TodayTaskList* list)
    : QStyledItemDelegate(list)
    , m_list(list)
{
}

QSize TodayTaskDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { option.rect.width(), TodayTaskList::rowHeight };
}

void TodayTaskDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TaskRow& task = m_list->taskModel()->task(index.row());
    const ColorScheme scheme = Appearance::shared().scheme();
    const QRect row = option.rect;
    const bool hovered = m_list->isRowHovered(index.row());
    const QColor accent = m_list->accentColor();
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF band = QRectF(row).adjusted(0, 1, 0, -1);
    painting::paintRowHighlight(p, band, 8, m_list->isRowSelected(index.row()), hovered ? 1 : 0, scheme);
    if (m_list->hasFocus() && m_list->currentIndex() == index) {
        p.setPen(QPen(withOpacity(accent, 0.55), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(painting::roundedRect(band.adjusted(0.75, 0.75, -0.75, -0.75), 8));
    }
    paintCheck(p, TodayTaskList::checkRect(row), task.completed, accent, scheme);

    // The trailing group, from the right edge: start button, estimate, subject chip.
    qreal right = row.right() + 1 - padH;
    const qreal midY = row.top() + row.height() / 2.0;
    if (TodayTaskList::showsStart(task, hovered)) {
        const QRectF start = TodayTaskList::startRect(row);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(kavoriInk(scheme), scheme == ColorScheme::dark ? 0.12 : 0.07));
        p.drawEllipse(start);
        icons::paint(p, start.adjusted(8, 8, -8, -8), QStringLiteral("play.fill"), kavoriInk(scheme));
        right = start.left() - gap;
    }
    if (task.estimatedMinutes) {
        const QFont font = KavoriFont::ui(12, QFont::Normal);
        const QString text = QCoreApplication::translate("Today", "%1m").arg(*task.estimatedMinutes);
        const qreal w = std::ceil(fixedDigitsWidth(font, text));
        p.setFont(font);
        p.setPen(kavoriInkSoft(scheme));
        drawFixedDigits(p, QRectF(right - w, row.top(), w, row.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        right -= w + gap;
    }
    if (task.project != u"Inbox" && !task.project.isEmpty()) {
        const QFont font = KavoriFont::ui(11.5, QFont::Medium);
        const QFontMetricsF fm(font);
        const QString text = fm.elidedText(task.project, Qt::ElideRight, 140);
        const QSizeF size(std::ceil(fm.horizontalAdvance(text)) + 2 * chipPadH, std::ceil(fm.height()) + 2 * chipPadV);
        const QRectF chip(right - size.width(), midY - size.height() / 2, size.width(), size.height());
        p.fillPath(painting::capsule(chip), kavoriContainerHigh(scheme));
        p.setFont(font);
        p.setPen(kavoriInkSoft(scheme));
        p.drawText(chip, Qt::AlignCenter | Qt::TextSingleLine, text);
        right = chip.left() - gap;
    }

    const qreal titleX = row.left() + TodayTaskList::dividerInset;
    const QFont font = titleFont(task.completed);
    p.setFont(font);
    p.setPen(task.completed ? kavoriInkSoft(scheme) : kavoriInk(scheme));
    const qreal titleWidth = std::max<qreal>(20, right - titleX - 4);
    const QString title = QFontMetricsF(font).elidedText(task.title, Qt::ElideRight, titleWidth);
    p.drawText(QRectF(titleX, row.top(), titleWidth, row.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        title);

    // A hairline under every row but the last.
    if (index.row() + 1 < m_list->taskModel()->rowCount()) {
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(titleX, row.bottom(), row.right() + 1 - titleX, 1), kavoriOutline(scheme));
    }
    p.restore();
}

} // namespace kavori
