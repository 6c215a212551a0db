#pragma once
// The media preview's view model: the list's view model (its share requests carry the
// preview's request name and the list's cyclic quest id) plus saving one picture or video into
// the photo album, with the running saves in downloadQueue by address, and its own reading of
// the goods poster answer. Saves end with the view model: destroying it cancels them. The
// poster request is not the page's: it runs on when the page goes. Owned by the preview page
// (made with viewModelWithVC); main thread.

#include "ECMContentMaterialViewModel.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>

class QNShareDownloadTask;

class ECMImagePreviewViewModel : public ECMContentMaterialViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMImagePreviewViewModel(QObject *parent = nullptr);
    ~ECMImagePreviewViewModel() override;

    // The running saves by absolute address; a second save of one address replaces its entry.
    QMap<QString, std::shared_ptr<QNShareDownloadTask>> &downloadQueue() { return m_downloadQueue; }

    // Saves the address into the album (as a video or a picture) and shows the outcome as a toast:
    // "保存成功", or the error's text ("下载错误" when it has none).
    void downloadResource(const QUrl &url, bool isVideo);
    // Cancels every running save (no toast follows) and empties downloadQueue.
    void cancelAllRequest();

    // The goods poster: "xcxWaterMarkUrl" unless that member is null, else "h5WaterMarkUrl"
    // unless null; empty when the request fails.
    void getWateMarkMoreGoodsWithShareInfo(const ECMContentMaterialMoreGoodsShareInfoModelPtr &shareInfo,
                                           WaterMarkBlock completionBlock) override;

private:
    QMap<QString, std::shared_ptr<QNShareDownloadTask>> m_downloadQueue;
};
