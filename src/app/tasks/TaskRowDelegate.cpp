#include "TaskRowDelegate.h"

#include "TaskListModel.h"
#include "ui/Appearance.h"
#include "ui/KavoriFont.h"
#include "ui/KavoriIcons.h"
#include "ui/Painting.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kavori {

namespace {

constexpr qreal padH = 10;
constexpr qreal spacing = 12;
constexpr qreal checkSide = 19;
constexpr qreal startSide = 26;
constexpr qreal dividerInset = 41;

QFont titleFont(bool done)
{
    QFont f = KavoriFont::ui(14.5, QFont::Normal);
    f.setStrikeOut(done);
    return f;
}

} // namespace

TaskRowDelegate::TaskRowDelegate(const TaskListModel& model, std::function<QColor()> accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_accent(std::move(accent))
{
}

QRectF TaskRowDelegate::checkRect(const QRect& row)
{
    return QRectF(row.left() + padH, row.center().y() + 0.5 - checkSide / 2, checkSide, checkSide);
}

QRectF TaskRowDelegate::startRect(const QRect& row)
{
    return QRectF(row.right() + 1 - padH - startSide, row.center().y() + 0.5 - startSide / 2, startSide, startSide);
}

QSize TaskRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { option.rect.width(), rowHeight };
}

void TaskRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TaskListModel::Row* task = m_model.rowAt(index.row());
    if (!task)
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = m_accent();
    const QRect row = option.rect.adjusted(0, 0, 0, -1);
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool selected = m_model.selectedID() == task->id;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    painting::paintRowHighlight(*p, row, 8, selected, hovered ? 1 : 0, scheme);

    // Check circle.
    const QRectF check = checkRect(row).adjusted(0.75, 0.75, -0.75, -0.75);
    if (task->completed) {
        p->setPen(Qt::NoPen);
        p->setBrush(accent);
        p->drawEllipse(check);
        icons::paint(*p, check.adjusted(4.5, 4.5, -4.5, -4.5), QStringLiteral("checkmark"), onAccent(scheme));
    } else {
        p->setPen(QPen(kavoriInkSoft(scheme), 1.5));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(check);
    }

    // Trailing group from the right: start button (while hovered), estimate, subject chip.
    qreal right = row.right() + 1 - padH;
    if (hovered && !task->completed) {
        const QRectF start = startRect(row);
        p->setPen(Qt::NoPen);
        p->setBrush(withOpacity(kavoriInk(scheme), 0.08));
        p->drawEllipse(start);
        icons::paint(*p, start.adjusted(8, 8, -8, -8), QStringLiteral("play.fill"), kavoriInk(scheme));
        right = start.left() - 8;
    }
    if (task->estimatedMinutes) {
        const QFont f = KavoriFont::ui(12, QFont::Normal);
        const QString text = QStringLiteral("%1m").arg(*task->estimatedMinutes);
        const qreal w = std::ceil(fixedDigitsWidth(f, text));
        p->setFont(f);
        p->setPen(kavoriInkSoft(scheme));
        drawFixedDigits(*p, QRectF(right - w, row.top(), w, row.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        right -= w + 8;
    }
    if (task->project != u"Inbox" && !task->project.isEmpty()) {
        const QFont f = KavoriFont::ui(11.5, QFont::Medium);
        const QFontMetricsF fm(f);
        const QString chip = fm.elidedText(task->project, Qt::ElideRight, 140);
        const qreal w = std::ceil(fm.horizontalAdvance(chip)) + 16;
        const qreal h = std::ceil(fm.height()) + 4;
        const QRectF r(right - w, row.center().y() + 0.5 - h / 2, w, h);
        p->fillPath(painting::capsule(r), kavoriContainerHigh(scheme));
        p->setFont(f);
        p->setPen(kavoriInkSoft(scheme));
        p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, chip);
        right = r.left() - 8;
    }

    // Title, one line, elided; data text drawn as it is.
    const qreal titleX = row.left() + padH + checkSide + spacing;
    const QFont font = titleFont(task->completed);
    const QRectF titleRect(titleX, row.top(), std::max<qreal>(20, right - titleX - 4), row.height());
    p->setFont(font);
    p->setPen(task->completed ? kavoriInkSoft(scheme) : kavoriInk(scheme));
    p->drawText(titleRect, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetricsF(font).elidedText(task->title, Qt::ElideRight, titleRect.width()));

    if (index.row() < m_model.rowCount() - 1)
        p->fillRect(QRectF(option.rect.left() + dividerInset, option.rect.bottom(), option.rect.width() - dividerInset, 1),
            kavoriOutline(scheme));
    p->restore();
}

bool TaskRowDelegate::editorEvent(
    QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const TaskListModel::Row* task = m_model.rowAt(index.row());
    if (!task || mouse->button() != Qt::LeftButton)
        return false;
    const QRect row = option.rect.adjusted(0, 0, 0, -1);
    const QPointF at = mouse->position();
    const QUuid id = task->id;
    if (checkRect(row).adjusted(-4, -4, 4, 4).contains(at))
        Q_EMIT toggleRequested(id);
    else if (!task->completed && startRect(row).contains(at))
        Q_EMIT startRequested(id);
    else
        Q_EMIT selectRequested(id);
    return true;
}

} // namespace kavori
