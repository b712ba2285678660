#include "NotebookCoverTile.h"

#include "NotebookCoverCache.h"
#include "ShelfCardModel.h"
#include "ShelfCardPainting.h"
#include "ShelfGridView.h"
#include "ShelfTexts.h"
#include "TileHoverMotion.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"
#include "app/ui/PlainText.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QThread>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

// The keys of the lift pictures put in the pixmap cache (main thread only), so that they can go
// with the shelf: at 2x a tile's body alone is some 3 MB.
QSet<QString>& liftPictureKeys()
{
    static QSet<QString> keys;
    return keys;
}

void keepLiftPicture(const QString& key, const QPixmap& picture)
{
    QPixmapCache::insert(key, picture);
    liftPictureKeys().insert(key);
}

// The cover keeps the tile's aspect inside the frame; the sheets peek out 3 and 6 points below
// it and on the side away from the spine (the left, right to left).
QRectF coverIn(const QRectF& frame, Qt::LayoutDirection direction)
{
    QSizeF size(frame.width() - 6, (frame.width() - 6) / NotebookCoverTile::aspect);
    if (size.height() > frame.height() - 6)
        size = QSizeF((frame.height() - 6) * NotebookCoverTile::aspect, frame.height() - 6);
    if (direction == Qt::RightToLeft)
        return QRectF(QPointF(frame.right() - size.width(), frame.top()), size);
    return QRectF(frame.topLeft(), size);
}

