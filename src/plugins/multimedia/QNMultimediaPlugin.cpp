/*
 * Provides cameras, music, sounds, video, media probing and bar codes on Qt Multimedia and ZXing.
 * The open calls return null when the device or decoder they check for is missing, and otherwise a
 * wrapper around a Qt object. Music and sound objects are parented to the application and reached
 * through guarded pointers, while a camera feed owns its camera. Later results, such as frames,
 * state changes and captured pictures, come back through callbacks. Waits for the media back end
 * run in local event loops with a time limit, and both bar code readers share one step that turns
 * the image grey.
 */
#include "QNMultimediaPlugin.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCamera>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QPointer>
#include <QPushButton>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <exception>

namespace {

// Gives back the source text itself when no translation is installed for that context.
QString text(const char *context, const char *source) { return QCoreApplication::translate(context, source); }

// Joins a camera to a sink through a capture session and passes each valid frame on as a QImage.
// Nothing flows until start() is called.
class Feed : public QObject, public platform::CameraFeed
{
public:
    Feed(QCamera *camera, std::function<void(const QImage &)> onFrame)
        : m_camera(camera), m_onFrame(std::move(onFrame))
    {
        // From here the feed owns the camera. As a child it is deleted by the QObject base, after
        // the session and sink members are gone.
        m_camera->setParent(this);
        m_session.setCamera(m_camera);
        m_session.setVideoSink(&m_sink);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            // The check for a callback comes before toImage(), so no frame is converted when
            // nobody listens.
            if (frame.isValid() && m_onFrame)
                m_onFrame(frame.toImage());
        });
    }
    ~Feed() override
    {
        // Cleared before stopping, so a frame that arrives during the teardown no longer reaches
        // the receiver.
        m_onFrame = nullptr;
        m_camera->stop();
    }
    void start() override { m_camera->start(); }
    void stop() override { m_camera->stop(); }
    // Zoom below 1 is not offered: a camera reporting 0.5 to 4 shows as 1 to 4. The maximum never
    // falls under the minimum, so the range is not inverted.
    double minimumZoom() const override { return std::max(1.0, double(m_camera->minimumZoomFactor())); }
    double maximumZoom() const override { return std::max(minimumZoom(), double(m_camera->maximumZoomFactor())); }
    double zoom() const override { return m_camera->zoomFactor(); }
    void setZoom(double factor) override { m_camera->setZoomFactor(float(factor)); }
    bool hasTorch() const override { return m_camera->isTorchModeSupported(QCamera::TorchOn); }
    bool isTorchOn() const override { return m_camera->torchMode() == QCamera::TorchOn; }
    void setTorchOn(bool on) override { m_camera->setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff); }
    void focusContinuously() override
    {
        // A camera without this mode keeps the focus mode it has.
        if (m_camera->isFocusModeSupported(QCamera::FocusModeAuto))
            m_camera->setFocusMode(QCamera::FocusModeAuto);
    }

private:
    QCamera *m_camera;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    std::function<void(const QImage &)> m_onFrame;
};

// Plays one file through a player that the application object also owns. Once that player is gone,
// play() returns false and the other calls do nothing.
class Music : public platform::MusicPlayer
{
public:
    explicit Music(QMediaPlayer *player) : m_player(player) {}
    ~Music() override
    {
        if (m_player) {
            m_player->stop();
            // Deletion waits for the event loop, so this object may be dropped from inside a slot
            // of the player's own signal.
            m_player->deleteLater();
        }
    }
    bool play() override
    {
        if (!m_player)
            return false;
        if (m_player->playbackState() != QMediaPlayer::PlayingState)
            m_player->play();
        // Tells the state right after the call. An error the back end reports later is not part of
        // this answer.
        return isPlaying() && m_player->error() == QMediaPlayer::NoError;
    }
    bool isPlaying() const override { return m_player && m_player->playbackState() == QMediaPlayer::PlayingState; }
    void pause() override
    {
        if (m_player)
            m_player->pause();
    }
    void stop() override
    {
        if (m_player)
            m_player->stop();
    }
    // Lends the player without giving up ownership; null once the application object has deleted
    // it.
    QMediaPlayer *player() const override { return m_player; }

private:
    // Owned by the application object, which may go first at exit.
    QPointer<QMediaPlayer> m_player;
};

