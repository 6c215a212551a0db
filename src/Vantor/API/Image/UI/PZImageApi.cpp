#include "PZImageApi.h"

#include "KeptFile.h"

#include "PZCameraAlbumService.h"
#include "PZFileSystemManager.h"
#include "PZFileSystemManagerFolderApi.h"
#include "PZFileSystemUtil.h"
#include "PZPImagePickerConfig.h"
#include "PZPLog.h"
#include "PZPModalView.h"
#include "PZPPhotoPickerController.h"
#include "PZPSheetAlertView.h"
#include "QNClassRegistry.h"
#include "SystemPermissions.h"
#include "UIImage_QNCompress.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QWidget>
#include <cmath>
#include <optional>

namespace {

using Kind = platform::SystemPermissions::Kind;

QVariantMap imageMessage(const QString &text) { return {{QStringLiteral("errMsg"), text}}; }

// A list of texts as the page sent it; anything else counts as not given.
std::optional<QStringList> imageTexts(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant &item : value.toList()) {
        if (item.typeId() == QMetaType::QString)
            texts.append(item.toString());
    }
    return texts;
}

// A number or numeric text, as its integer value.
std::optional<int> imageInteger(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return int(qBound(-2147483648.0, number, 2147483647.0));
}

bool imageWrite(const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    // A file of the calling app's areas counts in its quota; the file of that name it replaces
    // is freed. (The chosen pictures' own folder is the container's, outside every app.)
    if (path.startsWith(PZFileSystemUtil::tmpPath() + QLatin1Char('/'))
        && !PZFileSystemUtil::fitsQuota(FILE_LIMIT_SIZE, bytes.size(), QFileInfo(path).isFile() ? QFileInfo(path).size() : 0))
        return false;
    return platform::KeptFile::write(path, bytes);
}

QString imageDigestName(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray imagePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

PZChooseImageApi::~PZChooseImageApi()
{
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("---%1-dealloc---").arg(QLatin1String(metaObject()->className())));
    delete m_pickerConfig;
}

QWidget *PZChooseImageApi::page() const { return qobject_cast<QWidget *>(currentVC()); }

void PZChooseImageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    m_count = imageInteger(p.value(QStringLiteral("count"))).value_or(9);
    m_sizeType = imageTexts(p.value(QStringLiteral("sizeType"))).value_or(QStringList{QStringLiteral("original"), QStringLiteral("compressed")});
    m_sourceType = imageTexts(p.value(QStringLiteral("sourceType"))).value_or(QStringList{QStringLiteral("camera"), QStringLiteral("album")});
    // The call lives until its answer (or until its page goes when none comes).
    holdUntilReleased();
    const bool camera = m_sourceType.contains(QLatin1String("camera"));
    const bool album = m_sourceType.contains(QLatin1String("album"));
    if (camera && !album) {
        takePhoto();
        return;
    }
    if (album && !camera) {
        pushPhotoPicker();
        return;
    }
    QPointer<PZChooseImageApi> self(this);
    PZPSheetAlertView *sheet = PZPSheetAlertView::sheetAlertViewWithItemList(
        {QStringLiteral("拍照"), QStringLiteral("从手机相册选择")},
        [self](int index, const QString &) {
            if (!self)
                return;
            if (index == 0)
                self->takePhoto();
            else
                self->pushPhotoPicker();
        },
        [self] {
            if (!self)
                return;
            self->fail()(imageMessage(QStringLiteral("chooseImage:fail cancel")));
            if (self)
                self->release();
        });
    if (!sheet) {
        fail()(imageMessage(QStringLiteral("chooseImage:fail 没有可显示的窗口")));
        release();
        return;
    }
    sheet->show();
}

void PZChooseImageApi::showSettingsDialog(const QString &title, const QString &content)
{
    QWidget *view = page();
    if (!view)
        return;
    PZPModalView *modal = PZPModalView::modalViewWithFrame(
        view->rect(), title, content, [] { platform::SystemPermissions::instance().openSettings({}); }, {});
    modal->setConfirmText(QStringLiteral("设置"));
    modal->setShowCancelBtn(false);
    modal->show(view);
}

void PZChooseImageApi::takePhoto()
{
    platform::SystemPermissions &permissions = platform::SystemPermissions::instance();
    const int camera = permissions.status(Kind::Camera);
    if (camera == platform::SystemPermissions::Restricted || camera == platform::SystemPermissions::Denied) {
        showSettingsDialog(QStringLiteral("无法使用相机"), QStringLiteral("请在iPhone的设置-隐私-相机中允许访问相机"));
        return;
    }
    QPointer<PZChooseImageApi> self(this);
    if (camera == platform::SystemPermissions::NotDetermined) {
        // The answer is queued onto the main thread.
        permissions.request(Kind::Camera, [self](bool granted, int) {
            if (self && granted)
                self->takePhoto();
        });
        return;
    }
    // The photo is saved into the album too, so the album must be open to us.
    const int album = permissions.status(Kind::Album);
    if (album == platform::SystemPermissions::Denied) {
        showSettingsDialog(QStringLiteral("无法访问相册"), QStringLiteral("请在iPhone的设置-隐私-相册中允许访问相册"));
        return;
    }
    if (album == platform::SystemPermissions::NotDetermined) {
        permissions.request(Kind::Album, [self](bool, int) {
            if (self)
                self->takePhoto();
        });
        return;
    }
    pushImagePickerController();
}

