#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace kavori::alertTone {

// The bundled sound of a stored tone name: only the nine audible tones have one; "none" and
// any other text give none, so a stored name never becomes part of a path.
std::optional<QString> soundResource(QStringView name);

} // namespace kavori::alertTone
