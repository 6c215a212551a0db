#include "VideoPlayback.h"

#include "HeavyModules.h"
#include "MediaSupport.h"

namespace platform {
namespace {

VideoPlayback::Factory &factory()
{
    static VideoPlayback::Factory installed;
    return installed;
}

QList<MemoryVideoPlayer *> &livePlayerList()
{
    static QList<MemoryVideoPlayer *> players;
    return players;
}

} // namespace

std::unique_ptr<VideoPlayer> VideoPlayback::open(QWidget *surface)
{
    if (factory())
        return factory()(surface);
    // Asked first: constructing a player without the back end's playback elements crashes it.
    if (!MediaSupport::playbackAvailable())
        return nullptr;
    MultimediaService *media = HeavyModules::multimedia();
    return media ? media->openVideo(surface) : nullptr;
}

void VideoPlayback::setFactory(Factory made) { factory() = std::move(made); }

void VideoPlayback::useMemoryPlayers()
{
    setFactory([](QWidget *surface) { return std::make_unique<MemoryVideoPlayer>(surface); });
}

MemoryVideoPlayer::MemoryVideoPlayer(QWidget *surface)
    : m_surface(surface)
{
    livePlayerList().append(this);
}

MemoryVideoPlayer::~MemoryVideoPlayer() { livePlayerList().removeAll(this); }

QList<MemoryVideoPlayer *> MemoryVideoPlayer::livePlayers() { return livePlayerList(); }

void MemoryVideoPlayer::play()
{
    ++playCount;
    m_atEnd = false;
    setState(State::Playing);
}

void MemoryVideoPlayer::pause()
{
    ++pauseCount;
    if (m_state == State::Playing)
        setState(State::Paused);
}

void MemoryVideoPlayer::stop()
{
    m_position = 0;
    setState(State::Stopped);
}

void MemoryVideoPlayer::playToEnd()
{
    m_position = m_duration;
    m_atEnd = true;
    setState(State::Stopped);
    if (finished)
        finished();
}

void MemoryVideoPlayer::failWith(const QString &reason)
{
    setState(State::Stopped);
    if (failed)
        failed(reason);
}

void MemoryVideoPlayer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    if (stateChanged)
        stateChanged(state);
}

} // namespace platform
