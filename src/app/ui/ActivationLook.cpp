/*
 * Stateless checks that tell what window activation causes from other events, by event type and
 * palette or by focus reason.
 */
#include "ActivationLook.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace kavori::activationLook {

bool changesNothing(const QWidget* widget, const QEvent* event)
{
    const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    // Other event types give false, whatever the palette.
    return activation && widget->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

bool followsActivation(const QFocusEvent* event)
{
    return event->reason() == Qt::ActiveWindowFocusReason;
}

} // namespace kavori::activationLook
