#pragma once
// Carries out one image choice for the goods image uploader: the sheet "拍照" / "从相册选取",
// the camera and photo-album permission checks with their explanations, the camera (the photo
// is saved to the album, then cropped to a square) and the album chooser (at most the uploader's
// count, cropped to the square alike). The result goes to the uploader's photoBlock; a cancel
// or a missing permission calls nothing. install() hands it to the uploader when the module
// registers. Stateless apart from the uploader it serves; GUI thread.

#include <QImage>
#include <QList>
#include <QPointer>

class ECGSGoodsImagesUploader;
class QWidget;

class ECGSGoodsImagesChooser
{
public:
    static void install();

    // The steps of one choice, in the order they run.
    static void chooseFor(ECGSGoodsImagesUploader *uploader);
    static void takePhoto(QPointer<ECGSGoodsImagesUploader> uploader);
    static void pushCameraController(QPointer<ECGSGoodsImagesUploader> uploader);
    static void pushImagePickerController(QPointer<ECGSGoodsImagesUploader> uploader);
    // The photo taken: saved to the album (the page busy meanwhile), then the square crop page.
    static void didTakePhoto(QPointer<ECGSGoodsImagesUploader> uploader, const QImage &photo);
    // The pictures chosen in the album, cropped to the square as the camera's photo is.
    static void didPickPictures(QPointer<ECGSGoodsImagesUploader> uploader, const QList<QImage> &pictures);

private:
    static QWidget *page(const ECGSGoodsImagesUploader *uploader);
    static void explainRefusal(const QString &title, const QString &message);
};
