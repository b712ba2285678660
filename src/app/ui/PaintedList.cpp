#include "PaintedList.h"

#include <QAbstractItemDelegate>
#include <QListView>

namespace kavori {

QListView* paintedList(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setModel(model);
    if (delegate) {
        delegate->setParent(list);
        list->setItemDelegate(delegate);
    }
    list->setUniformItemSizes(true);
    list->setMouseTracking(true);
    list->viewport()->setAttribute(Qt::WA_Hover, true);
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; outline: none; }"));
    list->viewport()->setAutoFillBackground(false);
    return list;
}

} // namespace kavori
