/*
 * Turns a picker result or an image file into a filled WBPhoto, and obtains the upright pictures
 * and video details that go in it. Movie entries go through one blocking probe helper, which asks
 * the multimedia service for length and frame. Picker images are turned by fixOrientation, album
 * files by the image reader itself. Failure is not reported separately: it shows as a null image
 * or a zero duration in the result. The asynchronous frame request uses the same service but
 * answers through its callback.
 */
#include "WBPhoto.h"

#include "HeavyModules.h"
#include "MediaSupport.h"
#include "MultimediaService.h"
#include "QNScreen.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QTransform>


WBPhoto WBPhoto::photoWithInfoDict(const QVariantMap &info)
{
    WBPhoto photo;
    photo.mediaType = info.value(WBPickerInfo::kMediaType).toString();
    // Any type other than the movie one, a missing entry included, is handled as an image.
    if (photo.mediaType == WBPickerInfo::kMovieType) {
        photo.videoUrl = info.value(WBPickerInfo::kMediaURL).toUrl();
        photo.duration = durationOfVideoURL(photo.videoUrl);
        photo.videoScreenShot = frameImageFromVideoURL(photo.videoUrl);
    } else {
        // A missing entry converts to 0, which is Up, so the picture stays as stored.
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
    // Applies the file's declared orientation during read(), so this path needs no fixOrientation
    // call.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // An unreadable file keeps its URL and image type but has a null editedImage. The fit also
    // enlarges small pictures; 4000x3000 on a 400x800 screen becomes 400x300.
    if (!image.isNull())
        photo.editedImage = image.scaled(QNScreen::mainScreenSize().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return photo;
}

std::optional<QList<WBPhoto>> WBPhoto::photosWithAssets(const QStringList &assetPaths)
{
    if (assetPaths.isEmpty())
        return std::nullopt;
    // One entry per path in the same order, unreadable files included, so indexes match the input.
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
        // Positive angles turn clockwise; a quarter turn swaps the sides, so 4000x3000 comes back
        // as 3000x4000.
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
    // Reached when the integer cast by the caller matches no enumerator, such as 9; the picture
    // comes back unchanged.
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
    // A vertical flip equals a horizontal mirror plus a 180 degree turn, so flip then 90 is mirror
    // then 270, the same as the mirror then -90 that fixOrientation does for LeftMirrored.
    if (t == T::TransformationFlipAndRotate90)
        return WBImageOrientation::LeftMirrored;
    return WBImageOrientation::Up;
}

namespace {
constexpr int kProbeTimeoutMs = 3000;

std::pair<qint64, QImage> probeBlocking(const QUrl &url, bool wantFrame)
{
    if (!url.isValid() || url.isEmpty() || !platform::MediaSupport::playbackAvailable())
        return {0, {}};
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    std::pair<qint64, QImage> result{0, {}};
    // The callback writes to a local by reference, so this call must be finished with it before it
    // returns; the non-blocking form would need captured state that outlives this function.
    if (media)
        media->probeVideo(url, wantFrame, kProbeTimeoutMs, true, [&result](qint64 durationMs, const QImage &frame) {
            result = {durationMs, frame};
        });
    return result;
}
} // namespace

QImage WBPhoto::frameImageFromVideoURL(const QUrl &url) { return probeBlocking(url, true).second; }

double WBPhoto::durationOfVideoURL(const QUrl &url) { return probeBlocking(url, false).first / 1000.0; }

void WBPhoto::centerFrameImageWithVideoURL(const QUrl &url, std::function<void(const QImage &)> completion)
{
    platform::MultimediaService *media =
        platform::MediaSupport::playbackAvailable() ? platform::HeavyModules::multimedia() : nullptr;
    if (!media) {
        // Queued so that the completion runs from the event loop, after this function has
        // returned, even when there is nothing to probe.
        QMetaObject::invokeMethod(qApp, [completion] { if (completion) completion(QImage()); }, Qt::QueuedConnection);
        return;
    }
    media->probeVideo(url, true, kProbeTimeoutMs, false, [completion](qint64, const QImage &frame) {
        if (completion)
            completion(frame);
    });
}
