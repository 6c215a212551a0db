/*
 * Opens the camera and album pages, saves media and reads album items back. Each opening first
 * rewrites the one shared PZPickerConfiguration, general settings first and the media type next,
 * and then makes the page. File work runs on the global thread pool, and its results return
 * through cameraAlbumPost to the application's thread. The quick sheet builds on the two plain
 * openings and turns a camera result into the album's form.
 */
#include "PZCameraAlbumService.h"

#include "PZAlbumChooser.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PhotoAlbum.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QVBoxLayout>

namespace {
// Queued even when called from the GUI thread, so the function runs from the event loop and not
// inside the caller's own call. Without an application object it is dropped.
void cameraAlbumPost(std::function<void()> fn)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// Picks the window to open over: the sender's own, else that of the top-most presented page, else
// the key window.
QWidget *cameraAlbumHost(QWidget *sender)
{
    if (sender && sender->window())
        return sender->window();
    QWidget *top = QNCommonTool::topPresentingWidget();
    return top ? top->window() : QNCommonTool::keyWindow();
}

// The write function runs on a pool thread after the caller has returned, so it must own whatever
// it uses; both callers capture by value. It runs even without a completion. The error text is
// passed on only when the write fails.
void cameraAlbumSave(std::function<bool(QString *)> write, PZCameraAlbumService::SaveCompletion completion)
{
    QThreadPool::globalInstance()->start([write, completion] {
        QString error;
        const bool ok = write(&error);
        if (completion)
            cameraAlbumPost([completion, ok, error] { completion(ok, ok ? QString() : error); });
    });
}
} // namespace

// Made at first use with the struct's defaults. Every caller gets a reference to the same object,
// so a change stays until something writes that field again.
PZPickerConfiguration &PZPickerConfiguration::shared()
{
    static PZPickerConfiguration configuration;
    return configuration;
}

PZCameraAlbumService &PZCameraAlbumService::service()
{
    static PZCameraAlbumService instance;
    return instance;
}

std::optional<PZMediaType> PZCameraAlbumService::mediaTypeFromRaw(int raw)
{
    // The check keeps the cast within the enum: 2 gives video, while 3 or -1 gives no value.
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return PZMediaType(raw);
}

// Fields not assigned here, such as allowSelectGif, keep their present values. The four media
// switches belong to applyMediaType, which the openings call next.
void PZCameraAlbumService::defoutConfiguration()
{
    PZPickerConfiguration &config = PZPickerConfiguration::shared();
    config.allowSelectOriginal = false;
    config.navBarColor = UIColor_PZ::shex(PZUIComponentsStyle::kAlbumBarColor);
    config.bottomToolBarBgColor = UIColor_PZ::shex(PZUIComponentsStyle::kAlbumBarColor);
    config.albumListBgColor = UIColor_PZ::shex(PZUIComponentsStyle::kAlbumBarColor);
    config.bottomBtnsNormalBgColor = UIColor_PZ::brandColor(1);
    config.indexLabelBgColor = UIColor_PZ::brandColor(1);
    config.separatorColor = QColor(Qt::transparent);
    config.arrowDownImageName = QN_PICTURE("pzui_picker_arrow_down");
    config.unselectedImageName = QN_PICTURE("pzui_picker_unselected");
    // Read from the service at each call, which also replaces a limit left in the shared settings.
    config.maxSelectCount = service().maxSelectedCount();
}

void PZCameraAlbumService::applyMediaType(PZMediaType mediaType)
{
    PZPickerConfiguration &config = PZPickerConfiguration::shared();
    // Phrased as exclusions so that "all" turns both on: image gives images only, video gives
    // videos only.
    const bool images = mediaType != PZMediaType::video;
    const bool videos = mediaType != PZMediaType::image;
    config.allowTakePhoto = images;
    config.allowSelectImage = images;
    config.allowRecordVideo = videos;
    config.allowSelectVideo = videos;
}

void PZCameraAlbumService::saveImageToAlbumWithImage(const QImage &image, SaveCompletion completion)
{
    // The lambda holds its own QImage; implicit sharing makes that copy cheap, and a later edit by
    // the caller detaches instead of changing what is written.
    cameraAlbumSave([image](QString *error) { return platform::PhotoAlbum::instance().writeImage(image, error); },
                    std::move(completion));
}

