#pragma once
// Whether media files can be opened on this machine. Qt's media player on Linux runs on
// GStreamer and crashes while being constructed when GStreamer's playback elements are not
// installed, so code that opens audio or video asks here first. Thread-safe; the answer is
// read once per process.

namespace platform {

class MediaSupport
{
public:
    static bool playbackAvailable();
    // Test double: forces the answer (resetOverride() returns to the real one).
    static void overridePlaybackAvailable(bool available);
    static void resetOverride();
};

} // namespace platform
