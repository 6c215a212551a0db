#include "PZPMediaApis.h"

#include <algorithm>
#include <cmath>

#include "KeptFile.h"

#include "PZCameraAlbumService.h"
#include "PZFileSystemUtil.h"
#include "PZMediaPreviewController.h"
#include "PZMediaPreviewPaging.h"
#include "PZPCodeRecognizerController.h"
#include "PZPScanCodeKinds.h"
#include "QNClassRegistry.h"
#include "QNImageLoader.h"
#include "QNNavigationViewController.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace {

QVariantMap mediaAnswer(const QString &errMsg) { return {{QStringLiteral("errMsg"), errMsg}}; }

// A virtual path whose file, links followed, stays in the mini program's own area: a link
// planted in "usr" must not hand the album or the page a file from elsewhere.
bool mediaReadablePath(const QString &virtualPath)
{
    return PZFileSystemUtil::hasSchemaWithPath(virtualPath) && PZFileSystemUtil::staysInArea(virtualPath);
}

QWidget *mediaPageOf(QObject *currentVC) { return qobject_cast<QWidget *>(currentVC); }

// The EXIF orientation value the reader found (1 when none).
int mediaExifOrientation(QImageReader &reader)
{
    switch (int(reader.transformation())) {
    case QImageIOHandler::TransformationMirror: return 2;
    case QImageIOHandler::TransformationRotate180: return 3;
    case QImageIOHandler::TransformationFlip: return 4;
    case QImageIOHandler::TransformationFlipAndRotate90: return 5;
    case QImageIOHandler::TransformationRotate90: return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
    case QImageIOHandler::TransformationRotate270: return 8;
    default: return 1;
    }
}

// The extension of a path's last part ("" for none), as a file name's suffix after its last dot.
QString mediaPathExtension(const QString &path)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QImage mediaDecode(const QString &realPath, int *orientation)
{
    QImageReader reader(realPath);
    reader.setAutoTransform(true);
    // The stored orientation is read before the picture, which the reader then turns upright.
    const int stored = mediaExifOrientation(reader);
    const QImage image = reader.read();
    if (orientation)
        *orientation = image.isNull() ? 1 : stored;
    return image;
}

// The viewer's addresses: a virtual path becomes its file, when it stays in its area; a file URL
// of the page's own becomes an empty page, so a page cannot show files outside its own folders.
// Other addresses stay as they are (the image loader decides what it fetches).
QStringList mediaViewerAddresses(const QStringList &entries)
{
    QStringList addresses;
    for (const QString &entry : entries) {
        if (PZFileSystemUtil::hasSchemaWithPath(entry)) {
            addresses.append(mediaReadablePath(entry) ? QUrl::fromLocalFile(PZFileSystemUtil::realPath(entry)).toString() : QString());
            continue;
        }
        const bool local = QUrl(entry).isLocalFile() || entry.trimmed().startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
        addresses.append(local ? QString() : entry);
    }
    return addresses;
}

// Opens the preview over the calling page's window.
void mediaPresentPreview(QObject *currentVC, const QStringList &list, int start, bool showmenu)
{
    QWidget *page = mediaPageOf(currentVC);
    if (!page)
        return;
    auto *preview = new PZMediaPreviewController(list, uint(start), PZMediaPreviewPicker{});
    preview->showmenu = showmenu;
    preview->presentFrom(page);
}

} // namespace

QString PZPMediaApis::orientationName(int exifOrientation)
{
    switch (exifOrientation) {
    case 3: return QStringLiteral("down");
    case 8: return QStringLiteral("left");
    case 6: return QStringLiteral("right");
    case 2: return QStringLiteral("up-mirrored");
    case 4: return QStringLiteral("down-mirrored");
    case 5: return QStringLiteral("left-mirrored");
    case 7: return QStringLiteral("right-mirrored");
    default: return QStringLiteral("up");
    }
}

QString PZPMediaApis::generateNewTypeFrom(const QString &type)
{
    using namespace PZPScanCodeKinds;
    const struct
    {
        const char *kind;
        const char *name;
    } table[] = {
        {kQR, "QR_CODE"},       {kAztec, "AZTEC"},        {kCode39, "CODE_39"}, {kCode39Mod43, "CODE_39"},
        {kCode93, "CODE_93"},   {kCode128, "CODE_128"},   {kDataMatrix, "DATA_MATRIX"}, {kEAN8, "EAN_8"},
        {kEAN13, "EAN_13"},     {kITF14, "ITF"},          {kPDF417, "PDF_417"}, {kUPCE, "UPC_E"},
        {kInterleaved2of5, "CODE_25"},
    };
    for (const auto &row : table) {
        if (type == QLatin1String(row.kind))
            return QLatin1String(row.name);
    }
    return {};
}

void PZPreviewImageApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const QVariantList urls = p.value(QStringLiteral("urls")).toList();
    if (p.value(QStringLiteral("urls")).typeId() != QMetaType::QVariantList || urls.isEmpty()) {
        fail()(mediaAnswer(QStringLiteral("previewImage:fail parameter error: parameter.urls should be Array instead of Undefined;")));
        return;
    }
    QStringList list;
    for (const QVariant &entry : urls) {
        if (entry.typeId() == QMetaType::QString)
            list.append(entry.toString());
    }
    const QString current = p.value(QStringLiteral("current")).toString();
    int start = 0;
    if (p.contains(QStringLiteral("current"))) {
        const qsizetype at = list.lastIndexOf(current);
        start = at < 0 ? 0 : int(at);
    }
    const QVariant showmenu = p.value(QStringLiteral("showmenu"));
    if (!list.isEmpty())
        mediaPresentPreview(currentVC(), mediaViewerAddresses(list), start,
                            showmenu.isValid() && !showmenu.toString().isEmpty() ? showmenu.toBool() : true);
    success()(mediaAnswer(QStringLiteral("previewImage:ok")));
}

void PZPreviewMediaApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const QVariantList sources = p.value(QStringLiteral("sources")).toList();
    if (p.value(QStringLiteral("sources")).typeId() != QMetaType::QVariantList || sources.isEmpty()) {
        fail()(mediaAnswer(QStringLiteral("previewMedia:fail parameter error: parameter.urls should be Array instead of Undefined;")));
        return;
    }
    // The position's integer value (a number or numeric text), its fraction cut off; a value
    // past the range of positions stays past it.
    const double position = p.value(QStringLiteral("current")).toDouble();
    const qint64 current = std::isfinite(position) ? qint64(std::clamp(std::trunc(position), -9.0e18, 9.0e18)) : -1;
    // Compared as unsigned numbers: a negative position is past the end too.
    if (quint64(current) > quint64(sources.size() - 1)) {
        fail()(mediaAnswer(QStringLiteral("previewMedia:current bigger than count")));
        return;
    }
    QStringList list;
    for (const QVariant &source : sources)
        list.append(source.toMap().value(QStringLiteral("url")).toString());
    const QVariant showmenu = p.value(QStringLiteral("showmenu"));
    mediaPresentPreview(currentVC(), mediaViewerAddresses(list), int(current), showmenu.isValid() && !showmenu.toString().isEmpty() ? showmenu.toBool() : true);
    success()(mediaAnswer(QStringLiteral("previewMedia:ok")));
}

void PZGetImageInfoApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString src = vueParams().value(QStringLiteral("src")).toString();
    const QUrl url(src);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && host != QLatin1String("tmp")
        && host != QLatin1String("store") && host != QLatin1String("usr");
    if (!web) {
        answerForPath(src);
        return;
    }
    holdUntilReleased();
    QNImageLoader::shared()->load(url, this, [this, src](const QImage &image, const QString &) {
        // An image that never arrives leaves the call unanswered.
        if (!image.isNull())
            webImageArrived(image, src);
        release();
    });
}

void PZGetImageInfoApi::webImageArrived(const QImage &image, const QString &src)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The extension of the address's path, not of its query or fragment, so the copy's name
    // stays one plain file name inside "tmp".
    const QString extension = mediaPathExtension(QUrl(src).path());
    const QString name = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex()) + QLatin1Char('.') + extension;
    const QString folder = PZFileSystemUtil::tmpPath();
    QDir().mkpath(folder);
    if (folder.isEmpty() || !platform::KeptFile::write(QDir(folder).filePath(name), png)) {
        fail()(mediaAnswer(QStringLiteral("getImageInfo:fail invalid")));
        return;
    }
    answerForPath(QStringLiteral("pzfile://tmp/%1").arg(name));
}

void PZGetImageInfoApi::answerForPath(const QString &virtualPath)
{
    const QString extension = mediaPathExtension(virtualPath);
    if (extension.isEmpty() || !mediaReadablePath(virtualPath)) {
        fail()(mediaAnswer(QStringLiteral("getImageInfo:fail image not found (404)")));
        return;
    }
    int orientation = 1;
    const QImage image = mediaDecode(PZFileSystemUtil::realPath(virtualPath), &orientation);
    if (image.isNull()) {
        fail()(mediaAnswer(QStringLiteral("getImageInfo:fail invalid")));
        return;
    }
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getImageInfo:ok")},
                          {QStringLiteral("width"), image.width()},
                          {QStringLiteral("height"), image.height()},
                          {QStringLiteral("type"), extension.toLower()},
                          {QStringLiteral("orientation"), PZPMediaApis::orientationName(orientation)},
                          {QStringLiteral("path"), virtualPath}});
}

void PZSaveImageToPhotosAlbumApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString filePath = vueParams().value(QStringLiteral("filePath")).toString();
    const QString notFound = QStringLiteral("saveImageToPhotosAlbum:fail file not found");
    if (filePath.isEmpty() || !mediaReadablePath(filePath)) {
        fail()(mediaAnswer(notFound));
        return;
    }
    const QImage image = mediaDecode(PZFileSystemUtil::realPath(filePath), nullptr);
    if (image.isNull()) {
        fail()(mediaAnswer(notFound));
        return;
    }
    holdUntilReleased();
    PZCameraAlbumService::saveImageToAlbumWithImage(image, [this](bool saved, const QString &) {
        if (saved)
            success()(mediaAnswer(QStringLiteral("saveImageToPhotosAlbum:ok")));
        else
            fail()(mediaAnswer(QStringLiteral("saveImageToPhotosAlbum:failed")));
        release();
    });
}

void PZSaveVideoToPhotosAlbumApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QString filePath = vueParams().value(QStringLiteral("filePath")).toString();
    if (filePath.isEmpty() || !mediaReadablePath(filePath)) {
        fail()(mediaAnswer(QStringLiteral("saveVideoToPhotosAlbum:fail file not found")));
        return;
    }
    holdUntilReleased();
    PZCameraAlbumService::saveVideoToAlbumWithVideoUrl(QUrl::fromLocalFile(PZFileSystemUtil::realPath(filePath)),
                                                       [this](bool saved, const QString &) {
        if (saved)
            success()(mediaAnswer(QStringLiteral("saveVideoToPhotosAlbum:ok")));
        else
            fail()(mediaAnswer(QStringLiteral("saveVideoToPhotosAlbum:failed")));
        release();
    });
}

void PZScanCodeApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    QStringList scanType{QLatin1String(kScanTypeBarCode), QLatin1String(kScanTypeQrCode)};
    if (p.contains(QStringLiteral("scanType"))) {
        scanType.clear();
        for (const QVariant &word : p.value(QStringLiteral("scanType")).toList()) {
            if (word.typeId() == QMetaType::QString)
                scanType.append(word.toString());
        }
    }
    QNNavigationViewController *navigation = nullptr;
    if (QWidget *page = mediaPageOf(currentVC()))
        navigation = QNNavigationViewController::navigationControllerOf(page);
    if (!navigation) {
        fail()(mediaAnswer(QStringLiteral("scanCode:fail cancel")));
        return;
    }
    holdUntilReleased();
    auto *scanner = new PZPCodeRecognizerController();
    scanner->scanType = scanType;
    scanner->onlyFromCamera = p.value(QStringLiteral("onlyFromCamera")).toBool();
    QPointer<PZScanCodeApi> self(this);
    scanner->codeRecognizerBlock = [self](const QString &result, const QString &type) {
        if (!self)
            return;
        QVariantMap body{{QStringLiteral("errMsg"), QStringLiteral("scanCode:ok")},
                         {QStringLiteral("result"), result},
                         {QStringLiteral("charSet"), QStringLiteral("UTF-8")},
                         {QStringLiteral("rawData"), QString::fromLatin1(result.toUtf8().toBase64())}};
        const QString name = PZPMediaApis::generateNewTypeFrom(type);
        if (!name.isEmpty())
            body.insert(QStringLiteral("scanType"), name);
        self->success()(body);
        self->release();
    };
    scanner->cancelScanBlock = [self](bool cancelled) {
        if (!self || !cancelled)
            return;
        self->fail()(mediaAnswer(QStringLiteral("scanCode:fail cancel")));
        self->release();
    };
    navigation->pushViewController(scanner, true);
}

void PZPMediaApiHandlers::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZPreviewImageApi>();
    registry.registerClass<PZPreviewMediaApi>();
    registry.registerClass<PZGetImageInfoApi>();
    registry.registerClass<PZSaveImageToPhotosAlbumApi>();
    registry.registerClass<PZSaveVideoToPhotosAlbumApi>();
    registry.registerClass<PZScanCodeApi>();
}

#include "moc_PZPMediaApis.cpp"
