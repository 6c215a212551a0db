#include "WBPhoto.h"

#include "MediaSupport.h"
#include "QNScreen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImageReader>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QTransform>
#include <QVideoFrame>
#include <QVideoSink>


WBPhoto WBPhoto::photoWithInfoDict(const QVariantMap &info)
{
    WBPhoto photo;
    photo.mediaType = info.value(WBPickerInfo::kMediaType).toString();
    if (photo.mediaType == WBPickerInfo::kMovieType) {
        photo.videoUrl = info.value(WBPickerInfo::kMediaURL).toUrl();
        photo.duration = durationOfVideoURL(photo.videoUrl);
        photo.videoScreenShot = frameImageFromVideoURL(photo.videoUrl);
    } else {
        const auto orientation = WBImageOrientation(info.value(WBPickerInfo::kImageOrientation).toInt());
        photo.originalImage = fixOrientation(info.value(WBPickerInfo::kOriginalImage).value<QImage>(), orientation);
    }
    photo.referenceURL = info.value(WBPickerInfo::kReferenceURL).toString();
    return photo;
}

WBPhoto WBPhoto::photoWithAsset(const QString &assetPath)
{
    WBPhoto photo;
    photo.referenceURL = QUrl::fromLocalFile(assetPath).toString();
    photo.mediaType = WBPickerInfo::kImageType;
    QImageReader reader(assetPath);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (!image.isNull())
        photo.editedImage = image.scaled(QNScreen::mainScreenSize().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return photo;
}

std::optional<QList<WBPhoto>> WBPhoto::photosWithAssets(const QStringList &assetPaths)
{
    if (assetPaths.isEmpty())
        return std::nullopt;
    QList<WBPhoto> photos;
    for (const QString &path : assetPaths)
        photos.append(photoWithAsset(path));
    return photos;
}

QImage WBPhoto::fixOrientation(const QImage &image, WBImageOrientation orientation)
{
    if (image.isNull())
        return image;
    // Mirrored orientations flip the stored picture first, then turn it like their plain twin.
    const auto turned = [](const QImage &picture, int degrees) {
        return degrees == 0 ? picture : picture.transformed(QTransform().rotate(degrees));
    };
    switch (orientation) {
    case WBImageOrientation::Up:
        return image;
    case WBImageOrientation::Down:
        return turned(image, 180);
    case WBImageOrientation::Left:
        return turned(image, -90);
    case WBImageOrientation::Right:
        return turned(image, 90);
    case WBImageOrientation::UpMirrored:
        return image.mirrored(true, false);
    case WBImageOrientation::DownMirrored:
        return image.mirrored(false, true);
    case WBImageOrientation::LeftMirrored:
        return turned(image.mirrored(true, false), -90);
    case WBImageOrientation::RightMirrored:
        return turned(image.mirrored(true, false), 90);
    }
    return image;
}

WBImageOrientation WBPhoto::orientationOfFile(const QString &path)
{
    QImageReader reader(path);
    const QImageIOHandler::Transformations t = reader.transformation();
    using T = QImageIOHandler;
    if (t == T::TransformationRotate180)
        return WBImageOrientation::Down;
    if (t == T::TransformationRotate90)
        return WBImageOrientation::Right;
    if (t == T::TransformationRotate270)
        return WBImageOrientation::Left;
    if (t == T::TransformationMirror)
        return WBImageOrientation::UpMirrored;
    if (t == T::TransformationFlip)
        return WBImageOrientation::DownMirrored;
    if (t == T::TransformationMirrorAndRotate90)
        return WBImageOrientation::RightMirrored;
    if (t == T::TransformationFlipAndRotate90)
        return WBImageOrientation::LeftMirrored;
    return WBImageOrientation::Up;
}

namespace {
// Opens the video in a player that paints into a sink; `onReady` runs once the length is
// known (or the file failed, with a null player state), on the GUI thread.
struct VideoProbe : QObject
{
    QMediaPlayer player;
    QVideoSink sink;
    qint64 durationMs = 0;
    QImage frame;
    bool finished = false;
    std::function<void()> onFinished;

    explicit VideoProbe(const QUrl &url, bool wantFrame)
    {
        player.setVideoSink(&sink);
        QObject::connect(&player, &QMediaPlayer::errorOccurred, this, [this] { finish(); });
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, this, [this, wantFrame](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::NoMedia) {
                finish();
            } else if (status == QMediaPlayer::LoadedMedia) {
                durationMs = player.duration();
                if (!wantFrame || !player.hasVideo()) {
                    finish();
                    return;
                }
                player.setPosition(durationMs / 2);
                player.play();
                player.pause();
            }
        });
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &f) {
            if (f.isValid() && frame.isNull()) {
                frame = f.toImage();
                finish();
            }
        });
        player.setSource(url);
    }
    void finish()
    {
        if (finished)
            return;
        finished = true;
        player.stop();
        if (onFinished)
            onFinished();
    }
};

constexpr int kProbeTimeoutMs = 3000;

std::pair<qint64, QImage> probeBlocking(const QUrl &url, bool wantFrame)
{
    if (!url.isValid() || url.isEmpty() || !platform::MediaSupport::playbackAvailable())
        return {0, {}};
    VideoProbe probe(url, wantFrame);
    if (!probe.finished) {
        QEventLoop loop;
        probe.onFinished = [&loop] { loop.quit(); };
        QTimer::singleShot(kProbeTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return {probe.durationMs, probe.frame};
}
} // namespace

QImage WBPhoto::frameImageFromVideoURL(const QUrl &url) { return probeBlocking(url, true).second; }

double WBPhoto::durationOfVideoURL(const QUrl &url) { return probeBlocking(url, false).first / 1000.0; }

void WBPhoto::centerFrameImageWithVideoURL(const QUrl &url, std::function<void(const QImage &)> completion)
{
    if (!platform::MediaSupport::playbackAvailable()) {
        QMetaObject::invokeMethod(qApp, [completion] { if (completion) completion(QImage()); }, Qt::QueuedConnection);
        return;
    }
    // The player decodes on its own threads; the probe only waits for it on the GUI thread.
    auto *probe = new VideoProbe(url, true);
    auto deliver = [probe, completion] {
        const QImage frame = probe->frame;
        probe->deleteLater();
        if (completion)
            completion(frame);
    };
    if (probe->finished) {
        QMetaObject::invokeMethod(qApp, deliver, Qt::QueuedConnection);
        return;
    }
    probe->onFinished = [deliver] { QMetaObject::invokeMethod(qApp, deliver, Qt::QueuedConnection); };
    QTimer::singleShot(kProbeTimeoutMs, probe, [probe] { probe->finish(); });
}