// Follows the same ownership as Music: stopped and deleted later here, or already deleted with the
// application, after which play() and stop() do nothing.
class Sound : public platform::SoundEffect
{
public:
    explicit Sound(QSoundEffect *effect) : m_effect(effect) {}
    ~Sound() override
    {
        if (m_effect) {
            m_effect->stop();
            m_effect->deleteLater();
        }
    }
    void play() override
    {
        if (m_effect)
            m_effect->play();
    }
    void stop() override
    {
        if (m_effect)
            m_effect->stop();
    }

private:
    // Owned by the application object, which may go first at exit.
    QPointer<QSoundEffect> m_effect;
};

// A player drawing into a video widget that covers the caller's surface. The widget lets touches
// through, so the surface (a preview page) keeps its own tap and swipe handling.
class Video : public QObject, public platform::VideoPlayer
{
public:
    explicit Video(QWidget *surface)
        : m_surface(surface)
        , m_widget(new QVideoWidget(surface))
    {
        m_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_widget->setAspectRatioMode(Qt::KeepAspectRatio);
        m_widget->setGeometry(surface->rect());
        m_widget->show();
        // The video widget sits in no layout, so the filter watches the surface's resizes to keep
        // it covered.
        surface->installEventFilter(this);
        m_player.setVideoOutput(m_widget.data());
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // Without an output device the video still plays, only with no sound, and m_audio stays
        // null.
        if (!device.isNull()) {
            m_audio = new QAudioOutput(device, this);
            m_player.setAudioOutput(m_audio);
        }
        connect(&m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
            // The callback is looked up when the signal comes, so it may be set or replaced after
            // construction.
            if (stateChanged)
                stateChanged(toState(state));
        });
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::EndOfMedia)
                return;
            // Set before the callback, so atEnd() is already true inside it, and a play() called
            // there to loop the clip clears the mark for good.
            m_atEnd = true;
            if (finished)
                finished();
        });
        connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &reason) {
            if (failed)
                failed(reason);
        });
    }
    ~Video() override
    {
        // stop() below can emit a state change, so the callbacks are cleared first to keep it from
        // reaching an owner that is letting go of the player.
        stateChanged = nullptr;
        finished = nullptr;
        failed = nullptr;
        m_player.stop();
        // If the surface went first it took the video widget, its child, with it. Both guarded
        // pointers are then null and nothing is touched twice.
        if (m_surface)
            m_surface->removeEventFilter(this);
        delete m_widget.data();
    }
    void setSource(const QUrl &url) override
    {
        m_atEnd = false;
        m_player.setSource(url);
    }
    QUrl source() const override { return m_player.source(); }
    void play() override
    {
        m_atEnd = false;
        m_player.play();
    }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    State state() const override { return toState(m_player.playbackState()); }
    qint64 position() const override { return m_player.position(); }
    void setPosition(qint64 ms) override { m_player.setPosition(ms); }
    qint64 duration() const override { return m_player.duration(); }
    // Stays true after the clip ends until setSource() or play() clears it; pause(), stop() and
    // setPosition() leave it as it is.
    bool atEnd() const override { return m_atEnd; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_surface && event->type() == QEvent::Resize && m_widget)
            m_widget->setGeometry(m_surface->rect());
        // The event is only observed, so the surface still handles its own resize.
        return false;
    }

private:
    static State toState(QMediaPlayer::PlaybackState state)
    {
        switch (state) {
        case QMediaPlayer::PlayingState:
            return State::Playing;
        case QMediaPlayer::PausedState:
            return State::Paused;
        // Stopped leaves the switch for the return below, which also covers a value outside the
        // three cases.
        case QMediaPlayer::StoppedState:
            break;
        }
        return State::Stopped;
    }

    QPointer<QWidget> m_surface;
    QPointer<QVideoWidget> m_widget;
    QMediaPlayer m_player;
    QAudioOutput *m_audio = nullptr;
    bool m_atEnd = false;
};

