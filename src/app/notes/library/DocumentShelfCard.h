#pragma once

#include "ShelfCard.h"

#include "ui/KavoriAccent.h"

#include <QStyledItemDelegate>

#include <functional>

class QMenu;

namespace kavori {

// A document of the local library on the documents shelf: the kind's symbol and badge, the
// title (two lines at most), and the size with the last page read. Its menu offers "Open" and
// "Remove from library".
class DocumentShelfCard : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DocumentShelfCard(KavoriAccent accent, QObject* parent = nullptr);

    // The card's height for a width: the common card frame, at least 132 points.
    static int cardHeight(int width);
    static QMenu* buildMenu(std::function<void()> onOpen, std::function<void()> onRemove, QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Paints any of the three card kinds: header symbol and badge, title, optional source line,
    // footer with an optional trailing symbol; shared cards draw a miniature cover instead.
    enum class Kind { local, cloud, shared };
    static void paintCard(QPainter& painter, const QRectF& rect, const ShelfCard& card, Kind kind, KavoriAccent accent,
        bool hovered, bool focused);
    // paintCard through the pixmap cache, for the delegates of the three card kinds.
    static void paintItem(QPainter& painter, const QStyleOptionViewItem& option, const QSize& size, const ShelfCard& card,
        Kind kind, KavoriAccent accent);

private:
    KavoriAccent m_accent;
};

} // namespace kavori
