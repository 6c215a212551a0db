#include "GCImageManager.h"

#include "QNImageLoader.h"
#include "QNSVP.h"
#include "QNShareManager.h"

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
    // The share manager tells the outcome itself; a saved picture is reported first, then told.
    // The manager is the process's one instance, so the answer always finds it.
    QNShareManager::sharedQNShareManager().saveToPhoto(image, [this, image](bool saved) {
        report(image, saved ? Saved : Failed);
        if (saved)
            QNSVP::showSVPWithType(2, QStringLiteral("保存成功"), 2, true, nullptr);
    });
}
