/*
 * Implements the built-in APIs a mini app page can call: header, user info, busy indicator, album
 * and opening parameters. Each callApiWithParams first hands its arguments to the PZMiniAppApi
 * base, then reads the page's wishes from vueParams() and answers through the completion handler,
 * mostly with compact JSON text. Some answer at once, others after a click, a save, a crop or an
 * upload, so their callbacks hold the API object by QPointer and do nothing once it is gone. The
 * photo flow is the longest: choose a source, pass the permissions, crop if wanted, upload if
 * wanted, then answer. registerAll makes the classes known to the dispatcher by name.
 */
#include "PZMiniAppApis.h"

#include "PZAlbumPhotoShaping.h"
#include "PZCameraAlbumService.h"
#include "PZFileManager.h"
#include "PZMediaCenterUpload.h"
#include "QNAlertView.h"
#include "PZMiniAppConfig.h"
#include "PZMiniAppDispatch.h"
#include "PZMiniAppGlobal.h"
#include "PZMiniAppCropPage.h"
#include "PZMiniAppProgressHUD.h"
#include "PZMiniAppSDKStyle.h"
#include "PZSystemAuthority.h"
#include "HeavyModules.h"
#include "MultimediaService.h"
#include "PZPageViewController.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include <algorithm>

namespace {
using PZMiniAppSDKStyle::kHeadIconSize;
using PZMiniAppSDKStyle::kHeadItemHeight;
using PZMiniAppSDKStyle::kHeadTitleWidth;

QString clickAnswer(const QString &position)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("click"), position}}).toJson(QJsonDocument::Compact));
}

PZPageViewController *pageOf(const PZMiniAppApi &api) { return qobject_cast<PZPageViewController *>(api.currentVC()); }

// The tappable title: its image right of its text, 4 points between them, the pair centred.
void placeImageRightOfTitle(QNButton *button)
{
    // The insets move each part without changing the button's size. With a title 60 wide, an image
    // 16 wide and a half gap of 2, the title moves 18 to the left and the image 62 to the right,
    // which leaves 4 points between them and the pair's centre where it was.
    const double imageWidth = button->imageNaturalSize().width();
    const double titleWidth = button->titleNaturalSize().width();
    // With only one part there is nothing to swap, and insets left from an earlier call would push
    // that part off centre.
    if (imageWidth <= 0 || titleWidth <= 0) {
        button->setTitleEdgeInsets({});
        button->setImageEdgeInsets({});
        return;
    }
    const double gap = PZMiniAppSDKStyle::kHeadTitleImageGap / 2.0;
    button->setTitleEdgeInsets({0, -(imageWidth + gap), 0, imageWidth + gap});
    button->setImageEdgeInsets({0, titleWidth + gap, 0, -(titleWidth + gap)});
}

