/*
 * Sets up the gateway domains, passes single uploads and downloads on to the lower network
 * classes, asks for product ids and workbench codes, and loads batches of pictures that can go on
 * into the photo album. A batch is one chain: the URLs are requested together, the last ending
 * delivers images and statuses, and the saving form then checks album permission and writes on a
 * one-thread pool. Batch bookkeeping and the map of save records belong to the main thread; the
 * album worker posts its callbacks there. The sign returned at the start ties a batch to a later
 * cancel.
 */
#include "QNNetworkService.h"

#include "PZMediaCenterUpload.h"

#include "PhotoAlbum.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkOperateManager.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "PZNetworkTransfer.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNGlobalVariable.h"
#include "QNImageLoader.h"
#include "QNMiniAppService.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNPersistedKeys.h"
#include "QNRequestResponseRefactor.h"
#include "QNSessionParams.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QThreadPool>

#include <atomic>
#include <QTimer>
#include <memory>

namespace {
// The parts are joined with no separator added, so each host constant has to end in a slash. For
// "getResultByLumexor" the three test hosts get "lumexor/lumexorProcess/getResultByLumexor", while
// release and hoc share one address with only "lumexorProcess/" before the endpoint.
QList<PZNetworkDomainModel> gatewayDomains(const QString &endpoint)
{
    using namespace QNBuildSettings;
    const auto host = [](const char *h) { return QString::fromUtf8(h); };
    const QString test = QStringLiteral("lumexor/lumexorProcess/") + endpoint;
    const QString release = host(QNReleaseGatewayHost) + QStringLiteral("lumexorProcess/") + endpoint;
    return {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), host(QNDevAppHost) + test),
            PZNetworkDomainModel::modelTitle(QStringLiteral("qa"), host(QNTestAppHost) + test),
            PZNetworkDomainModel::modelTitle(QStringLiteral("pl"), host(QNPreAppHost) + test),
            PZNetworkDomainModel::modelTitle(QStringLiteral("release"), release),
            PZNetworkDomainModel::modelTitle(QStringLiteral("hoc"), release)};
}

// Queued even when the caller is already on the main thread, so the work runs after the current
// call has returned, and work posted from one thread keeps its order.
void onMainThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

const QString kAuthThrottleKey = QStringLiteral("lyxKeyForAuth_placeholder");
// URLs past this count are dropped without a status or an error: a list of 25 is handled as one of
// 20, and the totals say 20.
constexpr int kMaxImages = 20;

// One download batch: all its bookkeeping happens on the main thread. The pictures come through
// the app's one image loader (caps on size, decoding off the GUI thread, https only).
struct ImageBatch : std::enable_shared_from_this<ImageBatch>
{
    struct Entry
    {
        QString url;
        bool isSuccess = false;
        QImage image;
        QString error;
    };
    struct Running
    {
        QNImageLoader::Ticket ticket = 0;
        // Position in the caller's list, which progress reports. It runs ahead of the entry index
        // once an empty URL was skipped: for "a", "", "b" the last picture is entry 1 with URL
        // index 2.
        qint64 urlIndex = 0;
    };
    QList<Entry> entries;
    QHash<int, Running> running; // by entry
    qint64 total = 0;
    qint64 downloaded = 0;
    int pending = 0;
    bool stopped = false;
    bool anyFailed = false;
    bool isFinishedWhenError = false;
    QNNetworkService::ProgressFinishedBlock progressFinished;
    QNNetworkService::DownloadCompletion completion;

