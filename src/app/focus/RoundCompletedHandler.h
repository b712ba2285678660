#pragma once

#include <QString>

namespace kavori {

class AlertSounds;
class AmbientAudioEngine;
class Workspace;
class DesktopNotifier;

// Installs the workspace's round-completed callback: stop the ambient noise, then — unless the
// user silences alerts during focus — play the stored tone and post a notification titled
// "Kavori" with the round's line as its body. The workspace is held weakly; the engine, sounds
// and notifier must outlive it.
void installRoundCompletedHandler(
    Workspace& workspace, AmbientAudioEngine& ambient, AlertSounds& sounds, DesktopNotifier& notifier);

} // namespace kavori
