#pragma once
// The media APIs of a mini program: previewImage and previewMedia open the full-screen media
// preview; getImageInfo reads an image's size, type and orientation from a virtual path or a
// web address (copied into "tmp" first); saveImageToPhotosAlbum and saveVideoToPhotosAlbum copy
// a file of the mini program into the photo album; scanCode opens the code scanner and answers
// with the code read, or a cancel however the scanner was left. Main thread; each handler
// serves one call.

#include "PZPAppApi.h"

#include <QImage>
#include <QStringList>

namespace PZPMediaApis {
// The orientation name of an EXIF orientation value ("up" for any value outside 1–8).
QString orientationName(int exifOrientation);
// The scanType name of a scanner type string; empty for a kind the table does not hold.
QString generateNewTypeFrom(const QString &type);
} // namespace PZPMediaApis

class PZPreviewImageApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZPreviewImageApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZPreviewMediaApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZPreviewMediaApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetImageInfoApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetImageInfoApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

private:
    void webImageArrived(const QImage &image, const QString &src);
    void answerForPath(const QString &virtualPath);
};

class PZSaveImageToPhotosAlbumApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSaveImageToPhotosAlbumApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZSaveVideoToPhotosAlbumApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSaveVideoToPhotosAlbumApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZScanCodeApi : public PZPAppApi
{
    Q_OBJECT
public:
    static inline const char *kScanTypeBarCode = "barCode";
    static inline const char *kScanTypeQrCode = "qrCode";

    Q_INVOKABLE PZScanCodeApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZPMediaApiHandlers
{
public:
    static void registerClasses();
};