// Opens a video in a player that paints into a sink; finishes once the length is known (and,
// when asked, a frame from the middle arrived) or the file failed.
struct VideoProbe : QObject
{
    QMediaPlayer player;
    QVideoSink sink;
    // Stays 0 if the file fails or the time runs out before it is loaded.
    qint64 durationMs = 0;
    QImage frame;
    // Once true it stays true, so one probe reports one end whatever signals follow.
    bool finished = false;
    std::function<void()> onFinished;

    VideoProbe(const QUrl &url, bool wantFrame)
    {
        player.setVideoSink(&sink);
        connect(&player, &QMediaPlayer::errorOccurred, this, [this] { finish(); });
        connect(&player, &QMediaPlayer::mediaStatusChanged, this, [this, wantFrame](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::NoMedia) {
                finish();
            } else if (status == QMediaPlayer::LoadedMedia) {
                durationMs = player.duration();
                // A file with sound only has no frame to wait for, so its length is the whole
                // answer.
                if (!wantFrame || !player.hasVideo()) {
                    finish();
                    return;
                }
                // A 10000 ms clip is sampled at 5000 ms. Playing and pausing at once asks the back
                // end for a picture without letting the clip run on.
                player.setPosition(durationMs / 2);
                player.play();
                player.pause();
            }
        });
        connect(&sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &f) {
            // Keeps the first valid frame only; later ones are ignored.
            if (f.isValid() && frame.isNull()) {
                frame = f.toImage();
                finish();
            }
        });
        // Set last, when every signal is connected, since the player may report during this call.
        // A probe can therefore be finished when its constructor returns, and callers must check
        // that before they wait.
        player.setSource(url);
    }
    void finish()
    {
        if (finished)
            return;
        // Marked before stop(), whose own signals can lead back here; the check above then turns
        // them away.
        finished = true;
        player.stop();
        if (onFinished)
            onFinished();
    }
};

} // namespace

bool QNMultimediaPlugin::hasVideoInput() { return !QMediaDevices::videoInputs().isEmpty(); }

bool QNMultimediaPlugin::hasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

bool QNMultimediaPlugin::hasAudioInput() { return !QMediaDevices::audioInputs().isEmpty(); }

bool QNMultimediaPlugin::canDecodeMedia()
{
    // An empty list means the back end can read no file format. Music, duration and video calls
    // ask this before they make a player.
    return !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
}

// Returns a feed that is not started yet, or null with the cause in `reason` if that was given. On
// success `reason` is left untouched.
std::unique_ptr<platform::CameraFeed> QNMultimediaPlugin::openCamera(std::function<void(const QImage &)> onFrame,
                                                                    QString *reason)
{
    const char *context = "QNCameraFrameSource";
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    if (inputs.isEmpty()) {
        if (reason)
            *reason = text(context, "未检测到可用的相机");
        return nullptr;
    }
    // The camera has no parent until Feed adopts it, so the failure path below has to delete it
    // itself.
    auto *camera = new QCamera(inputs.first());
    // A camera that cannot be opened fails without an error signal: ask at once.
    if (!camera->isAvailable()) {
        if (reason)
            *reason = text(context, "相机不可用，请检查相机权限");
        delete camera;
        return nullptr;
    }
    return std::make_unique<Feed>(camera, std::move(onFrame));
}

std::unique_ptr<platform::MusicPlayer> QNMultimediaPlugin::openMusic(const QString &path)
{
    // No output device or no decoder: fail without constructing a player, which the back end
    // may not even manage then.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !canDecodeMedia())
        return nullptr;
    auto *player = new QMediaPlayer(QCoreApplication::instance());
    // The output is a child of the player, so deleting the player frees both.
    auto *output = new QAudioOutput(device, player);
    player->setAudioOutput(output);
    player->setSource(QUrl::fromLocalFile(path));
    // Catches only failures known as soon as the source is set; a later one shows up through
    // play().
    if (player->error() != QMediaPlayer::NoError || player->mediaStatus() == QMediaPlayer::InvalidMedia) {
        delete player;
        return nullptr;
    }
    return std::make_unique<Music>(player);
}