QImage iconImage(const QString &name)
{
    const QString path = PZSetHeadDataApi::iconPath(name);
    QImage image = path.isEmpty() ? QImage() : QImage(path);
    // A null image is passed on as it is, because scaling one only makes Qt print a warning. Other
    // icons are fitted into the square with their proportions kept, so a wide icon ends up lower
    // than kHeadIconSize.
    return image.isNull() ? image : image.scaled(kHeadIconSize, kHeadIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

// Builds the path of an icon in the current page's img folder. The name must be a bare file name:
// one with a separator, a colon or two dots in a row gives an empty path, which iconImage turns
// into a null image.
QString PZSetHeadDataApi::iconPath(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")) || name.contains(QLatin1Char(':')))
        return QString();
    const PZMiniAppGlobal &global = PZMiniAppGlobal::sharedPZMiniAppGlobal();
    // distFileName carries its own closing slash, which is cut off for the check. With "dist/" the
    // check sees "dist", while the path below becomes the app folder, then "/dist/img/" and the
    // name. An empty distFileName needs no check and puts img directly under the app folder.
    if (!global.distFileName.isEmpty() && !PZFileManager::isSafePagePath(global.distFileName.chopped(1)))
        return QString();
    return PZFileManager::appFolder(global.appKey) + QLatin1Char('/') + global.distFileName + QStringLiteral("img/") + name;
}

// Runs on every click, so one call of the API can answer many times, for example {"click":"left"}
// and later {"click":"right"}. The handler is the one kept since callApiWithParams.
void PZSetHeadDataApi::itemClickWithPosition(const QString &position)
{
    if (completionHandler())
        completionHandler()(clickAnswer(position), QVariant());
}

// Makes one header button, or returns null when the page gave neither text nor icon, which callers
// use to tell that the place is empty. Text wins when both are given, and the icon is then not
// loaded.
QWidget *PZSetHeadDataApi::itemWithPosition(const QString &position, const QString &text, const QString &icon, QWidget *parent)
{
    if (text.isEmpty() && icon.isEmpty())
        return nullptr;
    auto *button = new QNButton(parent);
    button->setObjectName(QStringLiteral("PZHeadItem_") + position);
    if (!text.isEmpty()) {
        button->setTitle(text);
        // The look of the app's text bar items, so the header reads like every other page's.
        const auto look = QNBarButtonItem::titleTextAttributes(QNControlState::Normal);
        // The app's own colour is used only when it is set and valid; otherwise the SDK's header
        // colour stands in. The font is left alone when the app defines no look.
        button->setTitleColor(look && look->color.isValid() ? look->color : PZMiniAppSDKStyle::headItemText());
        if (look)
            button->setTitleFont(look->font);
    } else
        button->setImage(iconImage(icon));
    button->setFixedHeight(kHeadItemHeight);
    button->setMinimumWidth(kHeadItemHeight);
    QPointer<PZSetHeadDataApi> weak(this);
    // The button is also the context of the connection, so the connection ends with the button.
    // The button may outlive the API object, in which case a click does nothing.
    connect(button, &QAbstractButton::clicked, button, [weak, position] {
        if (weak)
            weak->itemClickWithPosition(position);
    });
    return button;
}

void PZSetHeadDataApi::callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    // The handler is moved into the base because clicks need it long after this method returns.
    // The parameter is not to be used from here on; itemClickWithPosition goes through
    // completionHandler() instead.
    PZMiniAppApi::callApiWithParams(params, std::move(completionHandler));
    PZPageViewController *page = pageOf(*this);
    if (!page)
        return;
    const QVariantMap vue = vueParams();
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
    // The bar changes only when the page names this key; a call without it leaves the bar as it
    // was. The wish is recorded for the page even when the page is in no navigation controller
    // yet, and the visible bar is changed only when there is one.
    if (vue.contains(QStringLiteral("titleBarVisible"))) {
        const bool visible = vue.value(QStringLiteral("titleBarVisible")).toBool();
        QNNavigationViewController::setPrefersNavigationBarHidden(page, !visible, true);
        if (nav)
            nav->setNavigationBarHidden(!visible, true);
        page->setWebHeight(0);
    }
    // Unlike the bar's visibility, this is set on every call: a missing key reads as false and
    // allows going back again. The button flag and the swipe gesture are kept in step by using the
    // same value for both.
    page->disableBack = vue.value(QStringLiteral("disableBack")).toBool();
    QNNavigationViewController::setInteractivePopDisabled(page, page->disableBack);
    const auto text = [&vue](const char *key) { return vue.value(QString::fromLatin1(key)).toString(); };
    // Cuts a name at its first dot, so "more.png" becomes "more". Qt's image loading tries the
    // suffixes it knows when a file of the bare name is not found, so such an icon can still load.
    const auto cut = [](QString name) { return name.contains(QLatin1Char('.')) ? name.left(name.indexOf(QLatin1Char('.'))) : name; };

    // Without left text or icon the page's present left item stays, whereas the right side below
    // is cleared in that case.
    if (QWidget *left = itemWithPosition(QStringLiteral("left"), text("leftText"), text("leftIcon"), nullptr))
        QNNavigationViewController::setLeftBarButtonItem(page, new QNBarButtonItem(left, page));

    // A clickable title needs a button of its own; otherwise the title view is removed and the
    // plain window title is shown, which also undoes the button of an earlier call.
    if (vue.value(QStringLiteral("titleClick")).toBool()) {
        const QStringList icons = vue.value(QStringLiteral("titleIcons")).toStringList();
        auto *title = new QNButton(page);
        title->setObjectName(QStringLiteral("PZHeadItem_center"));
        title->setFixedSize(kHeadTitleWidth, kHeadItemHeight);
        title->setTitle(text("title"));
        QFont font = title->font();
        font.setBold(true);
        font.setPixelSize(PZMiniAppSDKStyle::kHeadTitlePixelSize);
        title->setTitleFont(font);
        title->setTitleColor(PZMiniAppSDKStyle::headTitleText());
        if (!icons.isEmpty())
            title->setImage(iconImage(icons.first()));
        placeImageRightOfTitle(title);
        QPointer<PZSetHeadDataApi> weak(this);
        // The raw title pointer is valid here because the title is both sender and context of the
        // connection. With two or more icons the first click swaps in the second icon, and later
        // clicks keep it. The insets are worked out again because the new image may have another
        // width.
        connect(title, &QAbstractButton::clicked, title, [weak, title, icons] {
            if (icons.size() >= 2) {
                title->setImage(iconImage(icons.at(1)));
                placeImageRightOfTitle(title);
            }
            if (weak)
                weak->itemClickWithPosition(QStringLiteral("center"));
        });
        QNNavigationViewController::setTitleView(page, title);
    } else {
        QNNavigationViewController::setTitleView(page, nullptr);
        page->setWindowTitle(text("title"));
    }

    // The strip is built without a parent, since it is not yet known whether it will be used. It
    // goes to the bar item when it holds at least one button; otherwise it is deleted here, and
    // the null item clears what an earlier call had put there.
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QWidget *inner = itemWithPosition(QStringLiteral("rightSecond"), text("rightSecondText"), cut(text("rightSecondIcon")), strip);
    QWidget *outer = itemWithPosition(QStringLiteral("right"), text("rightText"), cut(text("rightIcon")), strip);
    // The outer item stands rightmost, the inner one to its left.
    if (inner)
        row->addWidget(inner);
    if (outer)
        row->addWidget(outer);
    if (inner || outer) {
        QNNavigationViewController::setRightBarButtonItem(page, new QNBarButtonItem(strip, page));
    } else {
        delete strip;
        QNNavigationViewController::setRightBarButtonItem(page, nullptr);
    }
}

QStringList PZGetUserInfoApi::allowedUserKeys()
{
    return {QStringLiteral("phoneNo"), QStringLiteral("token"), QStringLiteral("pid"), QStringLiteral("wid"),
            QStringLiteral("storeId"), QStringLiteral("serveType"), QStringLiteral("bizSign")};
}

// Copies only the allowed keys out of the host's user data, so anything else the host stored there
// does not reach the page. A key the host did not set is left out. The SDK's own values are added
// afterwards under names that are not in the allowed list, so neither group overwrites the other.
QVariantMap PZGetUserInfoApi::answer()
{
    const QVariantMap userData = PZMiniAppGlobal::sharedPZMiniAppGlobal().userData;
    QVariantMap result;
    for (const QString &key : allowedUserKeys()) {
        if (userData.contains(key))
            result.insert(key, userData.value(key));
    }
    result.insert(QStringLiteral("sdkVersion"), PZMiniAppConfig::sdkVersion());
    result.insert(QStringLiteral("osType"), QStringLiteral("ios"));
    const QString appVersion = PZFileManager::appVersion();
    if (!appVersion.isEmpty())
        result.insert(QStringLiteral("appVersion"), appVersion);
    // A value the system does not give is left out, not answered empty.
    if (const QString osVersion = QSysInfo::productVersion(); !osVersion.isEmpty())
        result.insert(QStringLiteral("osVersion"), osVersion);
    result.insert(QStringLiteral("deviceType"), QString());
    result.insert(QStringLiteral("isPhoneX"), PZMiniAppTool::isIPhoneX());
    result.insert(QStringLiteral("isOpenLog"), true);
    return result;
}

void PZGetUserInfoApi::callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    // The handler is copied here, not moved, because it is called again just below.
    PZMiniAppApi::callApiWithParams(params, completionHandler);
    if (completionHandler)
        completionHandler(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(answer())).toJson(QJsonDocument::Compact)),
                          QVariant());
}

