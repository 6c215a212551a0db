#pragma once
// The share pop-up's saving requests: a batch of videos through the share manager's bulk
// download, and batches of pictures through the network service's download-and-save, and
// cancelling whatever of them still runs.
//
// A picture batch saves every address it is given: the service takes at most 20 addresses at a
// time, so a longer list runs as consecutive slices of 20 and the counts it reports cover the
// whole list. A picture batch whose every download failed ends as failed (the service starts no
// saving then, so it would never answer). Once cancelled, a batch calls none of its blocks
// again. Owned by its pop-up; main thread, and every block is called there.

#include "QNBaseViewModel.h"
#include "QNShareManager.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class ECContentMaterialSharePopViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using ProgressBlock = std::function<void(qint64 count, qint64 total)>;
    using VideoCompleteBlock = std::function<void(bool success)>;
    using ImageCompleteBlock = std::function<void()>;
    using ImageFailureBlock = std::function<void(const QList<QVariantMap> &results)>;

    // The network service's limit on the addresses of one download-and-save call.
    static constexpr int kImageSliceSize = 20;

    Q_INVOKABLE explicit ECContentMaterialSharePopViewModel(QObject *parent = nullptr);
    ~ECContentMaterialSharePopViewModel() override;

    // Type 1 videos, 0 images (both kept in downloadQueue), any other type images kept in
    // downloadWaterMaskQueues. Every item is tried; progress counts saved items.
    void requestDownloadUrls(const QStringList &urls, qint64 downloadType, ProgressBlock progressBlock,
                             VideoCompleteBlock completeBlock);
    // Downloads the pictures, stopping at the first failed download, then saves them in order
    // (asking for the album permission when undecided). Progress counts downloaded pictures of
    // the whole list. Refused permission fails with no results.
    void requestDownloadImageUrls(const QStringList &urls, ProgressBlock progressBlock, ImageCompleteBlock completeBlock,
                                  ImageFailureBlock failureBlock);
    // Stops every running batch: picture batches before their next saved picture, videos at once.
    void cancelAllDownloadRequest();

    const std::shared_ptr<QNShareDownloadTable> &downloadQueue() const { return m_downloadQueue; }
    const std::shared_ptr<QNShareDownloadTable> &downloadWaterMaskQueues() const { return m_downloadWaterMaskQueues; }
    // The sign of the slice of the latest picture batch now running (empty before the first).
    QString downloadImgsSign() const { return m_downloadImgsSign; }

private:
    struct ImageBatch;
    struct VideoBatch;
    void startImageSlice(const std::shared_ptr<ImageBatch> &batch);

    std::shared_ptr<QNShareDownloadTable> m_downloadQueue;
    std::shared_ptr<QNShareDownloadTable> m_downloadWaterMaskQueues;
    QString m_downloadImgsSign;
    // Every batch not yet ended, so that a cancel reaches all of them.
    QList<std::shared_ptr<ImageBatch>> m_imageBatches;
    QList<std::shared_ptr<VideoBatch>> m_videoBatches;
};
