#pragma once
// Where pages get a video player: the multimedia plugin's (loaded on the first video), or the
// factory a test installed. Null when this machine cannot play media. MemoryVideoPlayer is the
// double tests install, so no test needs a media back end. GUI thread.

#include "MultimediaService.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace platform {

class VideoPlayback
{
public:
    using Factory = std::function<std::unique_ptr<VideoPlayer>(QWidget *surface)>;

    static std::unique_ptr<VideoPlayer> open(QWidget *surface);
    // Tests: an empty factory returns to the plugin.
    static void setFactory(Factory factory);
    // Installs a factory making MemoryVideoPlayer objects.
    static void useMemoryPlayers();
};

// Test double: plays nothing and keeps the state a player would have. The test moves it on with
// playToEnd() and failWith(); every player alive is listed by livePlayers(), oldest first.
class MemoryVideoPlayer : public VideoPlayer
{
public:
    explicit MemoryVideoPlayer(QWidget *surface);
    ~MemoryVideoPlayer() override;

    void setSource(const QUrl &url) override { m_source = url; m_atEnd = false; m_position = 0; }
    QUrl source() const override { return m_source; }
    void play() override;
    void pause() override;
    void stop() override;
    State state() const override { return m_state; }
    qint64 position() const override { return m_position; }
    void setPosition(qint64 ms) override { m_position = qBound<qint64>(0, ms, m_duration); }
    qint64 duration() const override { return m_duration; }
    bool atEnd() const override { return m_atEnd; }

    // As the back end reports the end of the media.
    void playToEnd();
    void failWith(const QString &reason);

    QWidget *surface() const { return m_surface; }
    int playCount = 0;
    int pauseCount = 0;

    static QList<MemoryVideoPlayer *> livePlayers();

private:
    void setState(State state);

    QWidget *m_surface = nullptr;
    QUrl m_source;
    State m_state = State::Stopped;
    qint64 m_position = 0;
    qint64 m_duration = 15000;
    bool m_atEnd = false;
};

} // namespace platform