// Answers even when there is no page or the indicator is already up, so a caller waiting for the
// answer is not left hanging.
void PZShowProgressBarApi::callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    PZMiniAppApi::callApiWithParams(params, completionHandler);
    // The HUD lands a turn later: a second call before then must not add another one.
    static const char kRequested[] = "pz_progressRequested";
    if (PZPageViewController *page = pageOf(*this);
        page && !page->isLoadingShown() && !page->property(kRequested).toBool()) {
        // The mark covers the time between asking for the indicator and isLoadingShown() turning
        // true. Two calls in the same turn show it once: the second finds the mark set and skips.
        // The queued call takes the mark off in a later turn, so the indicator can be shown again
        // after a hide.
        page->setProperty(kRequested, true);
        page->showLoading();
        QPointer<PZPageViewController> guard(page);
        QMetaObject::invokeMethod(page, [guard] {
            if (guard)
                guard->setProperty(kRequested, false);
        }, Qt::QueuedConnection);
    }
    if (completionHandler)
        completionHandler(QVariant(), QVariant());
}

void PZHideProgressBarApi::callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    PZMiniAppApi::callApiWithParams(params, completionHandler);
    if (PZPageViewController *page = pageOf(*this))
        page->hideLoading();
    if (completionHandler)
        completionHandler(QVariant(), QVariant());
}

