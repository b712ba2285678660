#pragma once

#include "app/ui/KavoriAccent.h"

#include <QStyledItemDelegate>

namespace kavori {

// A notebook made from a document on the documents shelf, with the page last read and the cloud
// symbol; it has no menu.
class CloudDocumentCard : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CloudDocumentCard(KavoriAccent accent, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    KavoriAccent m_accent;
};

} // namespace kavori
