/*
 * Runs the downloads of the share pop-up and passes on their progress and end.
 * requestDownloadImageUrls saves pictures slice by slice through QNNetworkService, while
 * requestDownloadUrls hands its whole list to QNShareManager. A batch object stands for each
 * request; the view model's lists own it, and the service callbacks hold it weakly. A batch that
 * was cancelled or taken off its list gives no further answers, so callbacks must check it before
 * they act.
 */
#include "ECContentMaterialSharePopViewModel.h"

#include "QNNetworkService.h"
#include "QNString.h"

#include <QPointer>

// One picture batch over its slices; lives while it runs, held by the view model.
struct ECContentMaterialSharePopViewModel::ImageBatch
{
    QStringList urls;
    qsizetype next = 0; // first address of the running slice
    QString sign;
    bool cancelled = false;
    ProgressBlock progress;
    ImageCompleteBlock complete;
    ImageFailureBlock failure;
};

// Stands for one requestDownloadUrls call, pictures included. It carries just the cancel mark,
// since the queue itself is kept separately.
struct ECContentMaterialSharePopViewModel::VideoBatch
{
    bool cancelled = false;
};

ECContentMaterialSharePopViewModel::ECContentMaterialSharePopViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECContentMaterialSharePopViewModel::~ECContentMaterialSharePopViewModel()
{
    // Nothing reaches a pop-up that is gone; what already runs may end on its own.
    for (const auto &batch : std::as_const(m_imageBatches))
        batch->cancelled = true;
    for (const auto &batch : std::as_const(m_videoBatches))
        batch->cancelled = true;
}

void ECContentMaterialSharePopViewModel::requestDownloadUrls(const QStringList &urls, qint64 downloadType,
                                                            ProgressBlock progressBlock, VideoCompleteBlock completeBlock)
{
    auto batch = std::make_shared<VideoBatch>();
    m_videoBatches.append(batch);
    // The list must stay the owner: with a strong pointer in the callbacks, a finished batch would
    // live as long as they do.
    std::weak_ptr<VideoBatch> weak = batch;
    QPointer<ECContentMaterialSharePopViewModel> self(this);
    auto progress = [weak, progressBlock](int count, int total) {
        const auto batch = weak.lock();
        if (batch && !batch->cancelled && progressBlock)
            progressBlock(count, total);
    };
    auto completion = [self, weak, completeBlock](bool allSaved) {
        const auto batch = weak.lock();
        if (!self || !batch || batch->cancelled)
            return;
        // Taken off the list first, because completeBlock may start or cancel downloads; nothing
        // of the view model is touched after it.
        self->m_videoBatches.removeAll(batch);
        if (completeBlock)
            completeBlock(allSaved);
    };
    auto &manager = QNShareManager::sharedQNShareManager();
    if (downloadType == 1) {
        m_downloadQueue = manager.downloadMultipleVideosToAlbumWithUrls(urls, false, progress, completion, nullptr);
    } else if (downloadType == 0) {
        m_downloadQueue = manager.downloadMultipleImagesToAlbumWithUrls(urls, false, progress, completion, nullptr);
    } else {
        // Other types also save pictures, but keep their queue apart, so that they do not replace
        // the one for types 0 and 1.
        m_downloadWaterMaskQueues =
            manager.downloadMultipleImagesToAlbumWithUrls(urls, false, progress, completion, nullptr);
    }
}

void ECContentMaterialSharePopViewModel::requestDownloadImageUrls(const QStringList &urls, ProgressBlock progressBlock,
                                                                 ImageCompleteBlock completeBlock,
                                                                 ImageFailureBlock failureBlock)
{
    auto batch = std::make_shared<ImageBatch>();
    batch->urls = urls;
    batch->progress = std::move(progressBlock);
    batch->complete = std::move(completeBlock);
    batch->failure = std::move(failureBlock);
    // This has to come before the first slice starts: the slice callbacks hold the batch weakly,
    // so without the list it would be gone once this method returns.
    m_imageBatches.append(batch);
    if (urls.isEmpty()) {
        // Nothing to save counts as saved, answered from the event loop like every other end.
        QPointer<ECContentMaterialSharePopViewModel> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, batch] {
                // The batch can be cancelled between the posting and this call; the strong capture
                // keeps it alive, so the mark has to be checked.
                if (!self || batch->cancelled)
                    return;
                self->m_imageBatches.removeAll(batch);
                // The total is 0 here, so a receiver must not divide by it.
                if (batch->progress)
                    batch->progress(0, 0);
                if (batch->complete)
                    batch->complete();
            },
            Qt::QueuedConnection);
        return;
    }
    startImageSlice(batch);
}

