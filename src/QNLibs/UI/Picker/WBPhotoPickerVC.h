#pragma once
// Takes one picture or video for a page: checks camera or album access, builds the picker for
// the chosen kind and hands the result back as a list of WBPhoto. Videos are limited to 60
// seconds and 5 MiB. GUI thread.

#include "WBImagePickerController.h"
#include "WBPhoto.h"

#include <QObject>
#include <QPointer>
#include <functional>


class WBPhotoPickerVC : public QObject
{
    Q_OBJECT
public:
    // 0 camera photo, 1 album photo, 2 album access only, 3 camera video, 4 album video.
    enum ManagerType { CameraPhoto = 0, AlbumPhoto = 1, AlbumAccess = 2, CameraVideo = 3, AlbumVideo = 4 };
    // 0 available, 1 camera refused, 2 album refused.
    enum UnavailableType { Available = 0, CameraUnavailable = 1, AlbumUnavailable = 2 };
    static constexpr qint64 kMaxVideoBytes = 5 * 1024 * 1024;
    static constexpr double kMaxVideoSeconds = 60;

    explicit WBPhotoPickerVC(QObject *parent = nullptr);
    ~WBPhotoPickerVC() override;

    int pickerVCManagerType() const { return m_managerType; }
    void setPickerVCManagerType(int type);
    void pickerVCPrepareWithManagerType(int type);
    int unavailableType() const { return m_unavailableType; }
    WBImagePickerController *imagePickerController() const { return m_picker; }
    std::function<void(const QList<WBPhoto> &)> finishPickingMedia;

    static int tranformWBPhotoPickerVCMangerTypeForSourceType(int type);

    // Shows the picker over the page's window (what presenting did).
    void presentFrom(QWidget *page);
    void imagePickerController(WBImagePickerController *picker, const QVariantMap &info);
    void imagePickerControllerDidCancel(WBImagePickerController *picker);

private:
    void dismiss(WBImagePickerController *picker, std::function<void()> completion = {});

    int m_managerType = 0;
    int m_unavailableType = Available;
    QPointer<WBImagePickerController> m_picker;
};
