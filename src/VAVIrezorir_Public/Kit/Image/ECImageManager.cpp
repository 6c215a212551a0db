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
    m_savePhoteBlock = block;
    // Each download answers its own caller: with one shared callback, a page that asked for a
    // second picture would also receive the first one's result and could show or save it as its own.
    // An empty address never starts a download; the loader answers it as refused.
    QNImageLoader::shared()->load(QUrl(url), nullptr, [saveToAlbum, block](const QImage &image, const QString &error) {
        if (image.isNull() || !error.isEmpty()) {
            if (block)
                block(QImage(), SaveFailed);
        } else if (saveToAlbum) {
            saveToAlbumFor(image, block);
        } else if (block) {
            block(image, Downloaded);
        }
    });
}

void ECImageManager::savePicturesToAlbum(const QImage &image)
{
    saveToAlbumFor(image, [](const QImage &saved, uint status) { sharedECImageManager().report(saved, status); });
}

void ECImageManager::saveToAlbumFor(const QImage &image, SavePhoteBlock block)
{
    QNShareManager::sharedQNShareManager().saveToPhoto(image, [image, block](bool success) {
        if (success)
            QNSVP::showSVPWithType(2, QStringLiteral("保存成功"), 2, true, nullptr);
        if (block)
            block(image, success ? Saved : SaveFailed);
    });
}