void ECContentMaterialSharePopViewModel::startImageSlice(const std::shared_ptr<ImageBatch> &batch)
{
    // mid() stops at the end of the list, so the last slice may be shorter. If a slice held 10, 25
    // addresses would run as 10, 10 and 5, at offsets 0, 10 and 20.
    const QStringList slice = batch->urls.mid(batch->next, kImageSliceSize);
    // A copy, because batch->next moves on: late progress from this slice still counts from its
    // own start.
    const qint64 offset = batch->next;
    const qint64 total = batch->urls.size();
    std::weak_ptr<ImageBatch> weak = batch;
    QPointer<ECContentMaterialSharePopViewModel> self(this);

    // The slice's count of downloaded pictures, as a count of the whole list: the slices before
    // it were all downloaded, else the batch would have ended.
    auto report = [weak, offset, total](qint64 downloaded) {
        const auto batch = weak.lock();
        // With offset 10, 3 downloaded and 25 in all, this reports 13 of 25.
        if (batch && !batch->cancelled && batch->progress)
            batch->progress(offset + downloaded, total);
    };
    auto fail = [self, weak](const QList<QVariantMap> &results) {
        const auto batch = weak.lock();
        if (!self || !batch || batch->cancelled)
            return;
        // Once the list lets go, later callbacks of this slice find no batch, so the failure is
        // reported once.
        self->m_imageBatches.removeAll(batch);
        if (batch->failure)
            batch->failure(results);
    };
    // Slices run one after another, the next starting when this one has succeeded. A failure in a
    // later slice therefore ends the batch but does not undo the earlier ones.
    auto saved = [self, weak, slice](bool success, const QList<QVariantMap> &results) {
        const auto batch = weak.lock();
        if (!self || !batch || batch->cancelled)
            return;
        if (!success) {
            self->m_imageBatches.removeAll(batch);
            if (batch->failure)
                batch->failure(results);
            return;
        }
        batch->next += slice.size();
        if (batch->next < batch->urls.size()) {
            self->startImageSlice(batch);
            return;
        }
        self->m_imageBatches.removeAll(batch);
        if (batch->complete)
            batch->complete();
    };

    // The sign is replaced with each slice, so cancelling reaches the one that is running. A slice
    // can end in three ways: no picture arrived, the service reported a failure code, which gives
    // an empty result list, or saving answered.
    batch->sign = QNNetworkService::downloadImagesWithUrls(
        slice, true, true,
        [report](qint64 downloaded, qint64, const QString &, qint64) { report(downloaded); },
        [report](qint64 downloaded, qint64, const QString &, qint64, bool) { report(downloaded); },
        [fail](const QList<QImage> &images, bool, const QList<QVariantMap> &results) {
            // The service saves only when something arrived; with nothing it never answers.
            if (images.isEmpty())
                fail(results);
        },
        true, true, [fail](int) { fail({}); }, nullptr, nullptr, saved, nullptr);
    m_downloadImgsSign = batch->sign;
}

void ECContentMaterialSharePopViewModel::cancelAllDownloadRequest()
{
    // Every picture batch, not only the latest sign: the media and poster batches run side by side.
    const auto images = m_imageBatches;
    // The loop walks a copy and the member is emptied first, so a callback that changes the list
    // during the cancelling cannot disturb the loop.
    m_imageBatches.clear();
    for (const auto &batch : images) {
        // Marked before the service is told: the copy still keeps the batch alive, so a callback
        // made from within the cancel call would otherwise get through.
        batch->cancelled = true;
        // A batch with no addresses has no sign; the mark alone stops its queued answer.
        if (!QNString::isEmpty(batch->sign))
            QNNetworkService::cancelSaveImagesWithSign(batch->sign);
    }
    const auto videos = m_videoBatches;
    m_videoBatches.clear();
    // The mark silences the callbacks, and the queues themselves are cancelled through the manager
    // below.
    for (const auto &batch : videos)
        batch->cancelled = true;
    auto &manager = QNShareManager::sharedQNShareManager();
    manager.cancelAllDownloadRequestQueues(m_downloadQueue);
    manager.cancelAllDownloadRequestQueues(m_downloadWaterMaskQueues);
}

#include "moc_ECContentMaterialSharePopViewModel.cpp"
