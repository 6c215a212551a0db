#pragma once
// One entry to the camera and the photo album: a camera panel, the album chooser (the pictures
// and videos of the album's folder, chosen in a grid inside the main window), a quick sheet
// that offers both, saving into the album, and reading an album item back. The service fixes
// which media may be taken or picked, how many items may be chosen and the chooser's look;
// every result reaches the page on the GUI thread. One instance for the process; GUI thread.

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;

enum class PZMediaType : int { all = 0, image = 1, video = 2 };

// One item of the album: a file inside the album's folder. An empty path is no item.
struct PZAsset
{
    QString filePath;
    bool video = false;

    bool isNull() const { return filePath.isEmpty(); }
    bool operator==(const PZAsset &other) const { return filePath == other.filePath && video == other.video; }
};

// The chooser's settings, shared by every chooser and camera panel the process opens.
struct PZPickerConfiguration
{
    bool allowSelectOriginal = true;
    bool allowTakePhoto = true;
    bool allowRecordVideo = true;
    bool allowSelectImage = true;
    bool allowSelectVideo = true;
    // Whether GIF pictures are offered with the still ones (a preset may switch them off).
    bool allowSelectGif = true;
    int maxSelectCount = 9;
    int maxPreviewCount = 20;
    QColor navBarColor;
    QColor bottomToolBarBgColor;
    QColor albumListBgColor;
    QColor bottomBtnsNormalBgColor;
    QColor indexLabelBgColor;
    QColor separatorColor;
    QString arrowDownImageName;
    QString unselectedImageName;

    static PZPickerConfiguration &shared();
};

class PZCameraAlbumService
{
public:
    using SaveCompletion = std::function<void(bool success, const QString &error)>;
    using CameraCompletion = std::function<void(const QImage &image, const QUrl &videoUrl)>;
    using AlbumCompletion = std::function<void(const QList<QImage> &images, const QList<PZAsset> &assets, bool original)>;
    using ImageHandler = std::function<void(const QImage &image, const QVariantMap &info)>;
    using VideoHandler = std::function<void(const QUrl &playerItem, const QVariantMap &info)>;
    using MediaAssetHandler = std::function<void(const QUrl &asset, const QVariant &audioMix, const QVariantMap &info)>;

    static PZCameraAlbumService &service();

    // Kept for callers; nothing here reads it.
    bool isSaveToAlbum() const { return m_isSaveToAlbum; }
    void setIsSaveToAlbum(bool save) { m_isSaveToAlbum = save; }
    // Items chosen at once at most; read at every opening, so a change reaches the next one.
    int maxSelectedCount() const { return m_maxSelectedCount; }
    void setMaxSelectedCount(int count) { m_maxSelectedCount = count; }

    static std::optional<PZMediaType> mediaTypeFromRaw(int raw);

    // Saving runs off the GUI thread; the completion comes back on it.
    static void saveImageToAlbumWithImage(const QImage &image, SaveCompletion completion);
    static void saveVideoToAlbumWithVideoUrl(const QUrl &videoUrl, SaveCompletion completion);

    // The camera panel over the top-most page (on the next turn of the event loop). The
    // completion gets the photo or the recorded video's file; cancelling calls nothing.
    static void openCameraWithSender(QWidget *sender, PZMediaType mediaType, CameraCompletion completion);
    // The album chooser, shown at once. The completion gets the chosen images and their items
    // in the order chosen (a video's image is empty) and the original-size flag.
    static void openAlbumWithSender(QWidget *sender, PZMediaType mediaType, AlbumCompletion completion);
    // The same with a limit of chosen items for this opening only: the service's own limit, which
    // every later opening reads, stays as it was.
    static void openAlbumWithSender(QWidget *sender, PZMediaType mediaType, int maxSelectedCount,
                                    AlbumCompletion completion);
    // A sheet offering the camera and the album; either ends in the same completion.
    static void openCameraAlbumWithSender(QWidget *sender, PZMediaType mediaType, AlbumCompletion completion);

    // Reading items back. An absent item answers at once with absent values; otherwise the
    // answer comes on the GUI thread.
    static void getOriginalImageWithAsset(const PZAsset &asset, ImageHandler resultHandler);
    static void getCoverImageWithAsset(const PZAsset &asset, const QSize &size, ImageHandler resultHandler);
    static void getVideoWithAsset(const PZAsset &asset, VideoHandler resultHandler);
    static void getAVAssetForVideoWithAsset(const PZAsset &asset, MediaAssetHandler resultHandler);

    // Writes the service's settings into the shared chooser settings.
    static void defoutConfiguration();

private:
    PZCameraAlbumService() = default;
    bool m_isSaveToAlbum = true;
    int m_maxSelectedCount = 9;
    static void applyMediaType(PZMediaType mediaType);
};