std::unique_ptr<platform::SoundEffect> QNMultimediaPlugin::openSound(const QUrl &source)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    auto *effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(source);
    // A source that is still loading passes this check and gets a Sound; only an error already
    // reported gives null.
    if (effect->status() == QSoundEffect::Error) {
        delete effect;
        return nullptr;
    }
    return std::make_unique<Sound>(effect);
}

// Waits in a local loop until the file is loaded, fails or runs out of time, and returns seconds:
// 2500 ms gives 2.5. Failure, time-out and an unknown length give 0.
double QNMultimediaPlugin::mediaDuration(const QString &path, int timeoutMs)
{
    if (!canDecodeMedia())
        return 0.0;
    QMediaPlayer player;
    QEventLoop loop;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia)
            loop.quit();
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    // A media back end that never answers must not hang the caller.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    player.setSource(QUrl::fromLocalFile(path));
    // A load or error reported during setSource() has already called quit(), which has no effect
    // on a loop that is not running, so waiting then would last until the time-out.
    if (player.mediaStatus() != QMediaPlayer::LoadedMedia && player.error() == QMediaPlayer::NoError)
        loop.exec();
    return player.duration() > 0 ? player.duration() / 1000.0 : 0.0;
}

// Reports the length in milliseconds and, if wanted, a frame. Blocking, `done` runs before this
// returns; otherwise it runs later from the event loop. A time-out reports what is known so far,
// perhaps 0 and a null image.
void QNMultimediaPlugin::probeVideo(const QUrl &url, bool wantFrame, int timeoutMs, bool blocking,
                                    std::function<void(qint64, const QImage &)> done)
{
    if (blocking) {
        VideoProbe probe(url, wantFrame);
        // A probe that ended in its constructor will not call onFinished, so the loop is entered
        // only when an end is still to come.
        if (!probe.finished) {
            QEventLoop loop;
            probe.onFinished = [&loop] { loop.quit(); };
            QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
            // Clicks and keys are held back while waiting, so the user cannot start something else
            // in the middle of the caller's work.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (done)
            done(probe.durationMs, probe.frame);
        return;
    }
    // The player decodes on its own threads; the probe only waits for it on the GUI thread.
    auto *probe = new VideoProbe(url, wantFrame);
    // Copies the results out before the probe is given up for deletion. It is queued at most once,
    // because finish() acts only the first time.
    auto deliver = [probe, done] {
        const qint64 duration = probe->durationMs;
        const QImage frame = probe->frame;
        probe->deleteLater();
        if (done)
            done(duration, frame);
    };
    if (probe->finished) {
        // Queued even though the answer is ready, so in this mode `done` does not run before
        // probeVideo() returns.
        QMetaObject::invokeMethod(qApp, deliver, Qt::QueuedConnection);
        return;
    }
    // Queuing also lets the player's signal return before the probe that holds the player is
    // deleted.
    probe->onFinished = [deliver] { QMetaObject::invokeMethod(qApp, deliver, Qt::QueuedConnection); };
    // The probe is the timer's context, so the timer is dropped with it; if the probe has ended
    // but still exists, finish() does nothing.
    QTimer::singleShot(timeoutMs, probe, [probe] { probe->finish(); });
}

std::unique_ptr<platform::VideoPlayer> QNMultimediaPlugin::openVideo(QWidget *surface)
{
    // A player without decoders may crash the back end while being made.
    if (!surface || !canDecodeMedia())
        return nullptr;
    return std::make_unique<Video>(surface);
}

// Always returns a panel: with no usable camera it holds just the message. The camera, session and
// recorder or capture are its children, so deleting the panel ends them all.
QWidget *QNMultimediaPlugin::createCameraCapture(QWidget *parent, platform::CameraCaptureRequest request)
{
    const char *context = "WBImagePickerController";
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *status = new QLabel(panel);
    status->setObjectName(QStringLiteral("pickerCameraStatus"));
    status->setAlignment(Qt::AlignCenter);
    status->setWordWrap(true);
    layout->addWidget(status, 1);
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    QCamera *camera = inputs.isEmpty() ? nullptr : new QCamera(inputs.first(), panel);
    if (!camera || !camera->isAvailable()) {
        status->setText(text(context, "无法使用相机，请检查相机是否连接并已允许访问"));
        return panel;
    }
    auto *session = new QMediaCaptureSession(panel);
    session->setCamera(camera);
    auto *shutter = new QPushButton(request.movies ? text(context, "开始录制") : text(context, "拍照"), panel);
    shutter->setObjectName(QStringLiteral("pickerShutterButton"));
    layout->addWidget(shutter);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (request.movies) {
        auto *recorder = new QMediaRecorder(panel);
        session->setRecorder(recorder);
        recorder->setVideoResolution(640, 480);
        // A random name keeps this file apart from those of other panels in the shared temporary
        // folder.
        const QString file = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".mp4"));
        recorder->setOutputLocation(QUrl::fromLocalFile(file));
        // In seconds: 1.5 becomes a timer of 1500 ms, and zero or less sets no timer.
        const double limit = request.maximumDuration;
        QObject::connect(shutter, &QPushButton::clicked, recorder, [recorder, shutter, limit, context] {
            // One button both starts and stops: a click while recording ends it, any other click
            // begins.
            if (recorder->recorderState() == QMediaRecorder::RecordingState) {
                recorder->stop();
                return;
            }
            shutter->setText(text(context, "停止录制"));
            recorder->record();
            if (limit > 0)
                QTimer::singleShot(int(limit * 1000), recorder, &QMediaRecorder::stop);
        });
        // Copied out of the request, which is a parameter and gone by the time the recorder
        // signals.
        auto recorded = request.recorded;
        QObject::connect(recorder, &QMediaRecorder::recorderStateChanged, panel,
                         [recorder, recorded](QMediaRecorder::RecorderState state) {
                             // The button and the timer both end in the stopped state, so one
                             // handler serves both. An empty location means there is no file to
                             // hand over.
                             if (state == QMediaRecorder::StoppedState && !recorder->actualLocation().isEmpty() && recorded)
                                 recorded(recorder->actualLocation());
                         });
    } else {
        auto *capture = new QImageCapture(panel);
        session->setImageCapture(capture);
        QObject::connect(shutter, &QPushButton::clicked, capture, [capture] { capture->capture(); });
        auto captured = request.captured;
        QObject::connect(capture, &QImageCapture::imageCaptured, panel, [captured](int, const QImage &image) {
            if (captured)
                captured(image);
        });
    }
    status->setText(text(context, "相机已就绪"));
    camera->start();
    return panel;
}

