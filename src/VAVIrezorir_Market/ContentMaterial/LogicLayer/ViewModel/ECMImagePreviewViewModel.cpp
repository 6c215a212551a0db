#include "ECMImagePreviewViewModel.h"

#include "QNSVP.h"
#include "QNShareManager.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>

#include <memory>
#include <utility>

namespace {

// A poster member as the preview reads it: null gives way to the other member; anything else
// (a missing member too) is the answer, text or not.
bool isJsonNull(const QJsonObject &data, const char *key)
{
    const auto it = data.constFind(QLatin1String(key));
    return it != data.constEnd() && it->isNull();
}

QString textOf(const QJsonObject &data, const char *key)
{
    const QJsonValue value = data.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

ECMImagePreviewViewModel::ECMImagePreviewViewModel(QObject *parent)
    : ECMContentMaterialViewModel(parent)
{
}

ECMImagePreviewViewModel::~ECMImagePreviewViewModel() { cancelAllRequest(); }

void ECMImagePreviewViewModel::downloadResource(const QUrl &url, bool isVideo)
{
    const QString key = url.toString();
    QPointer<ECMImagePreviewViewModel> self(this);
    // Shared with the completion, which may come before the task is stored (a refused address).
    auto ended = std::make_shared<bool>(false);
    auto task = std::make_shared<std::weak_ptr<QNShareDownloadTask>>();
    auto completion = [self, key, ended, task](bool success, const QString &error) {
        *ended = true;
        if (self) {
            // Only this save's entry: a later save of the same address keeps its own.
            const auto it = self->m_downloadQueue.constFind(key);
            if (it != self->m_downloadQueue.constEnd() && it->get() == task->lock().get())
                self->m_downloadQueue.remove(key);
        }
        if (success)
            QNSVP::showSVPWithType(1, QStringLiteral("保存成功"), 2, true, nullptr);
        else
            QNSVP::showSVPWithType(2, error.isEmpty() ? QStringLiteral("下载错误") : error, 2, true, nullptr);
    };
    QNShareManager &manager = QNShareManager::sharedQNShareManager();
    std::shared_ptr<QNShareDownloadTask> running = isVideo ? manager.downloadVideoToAlbumWithURL(url, {}, completion)
                                                           : manager.downloadImageToAlbumWithURL(url, {}, completion);
    *task = running;
    if (running && !*ended)
        m_downloadQueue.insert(key, running);
}

void ECMImagePreviewViewModel::cancelAllRequest()
{
    const auto queue = m_downloadQueue;
    m_downloadQueue.clear();
    for (const std::shared_ptr<QNShareDownloadTask> &task : queue) {
        if (task)
            task->cancel();
    }
}

void ECMImagePreviewViewModel::getWateMarkMoreGoodsWithShareInfo(
    const ECMContentMaterialMoreGoodsShareInfoModelPtr &shareInfo, WaterMarkBlock completionBlock)
{
    requestGoodsPoster(
        shareInfo,
        [](const QJsonObject &data) {
            if (!isJsonNull(data, "xcxWaterMarkUrl"))
                return textOf(data, "xcxWaterMarkUrl");
            if (!isJsonNull(data, "h5WaterMarkUrl"))
                return textOf(data, "h5WaterMarkUrl");
            return QString();
        },
        std::move(completionBlock));
}

#include "moc_ECMImagePreviewViewModel.cpp"