// Accepts plain base64 as well as a data URL, since the text after the last comma is taken:
// "data:image/png;base64,AAAA" gives "AAAA", and a text without a comma is used whole. Characters
// outside Latin-1 become question marks, which the decoding then skips.
QByteArray PZSaveImage2AlbumApi::imageBytes(const QString &base64Image)
{
    const QString last = base64Image.section(QLatin1Char(','), -1);
    if (last.isEmpty())
        return QByteArray();
    // Qt's lenient decoding skips whatever lies outside the alphabet (spaces, line breaks).
    return QByteArray::fromBase64(last.toLatin1());
}

void PZSaveImage2AlbumApi::callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    PZMiniAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariant text = vueParams().value(QStringLiteral("base64Image"));
    // A value that is not a string counts as missing instead of being converted, so a number is
    // not decoded as if it were base64. A missing or empty picture is answered with an empty
    // object, without a "success" field.
    const QString base64Image = text.typeId() == QMetaType::QString ? text.toString() : QString();
    if (base64Image.section(QLatin1Char(','), -1).isEmpty()) {
        // The parameter has the same name as the base's method and has already been moved from, so
        // "this->" is needed to reach the stored handler.
        if (this->completionHandler())
            this->completionHandler()(QStringLiteral("{}"), QVariant());
        return;
    }
    const QImage image = QImage::fromData(imageBytes(base64Image));
    // Bytes that are no picture are a failed save, answered as the album's would be.
    if (image.isNull()) {
        imageDidFinishSavingWithError(false, QStringLiteral("不是有效的图片"));
        return;
    }
    QPointer<PZSaveImage2AlbumApi> weak(this);
    PZCameraAlbumService::saveImageToAlbumWithImage(image, [weak](bool saved, const QString &error) {
        if (weak)
            weak->imageDidFinishSavingWithError(saved, error);
    });
}

// The common end of a save, whether the album reported it or the bytes were no picture. The page
// receives only {"success":true} or {"success":false}; the error text goes to the log.
void PZSaveImage2AlbumApi::imageDidFinishSavingWithError(bool saved, const QString &error)
{
    if (!saved)
        HBLog(QStringLiteral("图片保存失败 %1").arg(error));
    if (completionHandler())
        completionHandler()(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("success"), saved}}).toJson(QJsonDocument::Compact)),
                            QVariant());
}

