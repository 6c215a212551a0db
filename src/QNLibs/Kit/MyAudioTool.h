#pragma once
// Plays music files and short sounds by name, keeping the players and sound handles for reuse.
// The media back end is a plugin loaded on the first call that needs it.
// Names are bundle resource names (looked up under ":/" and beside the executable, extension
// included); the *WithPath forms take file paths. Without a sound device every operation is a
// clean no-op that reports failure. GUI thread (the tables are not locked).

#include <QString>
#include <QtGlobal>

class QMediaPlayer;

class MyAudioTool
{
public:
    static bool playMusic(const QString &name);
    static void pauseMusic(const QString &name);
    static void stopMusic(const QString &name);
    static bool playMusicWithPath(const QString &path);
    static void pauseMusicWithPath(const QString &path);
    static void stopMusicWithPath(const QString &path);

    static void playSound(const QString &name);
    static void disposeSound(const QString &name);

    // Table read-back: the stored player (null when none; complete only for code that links
    // QtMultimedia) and sound handle (0 when none).
    static QMediaPlayer *musicPlayer(const QString &key);
    static quint32 soundID(const QString &name);
    // True when the media backend can decode at all (a machine without codecs cannot even
    // construct a player safely).
    static bool canDecodeMedia();
    // Where a bundle name is found; empty when it is not.
    static QString bundlePath(const QString &name);
};