void PZCameraAlbumService::saveVideoToAlbumWithVideoUrl(const QUrl &videoUrl, SaveCompletion completion)
{
    // Only a local file is copied; anything else is refused before a thread starts.
    if (!videoUrl.isLocalFile()) {
        // Posted rather than called directly, so a refusal arrives asynchronously just as a
        // finished save does.
        if (completion)
            cameraAlbumPost([completion] { completion(false, QStringLiteral("不是本地视频文件")); });
        return;
    }
    const QString path = videoUrl.toLocalFile();
    cameraAlbumSave([path](QString *error) { return platform::PhotoAlbum::instance().writeVideo(path, error); },
                    std::move(completion));
}

void PZCameraAlbumService::openCameraWithSender(QWidget *sender, PZMediaType mediaType, CameraCompletion completion)
{
    defoutConfiguration();
    applyMediaType(mediaType);
    QPointer<QWidget> guard(sender);
    // A null QPointer alone can't tell "no sender given" from "sender destroyed meanwhile". With
    // this flag, the first case still opens the camera over the top-most page, while the second
    // opens nothing and never calls the completion.
    const bool hadSender = sender != nullptr;
    cameraAlbumPost([guard, hadSender, completion] {
        if (hadSender && !guard)
            return;
        new PZCameraPanel(cameraAlbumHost(guard), completion);
    });
}

void PZCameraAlbumService::openAlbumWithSender(QWidget *sender, PZMediaType mediaType, AlbumCompletion completion)
{
    defoutConfiguration();
    applyMediaType(mediaType);
    new PZAlbumChooser(cameraAlbumHost(sender), std::move(completion));
}

void PZCameraAlbumService::openAlbumWithSender(QWidget *sender, PZMediaType mediaType, int maxSelectedCount,
                                               AlbumCompletion completion)
{
    defoutConfiguration();
    applyMediaType(mediaType);
    PZPickerConfiguration &config = PZPickerConfiguration::shared();
    // Must follow defoutConfiguration, which writes the service's limit into the same field. With
    // 3 passed and a service limit of 9, the chooser is made under 3 and the field then returns to
    // 9.
    config.maxSelectCount = maxSelectedCount;
    // The chooser copies the settings when it is made; the shared ones go back at once.
    new PZAlbumChooser(cameraAlbumHost(sender), std::move(completion));
    config.maxSelectCount = service().maxSelectedCount();
}

void PZCameraAlbumService::openCameraAlbumWithSender(QWidget *sender, PZMediaType mediaType, AlbumCompletion completion)
{
    defoutConfiguration();
    applyMediaType(mediaType);
    PZPickerConfiguration::shared().maxPreviewCount = 0;
    // The quick sheet: the camera or the album; both report as the album does.
    auto *content = new QWidget;
    // Two rows of 50 with no margins or spacing fill exactly 100; another button needs a larger
    // height here.
    content->setFixedHeight(2 * 50);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const PZPickerConfiguration &config = PZPickerConfiguration::shared();
    // Depends on applyMediaType having run: allowTakePhoto is false only for video, so "all" also
    // shows the photo title.
    const QString cameraTitle = config.allowTakePhoto ? QStringLiteral("拍照") : QStringLiteral("录像");
    PZButton *camera = PZButton::button(cameraTitle, QColor(Qt::black), UIFont_PZ::barndFont(16));
    PZButton *album = PZButton::button(QStringLiteral("从相册选择"), QColor(Qt::black), UIFont_PZ::barndFont(16));
    camera->setObjectName(QStringLiteral("quickCamera"));
    album->setObjectName(QStringLiteral("quickAlbum"));
    for (PZButton *button : {camera, album}) {
        button->setFixedHeight(50);
        layout->addWidget(button);
    }
    // The buttons need the sheet, but the sheet is made from the content that holds them. They
    // share this slot, which is filled once the sheet exists, and the QPointer inside turns null
    // if the sheet is destroyed.
    auto holder = std::make_shared<QPointer<PZAlertController>>();
    for (int index : {0, 1}) {
        (index == 0 ? camera : album)->setActionBlock([holder, index](PZButton *, int) {
            // A second tap while the sheet is closing is ignored, so it can't change the index
            // already chosen. The index is set before the dismissal starts, so that it is in place
            // when the sheet reports.
            if (*holder && !(*holder)->isDismissing()) {
                (*holder)->setActionIndex(index);
                (*holder)->dismissSheetView();
            }
        });
    }
    // The sender may be destroyed while the sheet is open. The guard then passes null, which both
    // openings take as "no sender", so the chosen page still opens over the top-most one.
    QPointer<QWidget> guard(sender);
    PZAlertController *sheet = PZAlertController::sheetWithTitleItem(
        std::nullopt, content, QStringLiteral("取消"), QString(),
        [guard, mediaType, completion](PZButton *, int index) {
            // Matches the button order above: 0 is the camera, 1 the album. Any other index opens
            // nothing and leaves the completion uncalled.
            if (index == 1) {
                openAlbumWithSender(guard, mediaType, completion);
            } else if (index == 0) {
                // Both lists get one entry, so they stay parallel. A photo comes with a null asset
                // because it has no album file to name; a video comes as an empty image plus its
                // path. A result with neither calls nothing.
                openCameraWithSender(guard, mediaType, [completion](const QImage &image, const QUrl &video) {
                    if (!completion)
                        return;
                    if (!image.isNull())
                        completion({image}, {PZAsset{}}, false);
                    else if (video.isLocalFile())
                        completion({QImage()}, {PZAsset{video.toLocalFile(), true}}, false);
                });
            }
        });
    *holder = sheet;
}