// The shadow deepens with the lift: opacity 0.05 → 0.12, blur 4 → 10, drop 2 → 5 points; rings
// from half the blur inside the outline to half outside fade it out at the edge. The rings are
// drawn once per step of the lift on a small square and laid round the tile in eight pieces (the
// middle lies under the tile): filling them over the whole tile on every frame of a lift would
// cost several milliseconds.
void paintShadow(QPainter& painter, const QRectF& cover, qreal lift)
{
    constexpr qreal radius = 10;
    constexpr int steps = 12;
    const qreal t = std::round(std::clamp<qreal>(lift, 0, 1.2) * steps) / steps;
    const qreal opacity = 0.05 + 0.07 * t;
    const qreal blur = 4 + 6 * t;
    const qreal drop = 2 + 3 * t;
    const int corner = int(std::ceil(radius + blur));
    const int side = 2 * corner + 1;
    const qreal density = painter.device() ? painter.device()->devicePixelRatioF() * 2 : 2;
    const QString key = QStringLiteral("tile-shadow|%1|%2").arg(t).arg(density);
    // The pixmap cache belongs to the main thread; tiles drawn ahead on another draw the patch
    // afresh, the same pixels.
    const bool mainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    QPixmap patch;
    QImage image;
    if (!mainThread || !QPixmapCache::find(key, &patch)) {
        image = QImage(QSize(side, side) * density, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(density, density);
        const QRectF shape(blur / 2, blur / 2, side - blur, side - blur);
        const int rings = std::max(3, int(std::ceil(blur)));
        const QColor ring = QColor::fromRgbF(0, 0, 0, float(opacity / rings));
        for (int i = 0; i < rings; ++i) {
            const qreal spread = blur * ((i + 0.5) / rings - 0.5);
            p.fillPath(painting::roundedRect(
                           shape.adjusted(-spread, -spread, spread, spread), std::max<qreal>(2, radius + spread)),
                ring);
        }
        p.end();
        if (mainThread) {
            patch = QPixmap::fromImage(image);
            keepLiftPicture(key, patch);
        }
    }
    const qreal sheetsLeft = painter.layoutDirection() == Qt::RightToLeft ? -6 : 0;
    const QRectF outer = QRectF(cover.topLeft(), cover.size() + QSizeF(6, 6))
                             .translated(sheetsLeft, drop)
                             .adjusted(-blur / 2, -blur / 2, blur / 2, blur / 2);
    const qreal c = corner;
    const qreal middleW = outer.width() - 2 * c;
    const qreal middleH = outer.height() - 2 * c;
    if (middleW < 0 || middleH < 0)
        return;
    const auto piece = [&](QRectF target, QRectF source) {
        const QRectF from(
            source.x() * density, source.y() * density, source.width() * density, source.height() * density);
        if (mainThread)
            painter.drawPixmap(target, patch, from);
        else
            painter.drawImage(target, image, from);
    };
    const qreal l = outer.left(), tp = outer.top(), r = outer.right() - c, b = outer.bottom() - c;
    piece(QRectF(l, tp, c, c), QRectF(0, 0, c, c));
    piece(QRectF(r, tp, c, c), QRectF(c + 1, 0, c, c));
    piece(QRectF(l, b, c, c), QRectF(0, c + 1, c, c));
    piece(QRectF(r, b, c, c), QRectF(c + 1, c + 1, c, c));
    piece(QRectF(l + c, tp, middleW, c), QRectF(c, 0, 1, c));
    piece(QRectF(l + c, b, middleW, c), QRectF(c, c + 1, 1, c));
    piece(QRectF(l, tp + c, c, middleH), QRectF(0, c, c, 1));
    piece(QRectF(r, tp + c, c, middleH), QRectF(c + 1, c, c, 1));
}

// The sheets, the cover and its text.
void paintBody(QPainter& painter, const QRectF& cover, const ShelfCard& card, bool focused, ColorScheme scheme)
{
    // Right to left the book opens the other way: sheets, sheen and spine mirrored, the text not.
    const bool rightToLeft = painter.layoutDirection() == Qt::RightToLeft;
    painter.save();
    if (rightToLeft) {
        painter.translate(2 * cover.center().x(), 0);
        painter.scale(-1, 1);
    }
    for (const qreal offset : { 6.0, 3.0 }) {
        const QPainterPath sheet = painting::roundedRect(cover.translated(offset, offset), 8);
        painter.fillPath(sheet, kavoriSurface(scheme));
        painter.setPen(QPen(kavoriOutline(scheme), 0.5));
        painter.drawPath(sheet);
    }

    const QPainterPath shape = painting::roundedRect(cover, 10);
    painter.fillPath(shape, notebookCover(card.cover));
    QLinearGradient sheen(cover.topLeft(), cover.center());
    sheen.setColorAt(0, QColor(255, 255, 255, 26));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(shape, sheen);

    painter.save();
    painter.setClipPath(shape);
    QLinearGradient spine(cover.left(), 0, cover.left() + 14, 0);
    spine.setColorAt(0, QColor(0, 0, 0, 56));
    spine.setColorAt(1, QColor(0, 0, 0, 15));
    painter.fillRect(QRectF(cover.left(), cover.top(), 14, cover.height()), spine);
    painter.fillRect(QRectF(cover.left() + 14, cover.top(), 1, cover.height()), QColor(255, 255, 255, 31));
    painter.restore();
    painter.restore();

    // Text column, clear of the spine.
    const QColor ink = shelfTexts::coverTextColor(card.cover);
    QRectF text = rightToLeft ? cover.adjusted(14, 18, -24, -14) : cover.adjusted(24, 18, -14, -14);
    if (card.coverLabel) {
        QFont label = KavoriFont::ui(10, QFont::DemiBold);
        label.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        QColor c = ink;
        c.setAlphaF(0.78f);
        const qreal used = shelfCardPainting::paintText(painter, text, *card.coverLabel, label, c, 1);
        text.setTop(text.top() + used + 6);
    }
    shelfCardPainting::paintText(painter, text, card.title, KavoriFont::ui(17, QFont::DemiBold), ink, 3);
    QColor countColor = ink;
    countColor.setAlphaF(0.82f);
    const QFont countFont = KavoriFont::ui(12, QFont::Normal);
    const qreal countHeight = QFontMetricsF(countFont).lineSpacing();
    shelfCardPainting::paintText(painter, QRectF(text.left(), text.bottom() - countHeight, text.width(), countHeight),
        card.footer, countFont, countColor, 1);

    painter.setPen(QPen(focused ? kavoriInk(scheme) : QColor(0, 0, 0, 31), focused ? 2 : 1));
    painter.drawPath(shape);
}

} // namespace