    // Called once for each URL, whether it was loaded, failed, cancelled or empty; the call that
    // brings pending to 0 builds the result.
    void leave()
    {
        if (--pending > 0)
            return;
        QList<QImage> images;
        QList<QVariantMap> statuses;
        // Walks the entries, not the order of arrival, so both lists follow the caller's order.
        // The image list holds successes only and can be shorter than the statuses; saveImages
        // relies on exactly this pairing.
        for (int i = 0; i < entries.size(); ++i) {
            const Entry &entry = entries.at(i);
            QVariantMap status{{QStringLiteral("idx"), QString::number(i)}};
            if (entry.isSuccess && !entry.image.isNull()) {
                images.append(entry.image);
                status.insert(QStringLiteral("isSuccess"), 1);
            } else {
                status.insert(QStringLiteral("isSuccess"), 0);
                if (!entry.error.isEmpty())
                    status.insert(QStringLiteral("error"), entry.error);
                status.insert(QStringLiteral("reason"), entry.isSuccess ? QStringLiteral("Download Error, image is nil")
                                                                        : QStringLiteral("Download Error"));
                anyFailed = true;
            }
            statuses.append(status);
        }
        // Copied out so that the queued call does not need the batch, which may be gone by the
        // time it runs.
        const auto done = completion;
        const bool failed = anyFailed;
        // Delivered from the event loop, as every other ending of a batch is.
        onMainThread([done, images, failed, statuses] {
            if (done)
                done(images, failed, statuses);
        });
    }

    // One picture's ending, downloaded or not.
    void entryDone(int entryIndex, const QImage &image, const QString &error)
    {
        // Taking the entry out of running is what marks it as ended: a later answer for it finds
        // nothing there and is ignored.
        const Running run = running.take(entryIndex);
        Entry &entry = entries[entryIndex];
        if (!image.isNull()) {
            ++downloaded;
            entry.isSuccess = true;
            entry.image = image;
            if (progressFinished)
                progressFinished(downloaded, total, entry.url, run.urlIndex, true);
        } else {
            if (progressFinished)
                progressFinished(downloaded, total, entry.url, run.urlIndex, false);
            entry.isSuccess = false;
            entry.error = error;
            anyFailed = true;
            // The others are cancelled before this picture leaves, so its own leave() below comes
            // last. With three pictures running and one failing, stop() takes pending from 3 to 1
            // and this one takes it to 0, giving a single completion.
            if (isFinishedWhenError && !stopped)
                stop();
        }
        leave();
    }

    // The pictures still on their way end as failed, as an aborted download does.
    void stop()
    {
        // Set before the loop, because each cancelled picture goes through entryDone as a failure
        // and would otherwise call stop() again.
        stopped = true;
        // Holds the batch alive through the loop, since cancelling may release the callbacks that
        // own it.
        const auto self = shared_from_this();
        // A copy of the keys, as entryDone removes from running while the loop goes on.
        const QList<int> left = running.keys();
        for (int entryIndex : left) {
            if (!running.contains(entryIndex))
                continue;
            QNImageLoader::shared()->cancel(running.value(entryIndex).ticket);
            entryDone(entryIndex, QImage(), QStringLiteral("Operation canceled"));
        }
    }
};

void requestImage(const std::shared_ptr<ImageBatch> &batch, int entryIndex, qint64 urlIndex)
{
    const QString url = batch->entries.at(entryIndex).url;
    // Registered before the download starts, with ticket 0, so an answer arriving during the call
    // itself is still recognised. The real ticket is stored afterwards, and only if the picture
    // has not ended by then; writing it unconditionally would bring an ended entry back.
    batch->running.insert(entryIndex, {0, urlIndex});
    const QNImageLoader::Ticket ticket = QNImageLoader::shared()->downloadImage(
        QUrl(url), QCoreApplication::instance(),
        [batch, entryIndex](const QImage &image, const QString &error) {
            if (batch->running.contains(entryIndex))
                batch->entryDone(entryIndex, image, error);
        },
        30000);
    if (batch->running.contains(entryIndex))
        batch->running[entryIndex].ticket = ticket;
}

