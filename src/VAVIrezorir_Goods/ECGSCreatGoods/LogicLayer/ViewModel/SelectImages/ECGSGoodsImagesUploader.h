#pragma once
// The object behind the create page's two image lists: one choice of images (camera or album,
// with the permission checks in front of them) and the upload of a batch of images to the media
// centre, answered with their addresses in the order of the batch.
//
// The choice needs the screen, so it is carried out by the chooser the module's interface
// installs (setChooser); this core holds the choice's settings and result callback and the
// upload. One instance lives in the goods creation service for as long as the create page. Main
// thread: every callback runs there. One batch at a time: a new batch replaces the last one's
// result.

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ECGSGoodsImagesUploader : public QObject
{
    Q_OBJECT
public:
    using PhotoBlock = std::function<void(const QList<QImage> &images)>;
    using UrlsBlock = std::function<void(const QStringList &urls)>;
    using TextBlock = std::function<void(const QString &text)>;
    // Carries out one choice for the uploader: shows the sheet, checks permissions, runs the
    // camera or the album and finally calls uploader->photoBlock (or nothing on a cancel).
    using Chooser = std::function<void(ECGSGoodsImagesUploader *uploader)>;

    explicit ECGSGoodsImagesUploader(QObject *parent = nullptr);
    ~ECGSGoodsImagesUploader() override;

    // The page that presents the sheet, the alerts and the pickers.
    QPointer<QObject> fromController;
    // How many images the album may return this time; the camera always yields one.
    quint64 maxImgsCount = 0;
    // The callback of the last choice.
    PhotoBlock photoBlock;

    // Stores the callback and starts a choice through the installed chooser (nothing happens
    // without one).
    void chooseCameraOrPhotoWithCompletion(PhotoBlock completion);
    // Uploads every image at once; answers once, with the addresses of the images whose upload
    // succeeded in the order of `images`, or with an empty text when none did (also for an empty
    // list, at once).
    void requesetUploadImages(const QList<QImage> &images, UrlsBlock successBlock, TextBlock errorBlock);
    // One upload: records its address on success, toasts the media centre's message on failure,
    // then calls `finish` in every case. Belongs to the running batch.
    void uploadToMCWithImage(const QImage &image, std::function<void()> finish);

    // The last batch's result.
    QStringList imgUrls() const { return m_imgUrls; }
    // How many uploads of the running batch are still out (0 once it has answered).
    int pendingUploads() const;

    static void setChooser(Chooser chooser);
    static Chooser chooser();
    static bool hasChooser();

private:
    struct Batch;
    QHash<QString, int> m_imgDic; // address -> position in the running batch
    QStringList m_imgUrls;
    std::shared_ptr<Batch> m_batch;
    int m_nextPosition = -1;
};
