#pragma once
// One picked photo or video, made from the picker's result, with the image tools the picker
// needs (upright redraw, a still frame of a video). Widgets-free; GUI thread unless noted.

#include <QImage>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

// Keys and values of the picker's result dictionary.
namespace WBPickerInfo {
inline const QString kMediaType = QStringLiteral("UIImagePickerControllerMediaType");
inline const QString kOriginalImage = QStringLiteral("UIImagePickerControllerOriginalImage");
inline const QString kImageOrientation = QStringLiteral("UIImagePickerControllerImageOrientation");
inline const QString kMediaURL = QStringLiteral("UIImagePickerControllerMediaURL");
inline const QString kReferenceURL = QStringLiteral("UIImagePickerControllerReferenceURL");
inline const QString kImageType = QStringLiteral("public.image");
inline const QString kMovieType = QStringLiteral("public.movie");
} // namespace WBPickerInfo

// How a camera picture is turned, as cameras report it.
enum class WBImageOrientation {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpMirrored = 4,
    DownMirrored = 5,
    LeftMirrored = 6,
    RightMirrored = 7,
};

class WBPhoto
{
public:
    QString referenceURL;
    QString mediaType;
    QImage originalImage;
    QImage editedImage;
    QUrl videoUrl;
    QImage videoScreenShot;
    double duration = 0;

    static WBPhoto photoWithInfoDict(const QVariantMap &info);
    // An album item (an image file): its picture fitted to the screen as editedImage.
    static WBPhoto photoWithAsset(const QString &assetPath);
    // Nothing (not an empty list) for no items.
    static std::optional<QList<WBPhoto>> photosWithAssets(const QStringList &assetPaths);

    static QImage fixOrientation(const QImage &image, WBImageOrientation orientation);
    // The orientation an image file declares (EXIF), Up when it declares none.
    static WBImageOrientation orientationOfFile(const QString &path);

    // The frame at half the video's length; a null image when it cannot be made.
    static QImage frameImageFromVideoURL(const QUrl &url);
    // The same without blocking; the callback runs on the GUI thread.
    static void centerFrameImageWithVideoURL(const QUrl &url, std::function<void(const QImage &)> completion);
    // Length in seconds; 0 when the file cannot be read as a video.
    static double durationOfVideoURL(const QUrl &url);
};