void PZChooseImageApi::pushImagePickerController()
{
    QWidget *view = page();
    if (!view) {
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("模拟器中无法打开照相机,请在真机中使用"));
        return;
    }
    QPointer<PZChooseImageApi> self(this);
    PZCameraAlbumService::openCameraWithSender(view, PZMediaType::image, [self](const QImage &image, const QUrl &) {
        if (self)
            self->cameraFinished(image);
    });
}

void PZChooseImageApi::cameraFinished(const QImage &image)
{
    if (image.isNull())
        return;
    QPointer<PZChooseImageApi> self(this);
    PZCameraAlbumService::saveImageToAlbumWithImage(image, [self, image](bool saved, const QString &error) {
        if (!self)
            return;
        if (!saved) {
            if (PZPLog::enabled())
                PZPLog::write(QStringLiteral("图片保存失败 %1").arg(error));
            return;
        }
        self->successCallbackWithPhotos({image});
    });
}

void PZChooseImageApi::pushPhotoPicker()
{
    QWidget *view = page();
    if (!view) {
        fail()(imageMessage(QStringLiteral("chooseImage:fail 没有可显示的窗口")));
        release();
        return;
    }
    auto *picker = new PZPPhotoPickerController(9, 4);
    picker->maxImagesCount = m_count;
    picker->allowPickingOriginalPhoto = m_sizeType.contains(QLatin1String("original"));
    delete m_pickerConfig;
    m_pickerConfig = new PZPImagePickerConfig;
    m_pickerConfig->configWithImagePicker(picker);
    m_pickerConfig->setOnlyOriginal(m_sizeType.contains(QLatin1String("original")) && !m_sizeType.contains(QLatin1String("compressed")));
    QPointer<PZChooseImageApi> self(this);
    picker->didFinishPickingPhotosHandle = [self](const QList<QImage> &photos, const QList<PZAsset> &, bool) {
        if (self)
            self->successCallbackWithPhotos(photos);
    };
    picker->presentFrom(view);
}

void PZChooseImageApi::successCallbackWithPhotos(const QList<QImage> &photos)
{
    if (m_answered)
        return;
    m_answered = true;
    // The pictures go into the calling app's folder, whichever app is on screen when chosen.
    const CallingApp calling(callerAppId());
    QVariantList paths;
    QVariantList files;
    const QString tmp = PZFileSystemUtil::tmpPath();
    const QString chosen = PZFileSystemUtil::chooseImagePath();
    for (const QImage &photo : photos) {
        const QByteArray png = imagePng(photo);
        const QString name = imageDigestName(png) + QStringLiteral(".png");
        // The answered path is the copy's: it only counts once both writes held.
        const bool kept = !tmp.isEmpty() && imageWrite(tmp + QLatin1Char('/') + name, png);
        const QString answered = chosen + QLatin1Char('/') + name;
        if (!kept || !imageWrite(answered, png))
            continue;
        paths.append(answered);
        files.append(QVariantMap{{QStringLiteral("path"), answered}, {QStringLiteral("size"), qulonglong(png.size())}});
    }
    success()(QVariantMap{{QStringLiteral("tempFilePaths"), paths},
                          {QStringLiteral("tempFiles"), files},
                          {QStringLiteral("errMsg"), QStringLiteral("chooseImage:ok")},
                          {QStringLiteral("failedCount"), qulonglong(photos.size() - files.size())}});
    release();
}

void PZCompressImageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const QVariant srcValue = p.value(QStringLiteral("src"));
    const QString src = srcValue.typeId() == QMetaType::QString ? srcValue.toString() : QString();
    if (src.isEmpty() || !PZFileSystemUtil::hasSchemaWithPath(src) || PZFileSystemUtil::isUsrDirWithPath(src)
        || !PZFileSystemUtil::staysInArea(src)) {
        fail()(imageMessage(QStringLiteral("compressImage:fail file doesn't exist")));
        return;
    }
    const int quality = imageInteger(p.value(QStringLiteral("quality"))).value_or(80);
    const QString real = PZFileSystemUtil::realPath(src);
    const QImage image = QFileInfo(real).isFile() ? QImage(real) : QImage();
    const QByteArray jpeg = UIImage_QNCompress::jpegData(image, quality / 100.0);
    const QString name = imageDigestName(jpeg);
    const QString tmp = PZFileSystemUtil::tmpPath();
    if (jpeg.isEmpty() || tmp.isEmpty() || !imageWrite(tmp + QLatin1Char('/') + name, jpeg)) {
        fail()(imageMessage(QStringLiteral("compressImage:failed")));
        return;
    }
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("compressImage:ok")},
                          {QStringLiteral("tempFilePath"), QStringLiteral("%1tmp/%2").arg(QLatin1String(PZP_FILE_SCHEMA), name)}});
}

void PZImageApis::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZChooseImageApi>();
    registry.registerClass<PZCompressImageApi>();
}

#include "moc_PZImageApi.cpp"
