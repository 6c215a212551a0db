#include "MyAudioTool.h"

#include "MediaSupport.h"

#include "QNLog.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace {

struct Tables
{
    QHash<QString, QMediaPlayer *> musicPlayers;
    QHash<QString, quint32> soundIDs;
    QHash<quint32, QSoundEffect *> sounds;
    quint32 nextSoundID = 1;
};

Tables &tables()
{
    static Tables t;
    return t;
}

QObject *owner() { return QCoreApplication::instance(); }

bool play(const QString &key, const QString &path)
{
    if (key.isEmpty())
        return false;
    Tables &t = tables();
    QMediaPlayer *player = t.musicPlayers.value(key);
    if (!player) {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return false;
        // No output device or no decoder: report failure without touching the media backend,
        // which may not even construct a player then.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !MyAudioTool::canDecodeMedia())
            return false;
        player = new QMediaPlayer(owner());
        auto *output = new QAudioOutput(device, player);
        player->setAudioOutput(output);
        player->setSource(QUrl::fromLocalFile(path));
        if (player->error() != QMediaPlayer::NoError || player->mediaStatus() == QMediaPlayer::InvalidMedia) {
            delete player;
            return false;
        }
        t.musicPlayers.insert(key, player);
    }
    if (player->playbackState() == QMediaPlayer::PlayingState)
        return true;
    player->play();
    return player->playbackState() == QMediaPlayer::PlayingState && player->error() == QMediaPlayer::NoError;
}

void pause(const QString &key)
{
    if (QMediaPlayer *player = tables().musicPlayers.value(key))
        player->pause();
}

void stop(const QString &key)
{
    if (QMediaPlayer *player = tables().musicPlayers.take(key)) {
        player->stop();
        player->deleteLater();
    }
}

} // namespace

QString MyAudioTool::bundlePath(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return {};
    const QString resource = QStringLiteral(":/") + name;
    if (QFileInfo::exists(resource))
        return resource;
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    return QFileInfo::exists(beside) ? beside : QString();
}

bool MyAudioTool::playMusic(const QString &name)
{
    if (name.isEmpty())
        return false;
    return play(name, tables().musicPlayers.contains(name) ? QString() : bundlePath(name));
}

void MyAudioTool::pauseMusic(const QString &name) { pause(name); }

void MyAudioTool::stopMusic(const QString &name) { stop(name); }

bool MyAudioTool::playMusicWithPath(const QString &path) { return play(path, path); }

void MyAudioTool::pauseMusicWithPath(const QString &path) { pause(path); }

void MyAudioTool::stopMusicWithPath(const QString &path) { stop(path); }

void MyAudioTool::playSound(const QString &name)
{
    if (name.isEmpty())
        return;
    Tables &t = tables();
    quint32 id = t.soundIDs.value(name, 0);
    if (id == 0) {
        const QString path = bundlePath(name);
        if (path.isEmpty() || QMediaDevices::defaultAudioOutput().isNull())
            return;
        auto *effect = new QSoundEffect(owner());
        effect->setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                            : QUrl::fromLocalFile(path));
        const int status = effect->status() == QSoundEffect::Error ? -1 : 0;
        QNLog(QString::number(status));
        if (status != 0) {
            // Not stored: the next call tries again.
            delete effect;
            return;
        }
        id = t.nextSoundID++;
        t.soundIDs.insert(name, id);
        t.sounds.insert(id, effect);
    }
    if (QSoundEffect *effect = t.sounds.value(id))
        effect->play();
}

void MyAudioTool::disposeSound(const QString &name)
{
    Tables &t = tables();
    const quint32 id = t.soundIDs.value(name, 0);
    if (id == 0)
        return;
    t.soundIDs.remove(name);
    if (QSoundEffect *effect = t.sounds.take(id)) {
        effect->stop();
        effect->deleteLater();
    }
}

bool MyAudioTool::canDecodeMedia()
{
    return platform::MediaSupport::playbackAvailable();
}

QMediaPlayer *MyAudioTool::musicPlayer(const QString &key) { return tables().musicPlayers.value(key); }

quint32 MyAudioTool::soundID(const QString &name) { return tables().soundIDs.value(name, 0); }
