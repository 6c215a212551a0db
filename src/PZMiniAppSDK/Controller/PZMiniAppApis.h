#pragma once
// The SDK's own APIs that the mini-app pages call by name: the page's header (setHeadData,
// whose items answer every later tap through the call's callback), the loading HUD, a photo
// saved to the album, the page's opening parameters and the user and device data. Each call gets its own object (the dispatch keeps only the header's,
// beside its page). GUI thread.

#include "PZMiniAppApi.h"

#include <QImage>
#include <QPointer>
#include <QRectF>

#include <optional>

class QWidget;

class PZSetHeadDataApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
    void itemClickWithPosition(const QString &position);
    // The icon file of `name` in the current page's "img" folder; empty for a name that could
    // leave it ("..", a path, backslashes).
    static QString iconPath(const QString &name);

private:
    QWidget *itemWithPosition(const QString &position, const QString &text, const QString &icon, QWidget *parent);
};

class PZGetUserInfoApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
    // The user-data keys a page may read: never the signing salt or the refresh token.
    static QStringList allowedUserKeys();
    static QVariantMap answer();
};

class PZShowProgressBarApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
};

class PZHideProgressBarApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
};

// A Base64 image (a data-URL prefix before the last comma is dropped) saved to the photo album,
// answered once the album has answered: {"success": bool}, or {} when there was no image text.
class PZSaveImage2AlbumApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
    void imageDidFinishSavingWithError(bool saved, const QString &error);
    // The image bytes of a page's `base64Image`: the text after its last comma, decoded with
    // characters outside the Base64 alphabet skipped; empty when there is no such text.
    static QByteArray imageBytes(const QString &base64Image);
};

// The parameters the current page was opened with, as a JSON object; opens nothing.
class PZPushAnyPageApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
};

// One photo from the camera or the album, cropped on the crop page when the page asks,
// optionally uploaded to the media centre under a progress HUD, answered once as
// {"imgBase64", "mediaCenterUrl"?}. The camera road first checks the camera's and the album's
// permissions ("无法使用相机" / "无法访问相册", whose buttons only close them); a cancel, a refusal
// or a failed step gives no answer.
class PZChooseAlbumPhotoApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override;
    void takePhoto();
    void pushImagePickerController();
    void pushAlbumPickerController();
    // The camera's photo as shot: saved to the album (under the saving indicator) before
    // anything else, then cropped or checked.
    void imagePickerControllerDidFinishPicking(const QImage &photo);
    void checkPhoto(const QImage &image);
    void sendPhoto(const QImage &image, const QString &mediaCenterUrl);
    QRectF configCrop() const;
    static constexpr int kUploadHudHideMs = 1000;

private:
    std::optional<double> maxQuality() const;
    bool wantsCrop() const;
    // The crop page when the page asks for a crop, then checkPhoto with what it delivers.
    void cropThenCheck(const QImage &photo);
    void permissionAlert(const QString &title, const QString &message);
};

namespace PZMiniAppApis {
void registerAll();
}
