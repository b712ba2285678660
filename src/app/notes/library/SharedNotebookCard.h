#pragma once

#include "app/ui/KavoriAccent.h"

#include <QStyledItemDelegate>

namespace kavori {

// A notebook another account shared, with a miniature cover, the "Shared" badge and the
// owner's name; it has no menu.
class SharedNotebookCard : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SharedNotebookCard(KavoriAccent accent, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    KavoriAccent m_accent;
};

} // namespace kavori