// Hands the page the parameters kept in the global state. With none stored the answer is an empty
// JSON object.
void PZPushAnyPageApi::callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    PZMiniAppApi::callApiWithParams(params, completionHandler);
    const QVariantMap opening = PZMiniAppGlobal::sharedPZMiniAppGlobal().businessParams;
    if (completionHandler)
        completionHandler(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(opening)).toJson(QJsonDocument::Compact)),
                          QVariant());
}

// The frame is measured against the whole window, the same one cropThenCheck presents the crop
// page over; 375 x 667 is used when there is no page. A missing width reads as 0 and gives a frame
// of zero width, which PZAlbumPhotoShaping::cropImage treats as no crop.
QRectF PZChooseAlbumPhotoApi::configCrop() const
{
    const QVariantMap vue = vueParams();
    QWidget *page = pageOf(*this);
    const QSizeF screen = page && page->window() ? QSizeF(page->window()->size()) : QSizeF(375, 667);
    return PZAlbumPhotoShaping::configCrop(screen, vue.value(QStringLiteral("ratio")).toDouble(),
                                           vue.value(QStringLiteral("width")).toDouble());
}

// The limit in KB, or nothing when the page gave none or one that is not a number; the photo then
// keeps full quality. A numeric text such as "200" counts as 200, and 0 is a real limit, not a
// missing one.
std::optional<double> PZChooseAlbumPhotoApi::maxQuality() const
{
    const QVariant limit = vueParams().value(QStringLiteral("maxQuality"));
    bool ok = false;
    const double value = limit.toDouble(&ok);
    return limit.isValid() && ok ? std::optional(value) : std::nullopt;
}

bool PZChooseAlbumPhotoApi::wantsCrop() const { return vueParams().value(QStringLiteral("crop")).toBool(); }

void PZChooseAlbumPhotoApi::callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    PZMiniAppApi::callApiWithParams(params, std::move(completionHandler));
    QPointer<PZChooseAlbumPhotoApi> weak(this);
    QNAlertView::actionSheet(
        [weak](int index, int) {
            if (!weak)
                return;
            // Index 1 is the camera and 2 the album, in the order of the titles below. Any other
            // index ends the call without an answer.
            if (index == 1)
                weak->takePhoto();
            else if (index == 2)
                weak->pushAlbumPickerController();
        },
        QString(), QString(), QStringLiteral("取消"), QString(), {QStringLiteral("拍照"), QStringLiteral("从相册选取")});
}

void PZChooseAlbumPhotoApi::permissionAlert(const QString &title, const QString &message)
{
    // Both buttons only close the alert: the page hears nothing.
    QNAlertView::ask([](int) {}, title, message, QStringLiteral("取消"), {QStringLiteral("设置")});
}

// Checks one permission at a time and starts over after each request is answered, so the camera
// opens only after both checks have passed in the same run. The album is needed too, because the
// shot is saved there before it is cropped.
void PZChooseAlbumPhotoApi::takePhoto()
{
    QPointer<PZChooseAlbumPhotoApi> weak(this);
    const PZAuthorizationStatus camera = PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(PZAuthorizationType::camera);
    if (camera == PZAuthorizationStatus::restricted || camera == PZAuthorizationStatus::denied) {
        permissionAlert(QStringLiteral("无法使用相机"), QStringLiteral("请在iPhone的设置-隐私-相机中允许访问相机"));
        return;
    }
    if (camera == PZAuthorizationStatus::notDetermined) {
        PZSystemAuthority::requestAuthorizationDirectWithAuthorizationType(PZAuthorizationType::camera, [weak](bool granted) {
            // A refusal ends here without the alert; that alert appears when the user tries again
            // and the status is found to be denied.
            if (granted && weak)
                weak->takePhoto();
        });
        return;
    }
    const PZAuthorizationStatus album = PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(PZAuthorizationType::album);
    if (album == PZAuthorizationStatus::denied) {
        permissionAlert(QStringLiteral("无法访问相册"), QStringLiteral("请在iPhone的设置-隐私-相册中允许访问相册"));
        return;
    }
    if (album == PZAuthorizationStatus::notDetermined) {
        PZSystemAuthority::requestAuthorizationDirectWithAuthorizationType(PZAuthorizationType::album, [weak](bool) {
            // Asked once: an answer that leaves it undecided ends here rather than asking again.
            if (weak && PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(PZAuthorizationType::album)
                            != PZAuthorizationStatus::notDetermined)
                weak->takePhoto();
        });
        return;
    }
    pushImagePickerController();
}