void NotebookCoverTile::paintTile(
    QPainter& painter, const QRectF& frame, const ShelfCard& card, qreal lift, bool focused, ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cover = coverIn(frame, painter.layoutDirection());
    paintShadow(painter, cover, lift);
    paintBody(painter, cover, card, focused, scheme);
    painter.restore();
}

QMenu* NotebookCoverTile::buildMenu(
    const ShelfCard& card, const std::vector<FolderNode>& folders, MenuActions actions, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    if (!folders.empty() || card.folderID) {
        QMenu* move = menu->addMenu(tr("Move to folder"));
        if (card.folderID) {
            QAction* none = move->addAction(tr("No folder"));
            connect(none, &QAction::triggered, menu, [f = actions.onMoveToFolder] {
                if (f)
                    f(std::nullopt);
            });
            move->addSeparator();
        }
        for (const FolderNode& node : folders) {
            QAction* entry = move->addAction(folderTree::menuEntryText(node));
            if (card.folderID == node.folder.id) {
                entry->setCheckable(true);
                entry->setChecked(true);
            }
            connect(entry, &QAction::triggered, menu, [f = actions.onMoveToFolder, id = node.folder.id] {
                if (f)
                    f(id);
            });
        }
    }
    QAction* exportPDF = menu->addAction(tr("Export PDF…"));
    connect(exportPDF, &QAction::triggered, menu, [f = actions.onExportPDF] {
        if (f)
            f();
    });
    QAction* trash = menu->addAction(tr("Move to Trash"));
    trash->setIcon(icons::icon(QStringLiteral("trash"), QColor(200, 60, 50)));
    connect(trash, &QAction::triggered, menu, [f = actions.onTrash] {
        if (f)
            f();
    });
    return menu;
}

QTransform NotebookCoverTile::liftTransform(const QRectF& rect, qreal lift, Qt::LayoutDirection direction)
{
    if (lift == 0)
        return {};
    // Grows about its centre, then turns about the vertical axis through the middle of the spine's
    // edge, seen from the tile's larger side ÷ 0.6: x shrinks by the cosine, and points on the far
    // side come nearer (w below 1) as the far edge lifts.
    const QPointF centre = rect.center();
    const qreal grow = 1 + (liftScale - 1) * lift;
    const QTransform growth = QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(grow, grow)
        * QTransform::fromTranslate(centre.x(), centre.y());
    const bool rightToLeft = direction == Qt::RightToLeft;
    const QPointF anchor(rightToLeft ? rect.right() : rect.left(), rect.center().y());
    const qreal angle = qDegreesToRadians((rightToLeft ? turn : -turn) * lift);
    const qreal distance = std::max(rect.width(), rect.height()) / 0.6;
    const QTransform perspective(std::cos(angle), 0, -std::sin(angle) / distance, 0, 1, 0, 0, 0, 1);
    return growth * QTransform::fromTranslate(-anchor.x(), -anchor.y()) * perspective
        * QTransform::fromTranslate(anchor.x(), anchor.y());
}

void NotebookCoverTile::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const ShelfCardModel*>(index.model());
    if (!model)
        return;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;
    const qreal lift = m_lift ? m_lift->lift(index) : (hovered ? 1.0 : 0.0);
    // A tile off its rest is drawn above the shelf, not cut at the grid's edges.
    if (lift > 0 && m_lift && m_lift->isDrawnAbove())
        return;
    paintItem(*painter, option.rect, sizeHint(option, index), model->card(index.row()), lift, focused);
}

