/*
 * Wires the end of a round to the ambient engine, the tones and the notifier through one callback
 * stored on the workspace.
 */
#include "RoundCompletedHandler.h"

#include "AmbientAudioEngine.h"
#include "RoundAlerts.h"
#include "app/platform/DesktopNotifier.h"
#include "core/workspace/Workspace.h"

#include <QPointer>

namespace kavori {

void installRoundCompletedHandler(
    Workspace& workspace, AmbientAudioEngine& ambient, AlertSounds& sounds, DesktopNotifier& notifier)
{
    QPointer<Workspace> weak(&workspace);
    workspace.onRoundCompleted = [weak, &ambient, &sounds, &notifier](const QString& line) {
        ambient.stop();
        // The ambient sound has stopped by now whatever the setting; if the workspace is gone, the
        // alert still goes out.
        if (weak && weak->data().dndDuringFocus.value_or(false))
            return;
        const QString tone = weak ? weak->data().alertSound : QStringLiteral("kavori_chime");
        sounds.playAlert(tone);
        notifier.show({}, QStringLiteral("Kavori"), line);
    };
}

} // namespace kavori
