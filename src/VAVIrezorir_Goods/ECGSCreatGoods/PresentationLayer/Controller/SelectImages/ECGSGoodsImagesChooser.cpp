/*
 * Carries one image choice from the action sheet to the uploader's photoBlock, with a camera path
 * and an album path that share no state but the uploader. On the camera path takePhoto runs again
 * after a permission answer until its checks let it through, then the photo is saved and cropped.
 * On the album path the picker's pictures are filtered and then cropped, on a page or directly.
 * The answers arrive later, when the uploader or its page may be gone, so the callbacks that need
 * the uploader hold it in a QPointer and test it before use.
 */
#include "ECGSGoodsImagesChooser.h"

#include "ECGSGoodsImagesUploader.h"
#include "ECGSSquareCropController.h"
#include "PZCameraAlbumService.h"
#include "PZLoadingView.h"
#include "PhotoAlbum.h"
#include "QNAlertView.h"
#include "QNLog.h"
#include "SystemPermissions.h"

#include <QWidget>

void ECGSGoodsImagesChooser::install()
{
    ECGSGoodsImagesUploader::setChooser([](ECGSGoodsImagesUploader *uploader) { chooseFor(uploader); });
}

// Null stands for three cases alike: no uploader, no fromController, or a fromController that is
// not a QWidget. Callers test the result just before they open or cover something.
QWidget *ECGSGoodsImagesChooser::page(const ECGSGoodsImagesUploader *uploader)
{
    return uploader ? qobject_cast<QWidget *>(uploader->fromController.data()) : nullptr;
}

void ECGSGoodsImagesChooser::chooseFor(ECGSGoodsImagesUploader *uploader)
{
    QPointer<ECGSGoodsImagesUploader> target(uploader);
    QNAlertView::actionSheet(
        [target](int index, int) {
            if (!target)
                return;
            // Indices follow the button list from 1: 1 is "拍照", 2 is "从相册选取". Any other index,
            // such as that of a cancel, ends the choice without calling photoBlock.
            if (index == 1)
                takePhoto(target);
            else if (index == 2)
                pushImagePickerController(target);
        },
        QString(), QString(), QStringLiteral("取消"), QString(), {QStringLiteral("拍照"), QStringLiteral("从相册选取")});
}

void ECGSGoodsImagesChooser::explainRefusal(const QString &title, const QString &message)
{
    QNAlertView::ask(
        [](int index) {
            if (index == 1)
                platform::SystemPermissions::instance().openSettings([](bool) {});
        },
        title, message, QStringLiteral("取消"), {QStringLiteral("设置")});
}

void ECGSGoodsImagesChooser::takePhoto(QPointer<ECGSGoodsImagesUploader> uploader)
{
    using Permissions = platform::SystemPermissions;
    Permissions &permissions = Permissions::instance();
    const int camera = permissions.status(Permissions::Kind::Camera);
    // Both states end the attempt with the explanation; a request is made only while the user has
    // not been asked.
    if (camera == Permissions::Restricted || camera == Permissions::Denied) {
        explainRefusal(QStringLiteral("无法使用相机"), QStringLiteral("请在iPhone的设置-隐私-相机中允许访问相机"));
        return;
    }
    if (camera == Permissions::NotDetermined) {
        // The answer is queued onto the GUI thread; a grant runs the checks again.
        permissions.request(Permissions::Kind::Camera, [uploader](bool granted, int) {
            if (granted && uploader)
                takePhoto(uploader);
        });
        return;
    }
    // The photo is saved to the album before it is cropped: the album is needed too.
    platform::PhotoAlbum &album = platform::PhotoAlbum::instance();
    const int library = album.authorizationStatus();
    // Only Denied stops here and only NotDetermined asks; any other status goes on to the camera.
    if (library == platform::PhotoAlbum::Denied) {
        explainRefusal(QStringLiteral("无法访问相册"), QStringLiteral("请在iPhone的设置-隐私-相册中允许访问相册"));
        return;
    }
    if (library == platform::PhotoAlbum::NotDetermined) {
        // The status passed in is ignored because takePhoto reads it afresh. A refusal given here
        // therefore ends in the Denied branch with its explanation, whereas a refused camera
        // request ends silently.
        album.requestAuthorization([uploader](int) {
            if (uploader)
                takePhoto(uploader);
        });
        return;
    }
    pushCameraController(uploader);
}

