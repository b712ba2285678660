#include "SoundPlayer.h"

#include "AlertToneSound.h"

#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace kavori {

SoundPlayer& SoundPlayer::shared()
{
    static SoundPlayer player;
    return player;
}

std::optional<QUrl> SoundPlayer::resolveSoundURL(const QString& name)
{
    const std::optional<QString> resource = alertTone::soundResource(name);
    if (!resource || !QFile::exists(*resource))
        return std::nullopt;
    return QUrl(QStringLiteral("qrc") + *resource);
}

void SoundPlayer::playAlert(const QString& name)
{
    const std::optional<QUrl> url = resolveSoundURL(name);
    if (!url)
        return;
    auto* effect = new QSoundEffect;
    effect->setSource(*url);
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

QSoundEffect* SoundPlayer::player() const
{
    return m_player;
}

void SoundPlayer::settle()
{
    QSoundEffect* effect = m_player;
    if (effect && effect->status() == QSoundEffect::Loading) {
        // Loads go one after another on that thread: when the latest is done, so are the others.
        QEventLoop loop;
        QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [effect, &loop] {
            if (effect->status() != QSoundEffect::Loading)
                loop.quit();
        });
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    delete effect;
}

} // namespace kavori