void PZCameraAlbumService::getOriginalImageWithAsset(const PZAsset &asset, ImageHandler resultHandler)
{
    if (!resultHandler)
        return;
    // This answer is given inside the call, before it returns, unlike the posted one below. A
    // caller must be ready for both orders.
    if (asset.isNull() || asset.video) {
        resultHandler(QImage(), {});
        return;
    }
    const QString path = asset.filePath;
    QThreadPool::globalInstance()->start([path, resultHandler] {
        QImageReader reader(path);
        // Applies the orientation stored in the file, so a photo taken sideways comes out upright.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        QVariantMap info{{QStringLiteral("path"), path}};
        if (image.isNull())
            info.insert(QStringLiteral("error"), QStringLiteral("图片已损坏，无法读取"));
        cameraAlbumPost([resultHandler, image, info] { resultHandler(image, info); });
    });
}

// Works like getOriginalImageWithAsset but fits the picture to a size. For a target of 100x100, an
// unrotated 400x200 picture is decoded at 200x100 and cut from x = 50, y = 0. An empty or invalid
// size returns the whole picture.
void PZCameraAlbumService::getCoverImageWithAsset(const PZAsset &asset, const QSize &size, ImageHandler resultHandler)
{
    if (!resultHandler)
        return;
    if (asset.isNull() || asset.video) {
        resultHandler(QImage(), {});
        return;
    }
    const QString path = asset.filePath;
    QThreadPool::globalInstance()->start([path, size, resultHandler] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // Fill the target size exactly: scale to cover it, then cut the middle.
        if (size.isValid() && !size.isEmpty() && reader.size().isValid())
            reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatioByExpanding));
        QImage image = reader.read();
        QVariantMap info{{QStringLiteral("path"), path}};
        if (image.isNull())
            info.insert(QStringLiteral("error"), QStringLiteral("图片已损坏，无法读取"));
        else if (size.isValid() && !size.isEmpty())
            image = image.copy((image.width() - size.width()) / 2, (image.height() - size.height()) / 2, size.width(),
                               size.height());
        cameraAlbumPost([resultHandler, image, info] { resultHandler(image, info); });
    });
}

// Builds the URL from the path without opening the file, so a URL in the answer doesn't prove that
// the video exists or plays. No pool thread is needed, but the answer is still posted.
void PZCameraAlbumService::getVideoWithAsset(const PZAsset &asset, VideoHandler resultHandler)
{
    if (!resultHandler)
        return;
    if (asset.isNull() || !asset.video) {
        resultHandler(QUrl(), {});
        return;
    }
    const QUrl url = QUrl::fromLocalFile(asset.filePath);
    const QVariantMap info{{QStringLiteral("path"), asset.filePath}};
    cameraAlbumPost([resultHandler, url, info] { resultHandler(url, info); });
}

void PZCameraAlbumService::getAVAssetForVideoWithAsset(const PZAsset &asset, MediaAssetHandler resultHandler)
{
    if (!resultHandler)
        return;
    if (asset.isNull() || !asset.video) {
        resultHandler(QUrl(), QVariant(), {});
        return;
    }
    const QUrl url = QUrl::fromLocalFile(asset.filePath);
    const QVariantMap info{{QStringLiteral("path"), asset.filePath}};
    // The audio mix is an invalid QVariant in every answer; only the URL and the path carry data.
    cameraAlbumPost([resultHandler, url, info] { resultHandler(url, QVariant(), info); });
}