// Opens the camera when the multimedia module is there and reports a video input; otherwise it
// only writes a log line. An empty photo from the camera is dropped, and the page gets no answer.
void PZChooseAlbumPhotoApi::pushImagePickerController()
{
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    if (!media || !media->hasVideoInput()) {
        PZSystemLog(QStringLiteral("模拟器中无法打开照相机,请在真机中使用"));
        return;
    }
    QPointer<PZChooseAlbumPhotoApi> weak(this);
    PZCameraAlbumService::openCameraWithSender(pageOf(*this), PZMediaType::image, [weak](const QImage &photo, const QUrl &) {
        if (weak && !photo.isNull())
            weak->imagePickerControllerDidFinishPicking(photo);
    });
}

void PZChooseAlbumPhotoApi::imagePickerControllerDidFinishPicking(const QImage &photo)
{
    // The photo as shot goes to the album first, under the saving indicator: the page's busy
    // indicator (the toast's spinner shows nothing without a text).
    QPointer<PZPageViewController> page = pageOf(*this);
    if (page)
        page->showLoading();
    QPointer<PZChooseAlbumPhotoApi> weak(this);
    // The page is held apart from the API object, so its indicator is hidden even when the API
    // object has gone in the meantime. A failed save stops the flow before cropping, while a good
    // one goes on with the photo in memory, not with a copy read back from the album.
    PZCameraAlbumService::saveImageToAlbumWithImage(photo, [weak, page, photo](bool saved, const QString &error) {
        if (page)
            page->hideLoading();
        if (!saved) {
            PZSystemLog(QStringLiteral("图片保存失败 %1").arg(error));
            return;
        }
        if (weak)
            weak->cropThenCheck(photo);
    });
}

// Asks for a single picture, so only the first entry of the answer is looked at. An album photo is
// not saved again and goes straight to cropThenCheck, where both sources meet.
void PZChooseAlbumPhotoApi::pushAlbumPickerController()
{
    QPointer<PZChooseAlbumPhotoApi> weak(this);
    PZCameraAlbumService::openAlbumWithSender(pageOf(*this), PZMediaType::image, 1,
                                              [weak](const QList<QImage> &images, const QList<PZAsset> &, bool) {
                                                  if (weak && !images.isEmpty() && !images.first().isNull())
                                                      weak->cropThenCheck(images.first());
                                              });
}

void PZChooseAlbumPhotoApi::cropThenCheck(const QImage &photo)
{
    if (!wantsCrop()) {
        checkPhoto(photo);
        return;
    }
    QWidget *page = pageOf(*this);
    QPointer<PZChooseAlbumPhotoApi> weak(this);
    // A cancelled crop gives no answer.
    PZMiniAppCropPage::presentOver(page ? page->window() : nullptr, photo, configCrop(), [weak](const QImage &cropped) {
        if (weak)
            weak->checkPhoto(cropped);
    });
}

