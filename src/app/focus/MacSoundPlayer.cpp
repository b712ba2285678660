/*
 * Turns a stored tone name into a bundled sound and plays it, giving up silently when the name or
 * file yields nothing.
 */
#include "MacSoundPlayer.h"

#include "KavoriAlertTone.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace kavori {

MacSoundPlayer& MacSoundPlayer::shared()
{
    static MacSoundPlayer player;
    return player;
}

std::optional<QUrl> MacSoundPlayer::resolveSoundURL(const QString& name)
{
    const std::optional<QString> resource = alertTone::soundResource(name);
    if (!resource || !QFile::exists(*resource))
        return std::nullopt;
    // The resource path starts with a colon, so ":/a.wav" becomes the URL "qrc:/a.wav".
    return QUrl(QStringLiteral("qrc") + *resource);
}

void MacSoundPlayer::playAlert(const QString& name)
{
    const std::optional<QUrl> url = resolveSoundURL(name);
    if (!url)
        return;
    auto* effect = new QSoundEffect;
    effect->setSource(*url);
    // Checked before the old effect is replaced, so a failed load leaves it playing.
    if (effect->status() == QSoundEffect::Error) {
        delete effect;
        return;
    }
    if (m_player)
        m_player->deleteLater();
    m_player = effect;
    // Loads asynchronously: play() starts as soon as the file is ready.
    effect->play();
}

} // namespace kavori
