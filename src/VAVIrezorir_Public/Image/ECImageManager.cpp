/*
 * Downloads a picture and, if asked, passes it on to be saved to the photo album, reporting the
 * outcome through one stored block. A request stores the block first; the download's answer then
 * either reports directly or goes through savePicturesToAlbum, which reports when saving ends. The
 * callbacks reach the object through its static instance, so they need no lifetime guard.
 */
#include "ECImageManager.h"

#include "QNImageLoader.h"
#include "QNSVP.h"
#include "QNShareManager.h"

#include <QUrl>

ECImageManager &ECImageManager::sharedECImageManager()
{
    static ECImageManager instance;
    return instance;
}

void ECImageManager::report(const QImage &image, uint status) const
{
    if (m_savePhoteBlock)
        m_savePhoteBlock(image, status);
}

void ECImageManager::requestImageWithURL(const QString &url, bool saveToAlbum, SavePhoteBlock block)
{
    m_savePhoteBlock = std::move(block);
    // An empty address never starts a download; the loader answers it as refused.
    QNImageLoader::shared()->load(QUrl(url), nullptr, [saveToAlbum](const QImage &image, const QString &error) {
        auto &manager = sharedECImageManager();
        // Either sign of failure is enough, and the block then gets a null image.
        if (image.isNull() || !error.isEmpty())
            manager.report(QImage(), SaveFailed);
        else if (saveToAlbum)
            manager.savePicturesToAlbum(image);
        else
            manager.report(image, Downloaded);
    });
}

void ECImageManager::savePicturesToAlbum(const QImage &image)
{
    QNShareManager::sharedQNShareManager().saveToPhoto(image, [image](bool success) {
        auto &manager = sharedECImageManager();
        if (success) {
            manager.report(image, Saved);
            QNSVP::showSVPWithType(2, QStringLiteral("保存成功"), 2, true, nullptr);
        } else {
            // Unlike after a failed download, the block still receives the picture here.
            manager.report(image, SaveFailed);
        }
    });
}
