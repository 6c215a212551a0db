#include "GCImageManager.h"

#include "PZToastPresenter.h"
#include "PhotoAlbum.h"
#include "QNImageLoader.h"

#include <QUrl>

GCImageManager &GCImageManager::sharedECImageManager()
{
    static GCImageManager instance;
    return instance;
}

void GCImageManager::report(const QImage &image, int status)
{
    if (m_savePhoteBlock)
        m_savePhoteBlock(image, status);
}

void GCImageManager::requestImageWithURL(const QString &url, bool saveToAlbum, SavePhoteBlock block)
{
    m_savePhoteBlock = std::move(block);
    QNImageLoader::shared()->downloadImage(
        QUrl(url), nullptr,
        [this, saveToAlbum](const QImage &image, const QString &) {
            // No picture is a failure, whether or not the loader named an error: a caller told
            // "downloaded" would go on to share or save nothing.
            if (image.isNull()) {
                report(QImage(), Failed);
                return;
            }
            if (saveToAlbum)
                savePicturesToAlbum(image);
            else
                report(image, Downloaded);
        },
        kDownloadTimeoutMs);
}

void GCImageManager::savePicturesToAlbum(const QImage &image)
{
    QString error;
    const bool saved = !image.isNull() && platform::PhotoAlbum::instance().writeImage(image, &error);
    PZToastPresenter::makeToastWithMessage(saved ? QStringLiteral("已保存到手机相册") : QStringLiteral("保存失败"));
    report(image, saved ? Saved : Failed);
}
