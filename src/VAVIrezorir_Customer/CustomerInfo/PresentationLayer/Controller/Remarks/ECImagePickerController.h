#pragma once
// The album preset the remarks bar opens: still photos from the app's album chooser, no video,
// no GIF, no camera, full-size pictures offered, the chooser closing once the user picks. The
// number still allowed is 5 less the pictures the caller has already collected (setCurrentIndex).
// The chosen pictures, in the order they were chosen, go to the delegate. GUI thread; the
// caller owns the preset until it is presented.

#include <QImage>
#include <QList>

#include <functional>
#include <memory>

class QWidget;

class ECImagePickerControllerDelegate
{
public:
    virtual ~ECImagePickerControllerDelegate() = default;
    virtual void imagePickerDidFinishPickingPhotos(const QList<QImage> &photos) = 0;
};

class ECImagePickerController
{
public:
    static constexpr int kMaxImagesCount = 5;
    static constexpr int kColumnNumber = 4;

    static std::unique_ptr<ECImagePickerController> imagePickerSelectPhotoWithDelegate(ECImagePickerControllerDelegate *delegate);

    qint64 currentIndex() const { return m_currentIndex; }
    // Also sets the number still allowed to 5 less it.
    void setCurrentIndex(qint64 index);
    int maxImagesCount() const { return m_maxImagesCount; }
    int columnNumber() const { return m_columnNumber; }

    // Shows the album chooser over `from`'s window.
    void present(QWidget *from);

private:
    ECImagePickerController(int maxImagesCount, int columnNumber, ECImagePickerControllerDelegate *delegate);

    int m_maxImagesCount = kMaxImagesCount;
    int m_columnNumber = kColumnNumber;
    qint64 m_currentIndex = 0;
    ECImagePickerControllerDelegate *m_delegate = nullptr;
};
