#pragma once
// Camera, codes in pictures, sound, video playback and media files as the app sees them. QtMultimedia loads a media back end
// (GStreamer, which scans its plugins in a child process) as soon as it is asked anything, so
// it lives in a plugin (qn_multimedia_plugin) that HeavyModules loads on the first such call;
// nothing else in the app or its module libraries links it. QtMultimedia classes appear here
// only as incomplete types. GUI thread unless a function says otherwise.


#include <QList>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <utility>

class QImage;
class QMediaPlayer;
class QObject;
class QWidget;

namespace platform {

// A running video input handing its pictures to a callback.
class CameraFeed
{
public:
    virtual ~CameraFeed() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    // The lens's zoom range and factor; a camera that cannot zoom keeps 1.
    virtual double minimumZoom() const { return 1; }
    virtual double maximumZoom() const { return 1; }
    virtual double zoom() const { return 1; }
    virtual void setZoom(double /*factor*/) {}
    // The torch (a lamp lit while filming); a camera without one ignores the switch.
    virtual bool hasTorch() const { return false; }
    virtual bool isTorchOn() const { return false; }
    virtual void setTorchOn(bool /*on*/) {}
    // Continuous focus on the middle of the picture, where the camera offers it.
    virtual void focusContinuously() {}
};

// One code found in a picture: its text, its kind and its corners in the picture's pixels,
// starting at the bottom-left corner of the code as it is read and going clockwise (so the
// second and third corners are the top edge, left to right).
struct DetectedCode
{
    enum Kind : int {
        QR = 1 << 0,
        EAN13 = 1 << 1,
        EAN8 = 1 << 2,
        Code128 = 1 << 3,
        Aztec = 1 << 4,
        Code39 = 1 << 5,
        Code93 = 1 << 6,
        ITF14 = 1 << 7,
        UPCE = 1 << 8,
        DataMatrix = 1 << 9,
        PDF417 = 1 << 10,
        Interleaved2of5 = 1 << 11,
    };
    QString text;
    int kind = 0;
    QList<QPointF> corners;
};

// A music player for one file, on the default audio output.
class MusicPlayer
{
public:
    virtual ~MusicPlayer() = default;
    // True when the player is playing afterwards, without an error.
    virtual bool play() = 0;
    virtual bool isPlaying() const = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual QMediaPlayer *player() const = 0;
};

// A short sound, loaded once and played as often as asked.
class SoundEffect
{
public:
    virtual ~SoundEffect() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// A video player that paints into a surface widget the caller owns (filling it, keeping its
// aspect ratio, touches passing through to the surface). GUI thread; the callbacks run there.
class VideoPlayer
{
public:
    enum class State { Stopped, Playing, Paused };

    virtual ~VideoPlayer() = default;
    virtual void setSource(const QUrl &url) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    bool isPlaying() const { return state() == State::Playing; }
    // Milliseconds.
    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 duration() const = 0;
    // Whether the video played to its end since it last started.
    virtual bool atEnd() const = 0;

    std::function<void(State state)> stateChanged;
    std::function<void()> finished;
    std::function<void(const QString &reason)> failed;
};

// The still-or-movie camera panel of the picture picker: a status line and, when a camera
// works, a shutter button; a picture or a finished recording comes back through the callbacks.
struct CameraCaptureRequest
{
    bool movies = false;
    double maximumDuration = 0; // seconds; 0: no limit
    std::function<void(const QImage &image)> captured;
    std::function<void(const QUrl &movie)> recorded;
};

class MultimediaService
{
public:
    virtual ~MultimediaService() = default;
    // Any thread.
    virtual bool hasVideoInput() = 0;
    virtual bool hasAudioOutput() = 0;
    // Any thread: whether a microphone (or other audio input) is present.
    virtual bool hasAudioInput() = 0;
    // Whether the back end can decode media files at all.
    virtual bool canDecodeMedia() = 0;

    // Null with `reason` set when no camera can run.
    virtual std::unique_ptr<CameraFeed> openCamera(std::function<void(const QImage &frame)> onFrame,
                                                   QString *reason) = 0;
    // Null when the file cannot be opened or there is no output.
    virtual std::unique_ptr<MusicPlayer> openMusic(const QString &path) = 0;
    // Null when the source cannot be loaded or there is no output.
    virtual std::unique_ptr<SoundEffect> openSound(const QUrl &source) = 0;
    // The length of a media file in seconds (0 when unknown), waiting at most `timeoutMs`.
    virtual double mediaDuration(const QString &path, int timeoutMs) = 0;
    // The length in ms of a video and, when asked, its middle frame; `done` runs once on the
    // GUI thread (after at most `timeoutMs`). With `blocking` the call returns only afterwards.
    virtual void probeVideo(const QUrl &url, bool wantFrame, int timeoutMs, bool blocking,
                            std::function<void(qint64 durationMs, const QImage &frame)> done) = 0;
    // The text of the first bar code or QR code in the picture; empty when it holds none. Any thread.
    virtual QString decodeCode(const QImage &image) = 0;
    // Every code of the kinds in `kinds` (DetectedCode::Kind flags; 0 reads none) the picture
    // holds, the most certain first. Any thread.
    virtual QList<DetectedCode> detectCodes(const QImage &image, int kinds) = 0;
    // A QR code picture of the text; null for text it cannot hold. Any thread.
    virtual QImage encodeQRCode(const QString &text, int size) = 0;
    // A player painting into `surface` (which must outlive it); null when there is no back end.
    virtual std::unique_ptr<VideoPlayer> openVideo(QWidget *surface) = 0;
    // Builds the picker's camera panel into `parent`'s layout slot; the widget returned belongs to `parent`.
    virtual QWidget *createCameraCapture(QWidget *parent, CameraCaptureRequest request) = 0;
};

} // namespace platform

#define QN_MULTIMEDIA_SERVICE_IID "qn.merchant.MultimediaService/4"
Q_DECLARE_INTERFACE(platform::MultimediaService, QN_MULTIMEDIA_SERVICE_IID)
