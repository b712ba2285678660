/*
 * Paints a draft from the trailing edge inwards: the badge first, if there is one, then the title
 * and details in the width that remains. The draft is fetched from the model by row number rather
 * than through item roles, because the badge and details need more than the title. Which badge and
 * which details apply is decided by the taskImport rules; this code only lays them out and colours
 * them.
 */
#include "ImportPreviewDelegate.h"

#include "ImportPreviewModel.h"
#include "TaskImportRules.h"
#include "ToolPaint.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/Painting.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kavori {

// The model is held by reference and must outlive the delegate. The accent is a function, called
// whenever a badge is painted, so a changed accent shows at the next repaint.
ImportPreviewDelegate::ImportPreviewDelegate(
    const ImportPreviewModel& model, std::function<QColor()> accent, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
    , m_accent(std::move(accent))
{
}

void ImportPreviewDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ImportedTaskDraft* draft = m_model.draftAt(index.row());
    if (!draft)
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    // A 52-point row less 8 above and 9 below leaves 35, which the 19-point title line, a gap of 2
    // and the 14-point detail line fill exactly.
    const QRectF row = QRectF(option.rect).adjusted(6, 8, -6, -9);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);

    // The badge, from the trailing edge.
    qreal right = row.right();
    const taskImport::Badge badge = taskImport::badge(*draft);
    if (badge != taskImport::Badge::none) {
        const bool duplicate = badge == taskImport::Badge::duplicate;
        const QString text = duplicate ? QCoreApplication::translate("kavori::TaskImportSheet", "Duplicate")
                                       : QCoreApplication::translate("kavori::TaskImportSheet", "High");
        const QFont font = KavoriFont::ui(10.5, duplicate ? QFont::Medium : QFont::DemiBold);
        const QFontMetricsF metrics(font);
        // A label 41.3 wide becomes a pill of 42 + 16 = 58. With the right edge at 294 the pill
        // starts at 236 and the text has to end at 226, 10 short of it.
        const qreal w = std::ceil(metrics.horizontalAdvance(text)) + 16;
        const qreal h = std::ceil(metrics.height()) + 6;
        const QRectF pill(right - w, row.center().y() - h / 2, w, h);
        const QColor accent = m_accent();
        p->fillPath(painting::capsule(pill), duplicate ? kavoriContainerHigh(scheme) : withOpacity(accent, 0.12));
        p->setFont(font);
        p->setPen(duplicate ? kavoriInkSoft(scheme) : accent);
        p->drawText(pill, Qt::AlignCenter, text);
        right = pill.left() - 10;
    }

    // Without a badge the text runs to the row's inner edge. The width is held at 0 when the badge
    // takes up all the room.
    const QRectF text(row.left(), row.top(), std::max<qreal>(0, right - row.left()), row.height());
    p->setFont(KavoriFont::bodyMedium());
    p->setPen(draft->isDuplicate ? kavoriInkSoft(scheme) : kavoriInk(scheme));
    toolPaint::drawElided(*p, QRectF(text.left(), text.top(), text.width(), 19), draft->title);
    const QFont detailFont = KavoriFont::ui(11, QFont::Normal);
    const QFontMetricsF detailMetrics(detailFont);
    p->setFont(detailFont);
    p->setPen(kavoriInkSoft(scheme));
    qreal x = text.left();
    // With 100 points of room, parts of 60 and 50 give the first its full width; the second starts
    // at 68 and is elided to the remaining 32. The next start, 108, is past the edge, so further
    // parts are left out.
    for (const QString& part : taskImport::detailTexts(*draft)) {
        const qreal room = text.right() - x;
        if (room <= 0)
            break;
        const qreal w = std::min(room, std::ceil(detailMetrics.horizontalAdvance(part)));
        toolPaint::drawElided(*p, QRectF(x, text.top() + 21, w, 14), part);
        x += w + 8;
    }

    // The integer rectangle's bottom is its last pixel line, 51 for a 52-high row starting at 0,
    // so the hairline stays inside its own row.
    if (index.row() + 1 < m_model.rowCount())
        p->fillRect(QRectF(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), kavoriOutline(scheme));
    p->restore();
}

QSize ImportPreviewDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return { 300, rowHeight };
}

} // namespace kavori