namespace {

// Hands `read` the image as grey levels with the thorough, rotating search; `formats` narrows
// the kinds looked for, none meaning every kind.
template <typename Read>
auto readGray(const QImage &image, ZXing::BarcodeFormats formats, Read read)
{
    // The view below only points into these pixels, so the image must live until the read is over;
    // that is why the reader is passed in and not the view handed out.
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The row stride is passed because QImage pads rows to four bytes: a grey row 101 pixels wide
    // takes 104.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    if (!formats.empty())
        hints.setFormats(formats);
    return read(view, hints);
}

} // namespace

// Looks for one code of any kind and returns its text. A null image and an image with no readable
// code both give an empty string.
QString QNMultimediaPlugin::decodeCode(const QImage &image)
{
    if (image.isNull())
        return {};
    const ZXing::Result result = readGray(image, {}, [](const ZXing::ImageView &view, const ZXing::DecodeHints &hints) {
        return ZXing::ReadBarcode(view, hints);
    });
    if (!result.isValid())
        return {};
    return QString::fromStdString(result.text());
}

namespace {

// Our kinds and ZXing's formats; "Code 39 mod 43" reads as Code 39, ITF-14 and other
// interleaved 2 of 5 codes both as ITF (told apart by length below).
const struct
{
    // A bit in the mask of kinds a caller asks for.
    int kind;
    ZXing::BarcodeFormat format;
} kCodeKindFormats[] = {
    {platform::DetectedCode::QR, ZXing::BarcodeFormat::QRCode},
    {platform::DetectedCode::EAN13, ZXing::BarcodeFormat::EAN13},
    {platform::DetectedCode::EAN8, ZXing::BarcodeFormat::EAN8},
    {platform::DetectedCode::Code128, ZXing::BarcodeFormat::Code128},
    {platform::DetectedCode::Aztec, ZXing::BarcodeFormat::Aztec},
    {platform::DetectedCode::Code39, ZXing::BarcodeFormat::Code39},
    {platform::DetectedCode::Code93, ZXing::BarcodeFormat::Code93},
    {platform::DetectedCode::ITF14, ZXing::BarcodeFormat::ITF},
    {platform::DetectedCode::Interleaved2of5, ZXing::BarcodeFormat::ITF},
    {platform::DetectedCode::UPCE, ZXing::BarcodeFormat::UPCE},
    {platform::DetectedCode::DataMatrix, ZXing::BarcodeFormat::DataMatrix},
    {platform::DetectedCode::PDF417, ZXing::BarcodeFormat::PDF417},
};

int detectedKindOf(const ZXing::Result &result)
{
    // Handled before the table, where ITF has two rows and the first would win every time. A text
    // of 14 digits is ITF-14, one of 12 is plain interleaved 2 of 5.
    if (result.format() == ZXing::BarcodeFormat::ITF)
        return result.text().size() == 14 ? platform::DetectedCode::ITF14 : platform::DetectedCode::Interleaved2of5;
    for (const auto &row : kCodeKindFormats) {
        if (row.format == result.format())
            return row.kind;
    }
    // Zero shares no bit with any mask, so detectCodes() drops such a result.
    return 0;
}

} // namespace

