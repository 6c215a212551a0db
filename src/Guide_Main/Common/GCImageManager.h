#pragma once
// Downloads one picture through the app's image loader and, when asked, saves it to the photo
// album. Reports (image, status) to the block of the latest request: 0 download or save failed,
// 1 downloaded (not saved), 3 saved. One instance for the process; GUI thread.

#include <QImage>
#include <QString>
#include <functional>

class GCImageManager
{
public:
    enum Status : int { Failed = 0, Downloaded = 1, Saved = 3 };
    using SavePhoteBlock = std::function<void(const QImage &image, int status)>;

    static GCImageManager &sharedECImageManager();
    GCImageManager(const GCImageManager &) = delete;
    GCImageManager &operator=(const GCImageManager &) = delete;

    // The block replaces the earlier one; it runs later, never inside this call.
    void requestImageWithURL(const QString &url, bool saveToAlbum, SavePhoteBlock block);
    void savePicturesToAlbum(const QImage &image);

    SavePhoteBlock savePhoteBlock() const { return m_savePhoteBlock; }
    void setSavePhoteBlock(SavePhoteBlock block) { m_savePhoteBlock = std::move(block); }

    // A transfer that sends nothing for this long fails.
    static constexpr int kDownloadTimeoutMs = 15000;

private:
    GCImageManager() = default;
    void report(const QImage &image, int status);

    SavePhoteBlock m_savePhoteBlock;
};
