#include "ECImagePickerController.h"

#include "PZCameraAlbumService.h"

#include <QPointer>
#include <QWidget>

ECImagePickerController::ECImagePickerController(int maxImagesCount, int columnNumber,
                                                 ECImagePickerControllerDelegate *delegate)
    : m_maxImagesCount(maxImagesCount), m_columnNumber(columnNumber), m_delegate(delegate)
{
}

std::unique_ptr<ECImagePickerController> ECImagePickerController::imagePickerSelectPhotoWithDelegate(
    ECImagePickerControllerDelegate *delegate)
{
    return std::unique_ptr<ECImagePickerController>(new ECImagePickerController(kMaxImagesCount, kColumnNumber, delegate));
}

void ECImagePickerController::setCurrentIndex(qint64 index)
{
    m_currentIndex = index;
    // Never below nothing: a caller that already holds 5 or more gets no further picture.
    m_maxImagesCount = int(qMax<qint64>(0, kMaxImagesCount - index));
}

void ECImagePickerController::present(QWidget *from)
{
    if (!from || m_maxImagesCount <= 0)
        return;
    PZPickerConfiguration &configuration = PZPickerConfiguration::shared();
    configuration.allowSelectImage = true;
    configuration.allowSelectVideo = false;
    configuration.allowRecordVideo = false;
    configuration.allowTakePhoto = false;
    configuration.allowSelectOriginal = true;
    // Still pictures only: the chooser copies the settings when it is made, and the shared
    // switch goes back at once for every other chooser.
    configuration.allowSelectGif = false;
    ECImagePickerControllerDelegate *delegate = m_delegate;
    // The chooser outlives this preset; a delegate that is an object is asked only while it lives.
    QPointer<QObject> alive(dynamic_cast<QObject *>(delegate));
    const bool guarded = !alive.isNull();
    PZCameraAlbumService::openAlbumWithSender(
        from, PZMediaType::image, m_maxImagesCount,
        [delegate, alive, guarded](const QList<QImage> &images, const QList<PZAsset> &, bool) {
            if (guarded && !alive)
                return;
            QList<QImage> photos;
            for (const QImage &image : images) {
                if (!image.isNull())
                    photos.append(image);
            }
            if (delegate && !photos.isEmpty())
                delegate->imagePickerDidFinishPickingPhotos(photos);
        });
    configuration.allowSelectGif = true;
}