void ECGSGoodsImagesChooser::pushCameraController(QPointer<ECGSGoodsImagesUploader> uploader)
{
    QWidget *from = page(uploader);
    if (!from) {
        QNLog(QStringLiteral("模拟器中无法打开照相机,请在真机中使用"));
        return;
    }
    PZCameraAlbumService::openCameraWithSender(from, PZMediaType::image, [uploader](const QImage &image, const QUrl &) {
        if (uploader && !image.isNull())
            didTakePhoto(uploader, image);
    });
}

void ECGSGoodsImagesChooser::didTakePhoto(QPointer<ECGSGoodsImagesUploader> uploader, const QImage &photo)
{
    // Saving a full-size photo takes a moment: the page shows it is busy until the album has it.
    const QPointer<QWidget> busy(page(uploader));
    if (busy)
        PZLoadingView::showLoading(busy);
    // The photo is captured by value and so outlives the caller's reference; QImage shares its
    // pixels, so the copy is cheap.
    PZCameraAlbumService::saveImageToAlbumWithImage(photo, [uploader, photo, busy](bool success, const QString &error) {
        if (busy)
            PZLoadingView::hideLoading(busy);
        // A failed save ends the choice: no crop page opens and photoBlock is not called.
        if (!success) {
            QNLog(QStringLiteral("图片保存失败 %1").arg(error));
            return;
        }
        // Looked up again because the page may have closed during the save.
        QWidget *from = page(uploader);
        if (!from)
            return;
        ECGSSquareCropController::present(from, photo, [uploader](const QImage &cropped) {
            if (uploader && uploader->photoBlock)
                uploader->photoBlock({cropped});
        });
    });
}

void ECGSGoodsImagesChooser::didPickPictures(QPointer<ECGSGoodsImagesUploader> uploader, const QList<QImage> &pictures)
{
    if (!uploader || !uploader->photoBlock || pictures.isEmpty())
        return;
    // Goods pictures are square, whichever way they came. One picture gets the crop page the
    // camera's photo gets; several are each taken as the square frame shows them (aspect fill,
    // centred), as a page per picture would leave them.
    if (pictures.size() == 1) {
        QWidget *from = page(uploader);
        if (!from)
            return;
        ECGSSquareCropController::present(from, pictures.first(), [uploader](const QImage &cropped) {
            if (uploader && uploader->photoBlock)
                uploader->photoBlock({cropped});
        });
        return;
    }
    QList<QImage> squares;
    for (const QImage &picture : pictures) {
        // A picture without pixels yields a null square and is left out. If none remains,
        // photoBlock is not called, so it never receives an empty list from here.
        const QImage square = ECGSSquareCropController::squareCrop(picture);
        if (!square.isNull())
            squares.append(square);
    }
    if (!squares.isEmpty())
        uploader->photoBlock(squares);
}

void ECGSGoodsImagesChooser::pushImagePickerController(QPointer<ECGSGoodsImagesUploader> uploader)
{
    QWidget *from = page(uploader);
    if (!from || !uploader)
        return;
    // Pictures only: no video, no taking a picture inside the chooser.
    PZPickerConfiguration &configuration = PZPickerConfiguration::shared();
    // The configuration is one shared object, so all four flags are set at each opening instead of
    // relying on what an earlier user of it left.
    configuration.allowTakePhoto = false;
    configuration.allowRecordVideo = false;
    configuration.allowSelectVideo = false;
    configuration.allowSelectImage = true;
    // The limit is applied in 64 bits before the cast, since a large count could turn negative as
    // an int: 9 stays 9, while 5000000000 becomes 1000.
    const int count = int(qMin<quint64>(uploader->maxImgsCount, 1000));
    PZCameraAlbumService::openAlbumWithSender(
        from, PZMediaType::image, count, [uploader](const QList<QImage> &images, const QList<PZAsset> &, bool) {
            QList<QImage> pictures;
            for (const QImage &image : images) {
                // Null images are dropped before the count is looked at, so two results of which
                // one is null are treated as a single picture and get the crop page.
                if (!image.isNull())
                    pictures.append(image);
            }
            didPickPictures(uploader, pictures);
        });
}
