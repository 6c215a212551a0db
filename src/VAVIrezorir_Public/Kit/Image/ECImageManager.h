#pragma once
// Downloads a server picture through the app's one image loader and, when asked, saves it to
// the photo album through the share manager; each request's result goes to that request's own
// callback (`savePhoteBlock` only remembers the latest one). One instance for the process;
// GUI thread.

#include <QImage>
#include <QString>

#include <functional>

class ECImageManager
{
public:
    // 0 failed (download: no image; album write: the image), 1 downloaded and not saved, 3 saved.
    enum SaveStatus : uint { SaveFailed = 0, Downloaded = 1, Saved = 3 };
    using SavePhoteBlock = std::function<void(const QImage &image, uint status)>;

    static ECImageManager &sharedECImageManager();

    ECImageManager(const ECImageManager &) = delete;
    ECImageManager &operator=(const ECImageManager &) = delete;

    SavePhoteBlock savePhoteBlock() const { return m_savePhoteBlock; }
    void setSavePhoteBlock(SavePhoteBlock block) { m_savePhoteBlock = std::move(block); }

    void requestImageWithURL(const QString &url, bool saveToAlbum, SavePhoteBlock block);
    // Saves to the album; on success also shows "保存成功".
    void savePicturesToAlbum(const QImage &image);

private:
    ECImageManager() = default;
    void report(const QImage &image, uint status) const;
    static void saveToAlbumFor(const QImage &image, SavePhoteBlock block);

    SavePhoteBlock m_savePhoteBlock;
};
