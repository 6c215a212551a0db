/*
 * Holds two separate things: records waiting for a token refresh, and running replies grouped by
 * page name. The service manager empties the first before it answers or resends the records; it
 * registers a recyclable reply in the second once started and unregisters it at its finish.
 * Stopping takes the replies out of the registry, cancels transfers still held back, then aborts
 * the running ones.
 */
#include "PZNetworkOperateManager.h"

#include "PZNetworkServiceManager.h"

#include <QNetworkReply>

PZNetworkOperateManager &PZNetworkOperateManager::shared()
{
    static PZNetworkOperateManager manager;
    return manager;
}

void PZNetworkOperateManager::cachedRequestForTokenExpire(const PZNetworkRequestModelPtr &model)
{
    shared().m_held.append(model);
}

void PZNetworkOperateManager::removeCachedRequestForTokenExpire() { shared().m_held.clear(); }

QList<PZNetworkRequestModelPtr> PZNetworkOperateManager::cachedRequestsForTokenExpire() { return shared().m_held; }

void PZNetworkOperateManager::cacheSessionTask(QNetworkReply *task, const PZNetworkRequestModelPtr &model)
{
    if (!task || !model || model->requestVCName.isEmpty())
        return;
    // The registry does not own the reply; the QPointer turns null once the reply is deleted.
    shared().m_running[model->requestVCName].append(QPointer<QNetworkReply>(task));
}

void PZNetworkOperateManager::removeCacheSessionTask(QNetworkReply *task, const PZNetworkRequestModelPtr &model)
{
    if (!model)
        return;
    auto &running = shared().m_running;
    auto it = running.find(model->requestVCName);
    if (it == running.end())
        return;
    // Entries whose reply is already gone are swept out along the way.
    it->removeIf([task](const QPointer<QNetworkReply> &p) { return p.isNull() || p.data() == task; });
    // hasCachedTasks tests for the key alone, so an empty list must not stay behind.
    if (it->isEmpty())
        running.erase(it);
}

void PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(const QString &requestVCName)
{
    // Take the list out first: aborting finishes each transfer synchronously, and its finish
    // path unregisters it, which must find nothing left to change.
    const auto tasks = shared().m_running.take(requestVCName);
    PZNetworkServiceManager::cancelHeldTransfers(requestVCName);
    for (const auto &task : tasks) {
        if (task && task->isRunning()) {
            // Must be set before abort(), which runs finishTransfer at once; without the mark the
            // cancel would be reported as a time-out.
            task->setProperty("qn_cancelled", true);
            task->abort();
        }
    }
}

void PZNetworkOperateManager::stopAllCacheSessionTask()
{
    const auto running = std::exchange(shared().m_running, {});
    // An empty name selects the held transfers of every page.
    PZNetworkServiceManager::cancelHeldTransfers(QString());
    for (const auto &tasks : running) {
        for (const auto &task : tasks) {
            if (task && task->isRunning()) {
                task->setProperty("qn_cancelled", true);
                task->abort();
            }
        }
    }
}

int PZNetworkOperateManager::cachedTaskCount(const QString &requestVCName)
{
    return int(shared().m_running.value(requestVCName).size());
}

bool PZNetworkOperateManager::hasCachedTasks(const QString &requestVCName)
{
    return shared().m_running.contains(requestVCName);
}