// Finds all codes of the asked kinds in three steps: kinds to ZXing formats, one search, then a
// second filter by kind.
QList<platform::DetectedCode> QNMultimediaPlugin::detectCodes(const QImage &image, int kinds)
{
    ZXing::BarcodeFormats formats;
    for (const auto &row : kCodeKindFormats) {
        if (kinds & row.kind)
            formats |= row.format;
    }
    // readGray() takes an empty set as every format, so a mask with no known kind has to return
    // here.
    if (image.isNull() || formats.empty())
        return {};
    const auto results = readGray(image, formats, [](const ZXing::ImageView &view, const ZXing::DecodeHints &hints) {
        return ZXing::ReadBarcodes(view, hints);
    });
    QList<platform::DetectedCode> found;
    for (const ZXing::Result &result : results) {
        const int kind = detectedKindOf(result);
        // The formats alone are too coarse: when only ITF-14 is asked for, a 12-digit ITF code is
        // found as well and is dropped here.
        if (!result.isValid() || !(kinds & kind))
            continue;
        const ZXing::Position &at = result.position();
        platform::DetectedCode code;
        code.text = QString::fromStdString(result.text());
        code.kind = kind;
        // The corners are in pixels of the given image and run around the code from bottom left,
        // so they can be joined in order as an outline.
        for (const ZXing::PointI &p : {at.bottomLeft(), at.topLeft(), at.topRight(), at.bottomRight()})
            code.corners.append(QPointF(p.x, p.y));
        found.append(code);
    }
    return found;
}

QImage QNMultimediaPlugin::encodeQRCode(const QString &text, int size)
{
    // ZXing throws when the text cannot be encoded, for example when it is too long for a QR code;
    // the caller then gets a null image.
    try {
        ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
        // The blank border is counted in modules, the small squares of the code, not in pixels.
        writer.setMargin(2);
        writer.setEncoding(ZXing::CharacterSet::UTF8);
        const ZXing::BitMatrix matrix = writer.encode(text.toStdWString(), size, size);
        // Sized from the matrix and not from `size`, so the loops below stay inside both.
        QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < matrix.height(); ++y)
            for (int x = 0; x < matrix.width(); ++x)
                image.setPixel(x, y, matrix.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        return image;
    } catch (const std::exception &) {
        return {};
    }
}

#include "moc_QNMultimediaPlugin.cpp"