// The album writes: one worker, so a batch writes one image at a time and two batches queue.
QThreadPool &albumPool()
{
    static QThreadPool *pool = [] {
        // Owned by the application object and destroyed with it; a QThreadPool waits for its
        // running work when it is destroyed.
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

QString makeSign()
{
    // The time names the batch; the counter keeps two batches of the same instant apart.
    static std::atomic<qint64> counter{0};
    // Seconds with six decimals, then the counter: 1500 ms on the first call gives "1.500000_1".
    const QString time = QString::number(double(QNClock::nowMs()) / 1000.0, 'f', 6);
    return time + QLatin1Char('_') + QString::number(++counter);
}
} // namespace

// Has to run before the first request that goes out under the "lumexor" business, such as
// sendKeyForIds, because that business gets its addresses here.
void QNNetworkService::configNetworrkServiceWithNetworkEnvironment(qint64 networkMode)
{
    QNRequestResponseRefactor::install();
    configNetworrkDomains();
    PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(networkMode);
    PZNetworkTool::setDefoutAesKey(QString::fromUtf8(QNBuildSettings::QNDefaultAesKey));
}

void QNNetworkService::configNetworrkDomains()
{
    auto &domains = PZNetworkDomainManager::sharedManager();
    domains.setNetworkBusiness(QStringLiteral("lumexor"), gatewayDomains(QStringLiteral("getResultByLumexor")));
    domains.setNetworkBusiness(QStringLiteral("lumexorExcludeToken"), gatewayDomains(QStringLiteral("lumexorExcludeToken")));
}

void QNNetworkService::uploadFileWithFilePath(const QString &path, const QImage &image, qint64 accessKey,
                                              quint64 fileRequireType, UploadProgressBlock progress,
                                              UploadSuccessBlock success,
                                              UploadFailureBlock failure)
{
    uploadFileWithFilePath(path, image, accessKey, std::nullopt, QString(), QString(), fileRequireType,
                           std::move(progress), std::move(success), std::move(failure));
}

void QNNetworkService::uploadFileWithFilePath(const QString &path, const QImage &image, qint64 accessKey,
                                              std::optional<qint64> accountType, const QString &remoteIp,
                                              const QString &uid, quint64 fileRequireType,
                                              UploadProgressBlock progress,
                                              UploadSuccessBlock success,
                                              UploadFailureBlock failure)
{
    const QVariant key = QVariant::fromValue(accessKey);
    const QVariant account = accountType ? QVariant::fromValue(*accountType) : QVariant();
    // A non-null image wins over both the path and the type: type 2 with an image is still
    // uploaded as a picture and the path is not read. Without one, 2 goes out as audio, 3 as video
    // and any other number as a plain file, the only form that is handed the number.
    if (!image.isNull())
        PZMediaCenterUpload::uploadImage(image, key, account, remoteIp, uid, progress, success, failure);
    else if (fileRequireType == 2)
        PZMediaCenterUpload::uploadAudioWithAudioPath(path, key, account, remoteIp, uid, progress, success, failure);
    else if (fileRequireType == 3)
        PZMediaCenterUpload::uploadVideoWithVideoPath(path, key, account, remoteIp, uid, progress, success, failure);
    else
        PZMediaCenterUpload::uploadFileWithFilePath(path, key, account, remoteIp, uid, uint(fileRequireType), progress,
                                                    success, failure);
}

void QNNetworkService::downloadWithUrl(const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                       PZNetworkRequestModel::ProgressBlock progress,
                                       PZNetworkRequestModel::FinishBlock finish)
{
    PZNetworkServiceManager::downloadWithUrl(url, saveToPath, useSuggestedFilename, std::move(progress), std::move(finish));
}

QNetworkReply *QNNetworkService::download(const PZNetworkRequestModelPtr &model)
{
    return PZNetworkServiceManager::download(model);
}

void QNNetworkService::uploadWithUrl(const QString &url, const QString &accessKey, const QByteArray &fileDatas,
                                     const QString &fileName, const QString &mimeType,
                                     PZNetworkRequestModel::ProgressBlock progress,
                                     PZNetworkRequestModel::FinishBlock finish)
{
    PZNetworkServiceManager::uploadWithUrl(url, accessKey, fileDatas, fileName, mimeType, std::move(progress),
                                     std::move(finish));
}

QNetworkReply *QNNetworkService::upload(const PZNetworkRequestModelPtr &model)
{
    return PZNetworkServiceManager::upload(model);
}

void QNNetworkService::sendKeyForIds(const QString &key, bool showErrorMsg, IdsFinished finished)
{
    if (key.isEmpty() || key == QLatin1String("{key}")) {
        const bool placeholder = !key.isEmpty();
        // Neither case sends a request. The delay keeps the answer asynchronous, as a real one
        // would be. The literal "{key}" is reported as a success without ids, so a caller must
        // check that the ids are there even when told true; an empty key is a failure with a text.
        QTimer::singleShot(300, QCoreApplication::instance(), [finished, placeholder] {
            if (!finished)
                return;
            if (placeholder)
                finished(true, std::nullopt, QString());
            else
                finished(false, std::nullopt, QStringLiteral("key值不存在"));
        });
        return;
    }
    const QVariantMap common{{QStringLiteral("appApiName"), QStringLiteral("QNMerchantCenter.common.getIdsOfProductByKey")},
                             {QStringLiteral("headers"), QVariantMap{{QStringLiteral("channelType"), 1}}}};
    PZNetworkServiceManager::POST(
        QStringLiteral("lumexor"), QString(), QString(), {{QStringLiteral("key"), key}}, common, true, showErrorMsg, 0,
        [finished](bool ok, const PZNetworkResponseModel &response) {
            if (!finished)
                return;
            if (!ok) {
                finished(false, std::nullopt, response.message);
                return;
            }
            if (!response.hasData()) {
                finished(false, std::nullopt, QStringLiteral("返回ids结果为空"));
                return;
            }
            QVariantMap ids = response.data.toObject().toVariantMap();
            // The caller's map is therefore the server's ids plus the workplace session fields,
            // not the bare answer.
            QNSessionParams::insertInto(ids, QNSessionParams::Workplace);
            finished(true, ids, QString());
        });
}

void QNNetworkService::getMergeWorkBenchAuthWithFinished(AuthFinished finished)
{
    const qint64 last = QNUserDefaults::integerForKey(kAuthThrottleKey);
    const qint64 now = QNClock::nowMs();
    // A call within 1.5 seconds of the last one ends here and finished is never called, so no
    // caller may wait on it. With 10000 stored, a call at 11499 is dropped and one at 11500 goes
    // out.
    if (now - last < 1500)
        return;
    // Stored before sending, so a request that fails holds back the next one just as a successful
    // one does.
    QNUserDefaults::setInt(now, kAuthThrottleKey);
    const QVariantMap common{{QStringLiteral("headers"), QVariantMap{{QStringLiteral("channelType"), 1}}}};
    // answer unjudged: each code is kept as its text and matched whole; a code of another kind grants nothing
    PZNetworkServiceManager::POST(
        QStringLiteral("manageapp"), QStringLiteral("manage/userV2/getWorkbenchAuthKey"), QString(), {}, common, true,
        false, 0, [finished](bool ok, const PZNetworkResponseModel &response) {
            QString codes;
            if (ok && response.hasData()) {
                QStringList list;
                const QJsonArray array = response.data.toObject().value(QStringLiteral("codeList")).toArray();
                for (const auto &code : array)
                    list.append(QNModelMapper::textOf(code));
                // The codes "a" and "b" become "a;b". An empty result is not stored, which leaves
                // the codes saved earlier in place, though finished still receives the empty text.
                codes = list.join(QLatin1Char(';'));
                if (!codes.isEmpty())
                    QNUserDefaults::setEncryptStr(codes, QString::fromLatin1(AMJurisdictionKeys));
                const QString plugin = QStringLiteral("zoDud#work.pluginPayment#all");
                // Looks in the list and not in the joined text, so a longer code that merely
                // contains this one does not match.
                if (list.contains(plugin))
                    QNMiniAppService::shared()->getPublishNewestVersionAppKeys({plugin});
            }
            if (finished)
                finished(ok, codes);
        });
}

void QNNetworkService::stopNeedAutoRecycleRequestWithVCName(const QString &requestVCName)
{
    PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(requestVCName);
}

void QNNetworkService::stopAllRequest() { PZNetworkOperateManager::stopAllCacheSessionTask(); }

// Must be called on the main thread, as the batch has no locking. Downloads overlap and may end in
// any order, yet images and statuses come back in list order whichever order flag is passed.
void QNNetworkService::downloadImagesWithUrls(const QStringList &urls, bool /*isInOrder*/, bool isFinishedWhenError,
                                              ProgressBeginBlock progressBegin,
                                              ProgressFinishedBlock progressFinished, DownloadCompletion completion)
{
    const QStringList used = urls.mid(0, kMaxImages);
    // An empty list still gets each callback once, with zero counts and no error, so a caller
    // waiting for completion is not left hanging.
    if (used.isEmpty()) {
        onMainThread([progressBegin, progressFinished, completion] {
            if (progressBegin)
                progressBegin(0, 0, QString(), 0);
            if (progressFinished)
                progressFinished(0, 0, QString(), 0, true);
            if (completion)
                completion({}, false, {});
        });
        return;
    }
    auto batch = std::make_shared<ImageBatch>();
    batch->total = used.size();
    // The full count is set before the first request; counting up inside the loop would let an
    // early ending reach 0 and complete the batch while URLs remain.
    batch->pending = int(used.size());
    batch->isFinishedWhenError = isFinishedWhenError;
    batch->progressFinished = std::move(progressFinished);
    batch->completion = std::move(completion);
    for (int i = 0; i < used.size(); ++i) {
        const QString &url = used.at(i);
        if (progressBegin)
            progressBegin(batch->downloaded, batch->total, url, i);
        // An empty URL counts in the total but gets no entry, hence no status either. Only the
        // failed flag tells of it: a list of two empty URLs completes with no images, no statuses
        // and errors set to true.
        if (url.isEmpty()) {
            batch->anyFailed = true;
            if (batch->progressFinished)
                batch->progressFinished(batch->downloaded, batch->total, url, i, false);
            batch->leave();
            continue;
        }
        ImageBatch::Entry entry;
        entry.url = url;
        batch->entries.append(entry);
        requestImage(batch, int(batch->entries.size()) - 1, i);
    }
}

QString QNNetworkService::downloadImagesWithUrls(const QStringList &urls, bool isInOrder, bool isFinishedWhenError,
                                                 ProgressBeginBlock progressBegin,
                                                 ProgressFinishedBlock progressFinished, DownloadCompletion completion,
                                                 bool isNeedSave, bool isNeedRequestPHAuth, NoAuthBlock noPTAuthBlock,
                                                 SaveBeginBlock saveProgressBeginBlock,
                                                 SaveProgressFinishedBlock saveProgressFinishedBlock,
                                                 SaveCompletion saveCompletionHandler,
                                                 SaveCancelBlock saveCancelHandler)
{
    const QString sign = makeSign();
    // Registered before the download begins, so the sign can be cancelled as soon as the caller
    // has it. A cancel at that stage does not stop the downloads; it takes effect when saving
    // starts.
    QNGlobalVariable::sharedQNGlobalVariable().saveImagesMap().insert(sign, std::make_shared<QNSaveImagesRecord>());
    downloadImagesWithUrls(
        urls, isInOrder, isFinishedWhenError, std::move(progressBegin), std::move(progressFinished),
        [=](const QList<QImage> &images, bool hasErrors, const QList<QVariantMap> &statuses) {
            // The caller hears of the download before any saving begins. Failed pictures do not
            // prevent the save: whatever arrived is written, and with no image at all none of the
            // save callbacks run.
            if (completion)
                completion(images, hasErrors, statuses);
            if (isNeedSave && !images.isEmpty())
                afterDownloadFinishedBeginSaveImages(images, hasErrors, statuses, isNeedSave, isNeedRequestPHAuth,
                                                     noPTAuthBlock, saveProgressBeginBlock, saveProgressFinishedBlock,
                                                     saveCompletionHandler, saveCancelHandler, sign);
        });
    return sign;
}

void QNNetworkService::afterDownloadFinishedBeginSaveImages(
    const QList<QImage> &images, bool downloadHasErrors, const QList<QVariantMap> &downloadErrors, bool /*isNeedSave*/,
    bool isNeedRequestPHAuth, NoAuthBlock noPTAuthBlock, SaveBeginBlock saveProgressBeginBlock,
    SaveProgressFinishedBlock saveProgressFinishedBlock, SaveCompletion saveCompletionHandler,
    SaveCancelBlock saveCancelHandler, const QString &sign)
{
    // Captures everything by value, because the permission answer may come after this function has
    // returned.
    auto save = [=] {
        saveImages(images, downloadHasErrors, downloadErrors, saveProgressBeginBlock, saveProgressFinishedBlock,
                   saveCompletionHandler, sign, saveCancelHandler);
    };
    auto &album = platform::PhotoAlbum::instance();
    const int status = album.authorizationStatus();
    if (status == platform::PhotoAlbum::Authorized || status == platform::PhotoAlbum::Limited) {
        save();
        return;
    }
    // The user is asked only while undecided and only if the caller wants it. In every other case
    // without access, noPTAuthBlock gets the status and is the sole callback: neither the save
    // completion nor the cancel handler follows.
    if (status == platform::PhotoAlbum::NotDetermined && isNeedRequestPHAuth) {
        album.requestAuthorization([save, noPTAuthBlock](int answer) {
            if (answer == platform::PhotoAlbum::Authorized || answer == platform::PhotoAlbum::Limited)
                save();
            else if (noPTAuthBlock)
                noPTAuthBlock(answer);
        });
        return;
    }
    if (noPTAuthBlock)
        noPTAuthBlock(status);
}

void QNNetworkService::saveImages(const QList<QImage> &images, bool downloadHasErrors,
                                  const QList<QVariantMap> &downloadErrors, SaveBeginBlock saveProgressBeginBlock,
                                  SaveProgressFinishedBlock saveProgressFinishedBlock, SaveCompletion saveCompletion,
                                  const QString &sign, SaveCancelBlock saveCancelHandler)
{
    // The record is shared with the worker, which only reads its atomic flag.
    const auto record = QNGlobalVariable::sharedQNGlobalVariable().saveImagesMap().value(sign);
    // The record was looked up before this point so that the worker never touches the map. With an
    // unknown sign it is null, and the save runs without a way to cancel it.
    albumPool().start([=] {
        onMainThread([saveProgressBeginBlock] {
            if (saveProgressBeginBlock)
                saveProgressBeginBlock();
        });
        // Starts from the download's outcome: if one of three pictures failed to load, the save
        // reports false even when the other two are written.
        bool success = !downloadHasErrors;
        qint64 saved = 0;
        int nextImage = 0;
        QList<QVariantMap> statuses = downloadErrors;
        const qint64 total = statuses.size();
        for (int i = 0; i < statuses.size(); ++i) {
            // Checked before each item, the first included. Images already written stay in the
            // album, and a cancelled save ends with the cancel handler in place of the completion.
            // A cancel that comes after the last check changes nothing.
            if (record && record->isCancel.load()) {
                onMainThread([sign, saveCancelHandler] {
                    QNGlobalVariable::sharedQNGlobalVariable().saveImagesMap().remove(sign);
                    if (saveCancelHandler)
                        saveCancelHandler();
                });
                return;
            }
            if (statuses.at(i).value(QStringLiteral("isSuccess")).toInt() == 1) {
                QString error;
                // The index moves only on downloaded items, as images has no gaps. With statuses
                // 1, 0, 1 and two images, item 0 takes image 0 and item 2 takes image 1.
                const QImage image = images.value(nextImage++);
                if (platform::PhotoAlbum::instance().writeImage(image, &error)) {
                    ++saved;
                } else {
                    // The download's status is turned into a failed one in place, keeping its idx,
                    // so the final list has one record for each item covering both stages.
                    QVariantMap &status = statuses[i];
                    status.insert(QStringLiteral("isSuccess"), 0);
                    status.insert(QStringLiteral("error"), error);
                    status.insert(QStringLiteral("reason"), QStringLiteral("Save Error"));
                    success = false;
                }
            }
            // Sent for items that had nothing to save too. For statuses 1, 0, 1 with both writes
            // succeeding, the calls are (1, 3, 0), (1, 3, 1) and (2, 3, 2).
            onMainThread([saveProgressFinishedBlock, saved, total, i] {
                if (saveProgressFinishedBlock)
                    saveProgressFinishedBlock(saved, total, i);
            });
        }
        // Posted from the same thread after the progress calls, so it arrives behind all of them.
        onMainThread([saveCompletion, success, statuses] {
            if (saveCompletion)
                saveCompletion(success, statuses);
        });
    });
}

// Only raises the flag and returns; the worker acts on it at its next item, and the cancel handler
// follows from there. An empty or unknown sign does nothing.
void QNNetworkService::cancelSaveImagesWithSign(const QString &sign)
{
    if (sign.isEmpty())
        return;
    const auto record = QNGlobalVariable::sharedQNGlobalVariable().saveImagesMap().value(sign);
    if (record)
        record->isCancel.store(true);
}