void NotebookCoverTile::paintItem(
    QPainter& painter, const QRect& cellRect, QSize itemSize, const ShelfCard& card, qreal lift, bool focused)
{
    const QSize cell = itemSize.boundedTo(cellRect.size());
    const QSize item(cell.width(), cell.height() - liftRoom);
    const QPoint topLeft = cellRect.topLeft() + QPoint(0, liftRoom);
    const bool still = Appearance::shared().reduceMotion();
    const ColorScheme scheme = Appearance::shared().scheme();
    if (lift == 0 || lift == 1) {
        // At rest, which is nearly every tile, or lifted (grown and turned, or still): one blit of
        // the kept tile, with room round it for its shadow. The tile under the pointer is drawn
        // again whenever the shelf is, as when a screen comes back over it.
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QImage tile = NotebookCoverCache::shared().image(keptTile(cellRect, itemSize, card, lift, focused, dpr));
        painter.drawImage(
            QPointF(topLeft - QPoint(liftMargin, liftMargin)) + QPointF(tile.offset()) / tile.devicePixelRatio(), tile);
        return;
    }
    // The tile rising under the pointer (and one settling back) is drawn through its growth and
    // turn.
    paintLifted(painter, QRectF(topLeft, QSizeF(item)), card, lift, focused, scheme, !still);
}

NotebookCoverCache::Tile NotebookCoverTile::keptTile(
    const QRect& cellRect, QSize itemSize, const ShelfCard& card, qreal lift, bool focused, qreal dpr)
{
    const QSize cell = itemSize.boundedTo(cellRect.size());
    const bool still = Appearance::shared().reduceMotion();
    return { card, QSize(cell.width(), cell.height() - liftRoom), dpr, Appearance::shared().scheme(), focused, lift,
        lift == 1 && !still, QGuiApplication::layoutDirection() };
}

void NotebookCoverTile::paintLifted(QPainter& painter, const QRectF& rect, const ShelfCard& card, qreal lift,
    bool focused, ColorScheme scheme, bool turned)
{
    // Its shadow as it deepens, its body as one picture from the cache, drawn at twice the
    // screen's density so it stays sharp when grown. Text and outlines turned in perspective
    // would cost many times more on every frame.
    const QSize item = rect.size().toSize();
    const qreal density = (painter.device() ? painter.device()->devicePixelRatioF() : 1.0) * 2;
    const Qt::LayoutDirection direction = painter.layoutDirection();
    const QString key = QStringLiteral("tile-body|%1|%2|%3|%4|%5|%6|%7x%8@%9|%10")
                            .arg(card.title, card.cover, card.coverLabel.value_or(QString()), card.footer)
                            .arg(int(scheme))
                            .arg(focused)
                            .arg(item.width())
                            .arg(item.height())
                            .arg(density)
                            .arg(int(direction));
    QPixmap body;
    if (!QPixmapCache::find(key, &body)) {
        body = QPixmap(item * density);
        body.setDevicePixelRatio(density);
        body.fill(Qt::transparent);
        QPainter p(&body);
        p.setLayoutDirection(direction);
        p.setRenderHint(QPainter::Antialiasing);
        paintBody(p, coverIn(QRectF(QPointF(0, 0), QSizeF(item)), direction), card, focused, scheme);
        p.end();
        keepLiftPicture(key, body);
    }
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (turned)
        painter.setTransform(liftTransform(rect, lift, direction), true);
    paintShadow(painter, coverIn(rect, direction), lift);
    painter.drawPixmap(rect.topLeft(), body);
    painter.restore();
}

qint64 NotebookCoverTile::liftPictureBytes()
{
    qint64 bytes = 0;
    QPixmap picture;
    for (const QString& key : std::as_const(liftPictureKeys())) {
        if (QPixmapCache::find(key, &picture))
            bytes += qint64(picture.width()) * picture.height() * picture.depth() / 8;
    }
    return bytes;
}

void NotebookCoverTile::forgetLiftPictures()
{
    for (const QString& key : std::as_const(liftPictureKeys()))
        QPixmapCache::remove(key);
    liftPictureKeys().clear();
}

QSize NotebookCoverTile::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The grid's cell minus its gaps; the grid tells us through its grid size.
    if (const auto* grid = qobject_cast<const ShelfGridView*>(option.widget))
        return grid->itemSize();
    return { 180, int(180 / aspect) };
}

} // namespace kavori
