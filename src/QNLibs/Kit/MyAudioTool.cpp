#include "MyAudioTool.h"

#include "HeavyModules.h"
#include "MediaSupport.h"
#include "MultimediaService.h"

#include "QNLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <memory>
#include <unordered_map>

namespace {

struct Tables
{
    std::unordered_map<QString, std::unique_ptr<platform::MusicPlayer>> musicPlayers;
    QHash<QString, quint32> soundIDs;
    std::unordered_map<quint32, std::unique_ptr<platform::SoundEffect>> sounds;
    quint32 nextSoundID = 1;
};

Tables &tables()
{
    static Tables t;
    return t;
}

platform::MusicPlayer *musicPlayerOf(const QString &key)
{
    const auto &players = tables().musicPlayers;
    const auto it = players.find(key);
    return it == players.end() ? nullptr : it->second.get();
}

bool play(const QString &key, const QString &path)
{
    if (key.isEmpty())
        return false;
    platform::MusicPlayer *player = musicPlayerOf(key);
    if (!player) {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return false;
        // No decoder: report failure without touching the media back end, which may not even
        // construct a player then.
        if (!MyAudioTool::canDecodeMedia())
            return false;
        platform::MultimediaService *media = platform::HeavyModules::multimedia();
        std::unique_ptr<platform::MusicPlayer> opened = media ? media->openMusic(path) : nullptr;
        if (!opened)
            return false;
        player = opened.get();
        tables().musicPlayers.emplace(key, std::move(opened));
    }
    if (player->isPlaying())
        return true;
    return player->play();
}

void pause(const QString &key)
{
    if (platform::MusicPlayer *player = musicPlayerOf(key))
        player->pause();
}

void stop(const QString &key)
{
    auto &players = tables().musicPlayers;
    const auto it = players.find(key);
    if (it == players.end())
        return;
    std::unique_ptr<platform::MusicPlayer> player = std::move(it->second);
    players.erase(it);
    player->stop();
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
        if (path.isEmpty())
            return;
        platform::MultimediaService *media = platform::HeavyModules::multimedia();
        std::unique_ptr<platform::SoundEffect> effect =
            media ? media->openSound(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                                       : QUrl::fromLocalFile(path))
                  : nullptr;
        const int status = effect ? 0 : -1;
        QNLog(QString::number(status));
        // Not stored when it failed: the next call tries again.
        if (!effect)
            return;
        id = t.nextSoundID++;
        t.soundIDs.insert(name, id);
        t.sounds.emplace(id, std::move(effect));
    }
    const auto it = t.sounds.find(id);
    if (it != t.sounds.end())
        it->second->play();
}

void MyAudioTool::disposeSound(const QString &name)
{
    Tables &t = tables();
    const quint32 id = t.soundIDs.value(name, 0);
    if (id == 0)
        return;
    t.soundIDs.remove(name);
    const auto it = t.sounds.find(id);
    if (it != t.sounds.end()) {
        it->second->stop();
        t.sounds.erase(it);
    }
}

bool MyAudioTool::canDecodeMedia()
{
    return platform::MediaSupport::playbackAvailable();
}

QMediaPlayer *MyAudioTool::musicPlayer(const QString &key)
{
    platform::MusicPlayer *player = musicPlayerOf(key);
    return player ? player->player() : nullptr;
}

quint32 MyAudioTool::soundID(const QString &name) { return tables().soundIDs.value(name, 0); }
