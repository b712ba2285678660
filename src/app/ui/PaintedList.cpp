#include "PaintedList.h"

#include "ActivationLook.h"

#include <QAbstractItemDelegate>
#include <QFocusEvent>
#include <QListView>

namespace kavori {

namespace {

// The rows draw neither focus nor the window's activation: the list draws nothing again when
// the window gains or loses activation.
class PaintedListView final : public QListView {
public:
    using QListView::QListView;

protected:
    bool viewportEvent(QEvent* event) override
    {
        if (activationLook::changesNothing(this, event))
            return QAbstractScrollArea::viewportEvent(event);
        return QListView::viewportEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        // The view's own focus-in picks the first row as current when none is: kept for that.
        if (activationLook::followsActivation(event)
            && (currentIndex().isValid() || !model() || model()->rowCount() == 0))
            return;
        QListView::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        if (activationLook::followsActivation(event))
            return;
        QListView::focusOutEvent(event);
    }
};

} // namespace

QListView* paintedList(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent)
{
    auto* list = new PaintedListView(parent);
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
