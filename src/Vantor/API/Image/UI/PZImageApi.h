#pragma once
// Images from the device for a mini program's page. chooseImage takes one photo with the camera
// or picks photos from the album through the dressed photo picker, writes each as a PNG named
// by its digest and answers their real paths (in the folder of chosen pictures, which uploadFile
// may read) and sizes. compressImage re-encodes a "tmp" or "store" picture as JPEG at a quality
// and answers its virtual path in "tmp". Refused permissions, a cancelled camera and a picker
// closed by its close button end without an answer. Main thread.

#include "PZPAppApi.h"
#include "PZPImagePickerConfig.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;

class PZChooseImageApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZChooseImageApi() = default;
    ~PZChooseImageApi() override;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

    int count() const { return m_count; }
    QStringList sizeType() const { return m_sizeType; }
    QStringList sourceType() const { return m_sourceType; }
    PZPImagePickerConfig *pickerConfig() const { return m_pickerConfig; }

    // The camera path with its permission checks.
    void takePhoto();
    void pushImagePickerController();
    void pushPhotoPicker();
    // Writes each picture as a PNG file and answers.
    void successCallbackWithPhotos(const QList<QImage> &photos);

private:
    void showSettingsDialog(const QString &title, const QString &content);
    void cameraFinished(const QImage &image);
    QWidget *page() const;

    int m_count = 9;
    QStringList m_sizeType;
    QStringList m_sourceType;
    QPointer<PZPImagePickerConfig> m_pickerConfig;
    bool m_answered = false;
};

class PZCompressImageApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZCompressImageApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

namespace PZImageApis {
void registerClasses();
}
