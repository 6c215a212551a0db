/*
 * Checks access, builds a picker for the requested kind, shows it over a page's window and turns
 * its result into a list with one WBPhoto. Setting the manager type prepares the picker, and
 * presentFrom shows it only if that succeeded, so callers set the type first and can read
 * unavailableType to learn of a refusal. Results and cancels come back through the picker's
 * callbacks, and both end in dismiss.
 */
#include "WBPhotoPickerVC.h"

#include "QNAlertView.h"
#include "QNCommonTool.h"
#include "WBImagePickerController.h"

#include <QFileInfo>
#include <QTimer>

WBPhotoPickerVC::WBPhotoPickerVC(QObject *parent)
    : QObject(parent)
{
}

WBPhotoPickerVC::~WBPhotoPickerVC()
{
    // Until it is presented the picker has no parent and must be released here; afterwards the
    // window owns it.
    if (m_picker && !m_picker->parent())
        m_picker->deleteLater();
}

int WBPhotoPickerVC::tranformWBPhotoPickerVCMangerTypeForSourceType(int type)
{
    return (type == CameraPhoto || type == CameraVideo) ? WBImagePickerController::SourceTypeCamera
                                                        : WBImagePickerController::SourceTypePhotoLibrary;
}

void WBPhotoPickerVC::setPickerVCManagerType(int type)
{
    // Stored before preparing, because the preparation takes photo or video from this member and
    // only the source from its argument.
    m_managerType = type;
    pickerVCPrepareWithManagerType(type);
}

void WBPhotoPickerVC::pickerVCPrepareWithManagerType(int type)
{
    m_unavailableType = Available;
    if (type == CameraPhoto || type == CameraVideo) {
        if (!QNCommonTool::checkIsCanUseCamera()) {
            m_unavailableType = CameraUnavailable;
            return;
        }
    } else if (!QNCommonTool::checkIsCanUsePhotoAlbum()) {
        m_unavailableType = AlbumUnavailable;
        return;
    }
    const bool photo = m_managerType == CameraPhoto || m_managerType == AlbumPhoto;
    const bool video = m_managerType == CameraVideo || m_managerType == AlbumVideo;
    // AlbumAccess ends here: it runs the album check and sets unavailableType, but builds no
    // picker.
    if (!photo && !video)
        return;
    // A new preparation replaces the picker of an earlier one.
    if (m_picker)
        m_picker->deleteLater();
    auto *picker = new WBImagePickerController;
    picker->sourceType = WBImagePickerController::SourceType(tranformWBPhotoPickerVCMangerTypeForSourceType(type));
    picker->allowsEditing = false;
    picker->mediaTypes = {photo ? WBPickerInfo::kImageType : WBPickerInfo::kMovieType};
    if (video) {
        picker->videoMaximumDuration = kMaxVideoSeconds;
        picker->videoQuality = QStringLiteral("640x480");
    }
    // The picker can outlive this object once a window owns it, so its callbacks hold a weak
    // pointer and then do nothing.
    QPointer<WBPhotoPickerVC> guard(this);
    picker->didFinishPickingMedia = [guard](WBImagePickerController *p, const QVariantMap &info) {
        if (guard)
            guard->imagePickerController(p, info);
    };
    picker->didCancel = [guard](WBImagePickerController *p) {
        if (guard)
            guard->imagePickerControllerDidCancel(p);
    };
    m_picker = picker;
}

void WBPhotoPickerVC::presentFrom(QWidget *page)
{
    if (!m_picker || !page)
        return;
    QWidget *window = page->window();
    // Changing the parent hides a widget, so show has to follow. The first show also builds the
    // picker's content, and raise puts it above the window's other children.
    m_picker->setParent(window);
    m_picker->setGeometry(window->rect());
    m_picker->show();
    m_picker->raise();
}

void WBPhotoPickerVC::imagePickerController(WBImagePickerController *picker, const QVariantMap &info)
{
    const WBPhoto photo = WBPhoto::photoWithInfoDict(info);
    if (photo.mediaType == WBPickerInfo::kImageType) {
        if (finishPickingMedia)
            finishPickingMedia({photo});
        dismiss(picker);
    } else if (photo.mediaType == WBPickerInfo::kMovieType) {
        const qint64 size = QFileInfo(photo.videoUrl.toLocalFile()).size();
        // The limit is inclusive: 5 * 1024 * 1024 = 5242880 bytes pass, one byte more is refused.
        if (size <= kMaxVideoBytes) {
            if (finishPickingMedia)
                finishPickingMedia({photo});
            dismiss(picker);
        } else {
            // An empty list tells the page that nothing was taken, whereas a cancel does not call
            // it at all.
            if (finishPickingMedia)
                finishPickingMedia({});
            dismiss(picker, [] {
                QNAlertView::ask(nullptr, QString(), QStringLiteral("抱歉，视频过大，请选择其他视频"), QStringLiteral("确定"), {});
            });
        }
    }
}

void WBPhotoPickerVC::imagePickerControllerDidCancel(WBImagePickerController *picker) { dismiss(picker); }

void WBPhotoPickerVC::dismiss(WBImagePickerController *picker, std::function<void()> completion)
{
    // The picker is only hidden, not deleted; it goes with its window or when a new preparation
    // replaces it.
    if (picker)
        picker->hide();
    // Runs from the event loop after the current callback has returned, and is dropped if this
    // object is destroyed first.
    if (completion)
        QTimer::singleShot(0, this, std::move(completion));
}

#include "moc_WBPhotoPickerVC.cpp"
