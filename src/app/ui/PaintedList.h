#pragma once

class QAbstractItemDelegate;
class QAbstractItemModel;
class QListView;
class QWidget;

namespace kavori {

// A list whose rows a delegate paints on the card below it: no frame, background or selection
// of its own, rows of one height scrolled by the pixel, and the pointer tracked so the delegate
// can light the row or button under it.
QListView* paintedList(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent);

} // namespace kavori
