/*
 * Starts one upload per image of a list and reports the addresses once the last upload has
 * answered; image picking is handed to a chooser function shared by the whole process.
 * requesetUploadImages makes a Batch, stores it as m_batch and calls uploadToMCWithImage for each
 * image, passing the place through m_nextPosition. The upload callbacks hold the Batch themselves,
 * so it outlives a newer request, but its result is delivered only while it is still m_batch.
 */
#include "ECGSGoodsImagesUploader.h"

#include "QNConfig.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNNetworkService.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
constexpr qint64 kUploaderAccountType = 10;
constexpr quint64 kUploaderFileType = 1;

ECGSGoodsImagesUploader::Chooser &uploaderChooser()
{
    static ECGSGoodsImagesUploader::Chooser chooser;
    return chooser;
}
} // namespace

// One running batch: the images in input order and how many uploads are still out. Images are
// told apart by their position, not by their pixels, so two equal pictures keep two places.
struct ECGSGoodsImagesUploader::Batch
{
    QList<QImage> images;
    int pending = 0;
    QHash<int, QString> urlAt;
};

ECGSGoodsImagesUploader::ECGSGoodsImagesUploader(QObject *parent) : QObject(parent) {}

ECGSGoodsImagesUploader::~ECGSGoodsImagesUploader() = default;

void ECGSGoodsImagesUploader::setChooser(Chooser chooser)
{
    uploaderChooser() = std::move(chooser);
}

ECGSGoodsImagesUploader::Chooser ECGSGoodsImagesUploader::chooser()
{
    return uploaderChooser();
}

bool ECGSGoodsImagesUploader::hasChooser()
{
    return bool(uploaderChooser());
}

int ECGSGoodsImagesUploader::pendingUploads() const
{
    // Counts the latest batch only, and reaches 0 before the result is delivered, since that
    // delivery is queued.
    return m_batch ? m_batch->pending : 0;
}

void ECGSGoodsImagesUploader::chooseCameraOrPhotoWithCompletion(PhotoBlock completion)
{
    // The chooser is handed only this object, so the block has to be in place before the call.
    // Without a chooser it stays stored and is not called here.
    photoBlock = std::move(completion);
    if (uploaderChooser())
        uploaderChooser()(this);
    else
        QNLog(QStringLiteral("no image chooser installed"));
}

void ECGSGoodsImagesUploader::requesetUploadImages(const QList<QImage> &images, UrlsBlock successBlock,
                                                   TextBlock errorBlock)
{
    m_imgUrls.clear();
    m_imgDic.clear();
    auto batch = std::make_shared<Batch>();
    batch->images = images;
    m_batch = batch;
    QPointer<ECGSGoodsImagesUploader> self(this);
    const auto assemble = [self, batch, successBlock, errorBlock] {
        // Once a newer request has replaced m_batch, the older one ends without calling either
        // block.
        if (!self || self->m_batch != batch)
            return;
        // Input order, whatever order the uploads finished in; failed ones leave no gap.
        QStringList urls;
        for (int i = 0; i < batch->images.size(); ++i) {
            const QString url = batch->urlAt.value(i);
            if (!url.isEmpty())
                urls.append(url);
        }
        self->m_imgUrls = urls;
        if (urls.isEmpty()) {
            if (errorBlock)
                errorBlock(QString());
        } else if (successBlock) {
            successBlock(urls);
        }
    };
    if (images.isEmpty()) {
        // With no images no upload callback would ever arrive, so errorBlock runs here, before the
        // method returns.
        assemble();
        return;
    }
    // Set in full before the first upload starts; counting up inside the loop could reach 0 early
    // if an upload answered at once.
    batch->pending = int(images.size());
    for (int i = 0; i < images.size(); ++i) {
        m_nextPosition = i;
        // The last answer queues assemble, so the blocks run from the event loop and not inside an
        // upload callback. If the uploader is gone, qApp carries the call and assemble returns at
        // its first check.
        uploadToMCWithImage(images.at(i), [self, batch, assemble] {
            if (--batch->pending == 0)
                QMetaObject::invokeMethod(self ? static_cast<QObject *>(self.data()) : qApp, assemble,
                                          Qt::QueuedConnection);
        });
    }
    // m_batch stays set after the loop, so it is the -1 that keeps a later direct upload from
    // writing into one of its places.
    m_nextPosition = -1;
}

void ECGSGoodsImagesUploader::uploadToMCWithImage(const QImage &image, std::function<void()> finish)
{
    const std::shared_ptr<Batch> batch = m_batch;
    // The image's place in the running batch; an upload outside a batch records nothing.
    const int position = batch ? m_nextPosition : -1;
    const QString uid = QNModelMapper::textOf(QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey))
                                                  .value_or(QVariantMap())
                                                  .value(QStringLiteral("wid")));
    // The access key is a build setting; the media centre masks it in its log.
    const qint64 accessKey = QNConfig::sharedQNConfig().updataFileAccessKey().toLongLong();
    QPointer<ECGSGoodsImagesUploader> self(this);
    QNNetworkService::uploadFileWithFilePath(
        QString(), image, accessKey, kUploaderAccountType, QString(), uid, kUploaderFileType,
        [](float progress) { QNLog(QStringLiteral("goods image upload %1").arg(double(progress))); },
        [self, batch, position, finish](const QString &url, const QVariant &) {
            // An empty address still counts as finished but leaves its place out. A late answer of
            // a replaced batch fills its own urlAt and stays out of m_imgDic, which by then serves
            // the newer batch.
            if (!url.isEmpty() && batch && position >= 0) {
                batch->urlAt.insert(position, url);
                if (self && self->m_batch == batch)
                    self->m_imgDic.insert(url, position);
            }
            if (finish)
                finish();
        },
        [finish](const QString &message) {
            QNSVP::showSVPWithType(2, message, 2, true, nullptr);
            if (finish)
                finish();
        });
}

#include "moc_ECGSGoodsImagesUploader.cpp"