// Decides between answering directly and uploading first. An upload needs both an access key and a
// true "upload"; with either one missing, the photo is sent back without an address.
void PZChooseAlbumPhotoApi::checkPhoto(const QImage &image)
{
    const QVariantMap vue = vueParams();
    const QString accessKey = vue.value(QStringLiteral("accessKey")).toString();
    const bool upload = vue.value(QStringLiteral("upload")).toBool();
    PZPageViewController *page = pageOf(*this);
    QPointer<PZMiniAppProgressHUD> hud = PZMiniAppProgressHUD::showHUDAddedTo(page ? page->window() : nullptr);
    if (accessKey.isEmpty() || !upload) {
        sendPhoto(image, QString());
        if (hud)
            hud->hideAnimated();
        return;
    }
    const QByteArray data = PZAlbumPhotoShaping::compressImage(image, maxQuality());
    // The bytes are decoded again only to learn the picture's size in pixels for the upload.
    const QImage sent = QImage::fromData(data, "JPEG");
    // The key's leading whole number, as the media centre takes it.
    const qint64 key = PZAlbumPhotoShaping::accessKeyNumber(accessKey);
    const QVariant wid = vue.value(QStringLiteral("wid"));
    QPointer<PZChooseAlbumPhotoApi> weak(this);
    PZMediaCenterUpload::uploadImageData(
        data, QSizeF(sent.size()), key, 10, QString(), wid.isValid() ? wid.toString() : QString(),
        [hud](float fraction) {
            // Reports may come from the upload's thread: the HUD is the GUI thread's.
            QMetaObject::invokeMethod(qApp, [hud, fraction] {
                if (hud)
                    hud->setProgress(fraction);
            }, Qt::QueuedConnection);
        },
        [weak, hud, image](const QString &url, const QVariant &) {
            // The photo itself is handed on, not the uploaded bytes; sendPhoto compresses it again
            // under the same limit. The HUD is hidden after the answer, whether or not the API
            // object still exists.
            if (weak)
                weak->sendPhoto(image, url);
            if (hud)
                hud->hideAnimated(kUploadHudHideMs);
        },
        [hud](const QString &message) {
            HBLog(message);
            if (hud)
                hud->hideAnimated();
        });
}

// Last step of the photo flow, with or without an upload. Each field is added only when it has a
// value, so a photo that could not be written leaves out imgBase64, and an empty address leaves
// out mediaCenterUrl. Base64 adds a third: 300 KB of JPEG become 400 KB of text.
void PZChooseAlbumPhotoApi::sendPhoto(const QImage &image, const QString &mediaCenterUrl)
{
    QJsonObject answer;
    const QByteArray data = PZAlbumPhotoShaping::compressImage(image, maxQuality());
    if (!data.isEmpty())
        answer.insert(QStringLiteral("imgBase64"), QString::fromLatin1(data.toBase64()));
    if (!mediaCenterUrl.isEmpty())
        answer.insert(QStringLiteral("mediaCenterUrl"), mediaCenterUrl);
    if (completionHandler())
        completionHandler()(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)), QVariant());
}

namespace PZMiniAppApis {
// The names are the ones the dispatcher knows these APIs by, so renaming a class must not change
// its text here. Each run of a factory makes a new object, which keeps the parameters and handler
// of one call apart from those of another.
void registerAll()
{
    PZMiniAppDispatch::registerBuiltIn(QStringLiteral("PZSetHeadDataApi"), [] { return new PZSetHeadDataApi; });
    PZMiniAppDispatch::registerBuiltIn(QStringLiteral("PZGetUserInfoApi"), [] { return new PZGetUserInfoApi; });
    PZMiniAppDispatch::registerBuiltIn(QStringLiteral("PZShowProgressBarApi"), [] { return new PZShowProgressBarApi; });
    PZMiniAppDispatch::registerBuiltIn(QStringLiteral("PZHideProgressBarApi"), [] { return new PZHideProgressBarApi; });
    PZMiniAppDispatch::registerBuiltIn(QStringLiteral("PZChooseAlbumPhotoApi"), [] { return new PZChooseAlbumPhotoApi; });
    PZMiniAppDispatch::registerBuiltIn(QStringLiteral("PZSaveImage2AlbumApi"), [] { return new PZSaveImage2AlbumApi; });
    PZMiniAppDispatch::registerBuiltIn(QStringLiteral("PZPushAnyPageApi"), [] { return new PZPushAnyPageApi; });
}
} // namespace PZMiniAppApis

#include "moc_PZMiniAppApis.cpp"
