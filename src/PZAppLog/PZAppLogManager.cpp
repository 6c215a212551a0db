#include "PZAppLogManager.h"

#include "PZAppLogNetworkObserver.h"
#include "PZAppLogRecordManager.h"
#include "QNClock.h"
#include "QNSerialQueue.h"

#include <QHash>
#include <QJsonDocument>
#include <QMutex>
#include <QSemaphore>
#include <QStringDecoder>
#include <atomic>

namespace {
struct Recorder
{
    std::atomic<bool> enabled{false};
    std::atomic<bool> autoRecord{false};
    QMutex settingsLock; // the black list and the observer, read from any thread
    QStringList blackList;
    PZAppLogManager::FinishedBlock finished;
    QHash<QString, std::shared_ptr<PZAppLogModel>> logMap; // only on the queue
    // Its own serial queue on the thread the other request recorders share: an exchange's end
    // reaches them all together, and wakes one thread.
    QNSerialQueue queue{QStringLiteral("com.tavelo.app.log.queue"), QNSerialQueue::Placement::SharedThread};
};

Recorder &recorder()
{
    static Recorder *r = new Recorder; // lives as long as the process, past static destruction
    return *r;
}

std::optional<QString> utf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString domainOf(const QUrl &url) { return QStringLiteral("%1://%2").arg(url.scheme(), url.host()); }

// An entry names scheme and host only and is compared as exact text: one that carries a port
// or a path never matches anything.
bool blacklisted(const QUrl &url) { return PZAppLogManager::blacklist().contains(domainOf(url)); }

void onQueue(std::function<void(Recorder &)> work)
{
    recorder().queue.async([work = std::move(work)] { work(recorder()); });
}
} // namespace

std::optional<QJsonObject> PZAppLogModel::pz_app_log_dictionaryWithJSON(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

std::optional<QString> PZAppLogModel::pz_app_log_jsonWithDic(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void PZAppLogModel::setRequest(const PZAppLogRequest &r)
{
    request = r;
    host = r.url.host();
    domain = domainOf(r.url);
    path = r.url.path();
    reqHeadersDic = r.headers;
    QJsonObject headers;
    for (auto it = r.headers.cbegin(); it != r.headers.cend(); ++it)
        headers.insert(it.key(), it.value());
    reqHeadersString = r.headers.isEmpty() ? std::nullopt : pz_app_log_jsonWithDic(headers);
    reqHeadersObject = r.headers.isEmpty() ? std::nullopt : std::optional<QJsonObject>(headers);
    reqParamsString = utf8(r.body);
    reqParamDic = reqParamsString ? pz_app_log_dictionaryWithJSON(reqParamsString->toUtf8()) : std::nullopt;
}

void PZAppLogModel::setReceiveData(const QByteArray &chunk)
{
    receiveData.append(chunk);
    respParamsString = utf8(receiveData);
    respParamDic = respParamsString ? pz_app_log_dictionaryWithJSON(receiveData) : std::nullopt;
}

void PZAppLogModel::setResponse(const PZAppLogResponse &r)
{
    response = r;
    host = r.url.host();
    domain = domainOf(r.url);
    path = r.url.path();
    statusCode = QString::number(r.statusCode);
    respHeadersDic = r.headers;
    QJsonObject headers;
    for (auto it = r.headers.cbegin(); it != r.headers.cend(); ++it)
        headers.insert(it.key(), it.value());
    respHeadersString = pz_app_log_jsonWithDic(headers);
    respHeadersObject = headers;
}

void PZAppLogModel::setMetrics(const QList<PZAppLogTransactionMetrics> &transactions)
{
    metricsModelList.clear();
    for (const auto &t : transactions)
        if (const auto model = PZAppLogMetricsModel::networkMetricsModelWithMetrics(t))
            metricsModelList.append(*model);
}

QString PZAppLogModel::description() const
{
    return QStringLiteral("req:\n%1,\nresp:\n%2\n").arg(reqParamsString.value_or(QString()), respParamsString.value_or(QString()));
}

void PZAppLogManager::startAppLogModules()
{
    PZAppLogNetworkObserver::install();
    recorder().enabled = true;
}
void PZAppLogManager::stopAppLogModules() { recorder().enabled = false; }
bool PZAppLogManager::appLogEnable() { return recorder().enabled; }
void PZAppLogManager::setAutoRecord(bool on) { recorder().autoRecord = on; }
bool PZAppLogManager::autoRecord() { return recorder().autoRecord; }

void PZAppLogManager::setBlacklist(const QStringList &addresses)
{
    const QMutexLocker locker(&recorder().settingsLock);
    recorder().blackList = addresses;
}

QStringList PZAppLogManager::blacklist()
{
    const QMutexLocker locker(&recorder().settingsLock);
    return recorder().blackList;
}

void PZAppLogManager::registerAppLogRecordFinishedBlock(FinishedBlock block)
{
    const QMutexLocker locker(&recorder().settingsLock);
    recorder().finished = std::move(block);
}

QString PZAppLogManager::getPZAppLogListEntrance()
{
    return autoRecord() ? QStringLiteral("PZAppLogDomainController") : QStringLiteral("UIViewController");
}

QStringList PZAppLogManager::getPZAppLogListWhiteListName()
{
    if (!autoRecord())
        return {};
    return {QStringLiteral("PZAppLogDomainController"), QStringLiteral("PZAppLogDateController"),
            QStringLiteral("PZAppLogListController"), QStringLiteral("PZAppLogDetailController")};
}

QString PZAppLogManager::getSignWithTask(quint64 taskId)
{
    return QStringLiteral("pz_app_log_0x%1").arg(taskId, 0, 16);
}

std::optional<QString> PZAppLogManager::admitRequest(const PZAppLogRequest &request)
{
    if (!appLogEnable())
        return std::nullopt;
    const QString host = request.url.host();
    const QString scheme = request.url.scheme();
    if (host.isEmpty() || scheme.isEmpty() || blacklisted(request.url))
        return std::nullopt;
    return QNClock::localTimeText(QNClock::nowMs());
}

namespace {
// Opens the record of an admitted request, on the queue.
void open(Recorder &r, const QString &sign, const PZAppLogRequest &request, const QString &time)
{
    auto record = std::make_shared<PZAppLogModel>();
    r.logMap.insert(sign, record);
    record->setRequest(request);
    record->accurateTime = time;
    record->date = time.left(10);
}
} // namespace

void PZAppLogManager::setLogMapWithSign(const QString &sign, const PZAppLogRequest &request)
{
    const std::optional<QString> time = admitRequest(request);
    if (!time)
        return;
    onQueue([=](Recorder &r) { open(r, sign, request, *time); });
}

namespace {
// The steps of an exchange after its request, on the queue.
void takeAnswer(Recorder &r, const QString &sign, const QByteArray &chunk, const std::optional<PZAppLogResponse> &response)
{
    const auto record = r.logMap.value(sign);
    if (!record)
        return;
    // The answer is taken with its body's chunks: an exchange that brought no body leaves the
    // response, its status and its headers unset.
    if (chunk.isEmpty())
        return;
    record->setReceiveData(chunk);
    if (response)
        record->setResponse(*response);
}

void takeMetrics(Recorder &r, const QString &sign, const QList<PZAppLogTransactionMetrics> &metrics)
{
    if (const auto record = r.logMap.value(sign))
        record->setMetrics(metrics);
}

void finish(Recorder &r, const QString &sign, const std::optional<QString> &error)
{
    const auto record = r.logMap.take(sign);
    if (!record)
        return;
    record->isFinished = true;
    if (error)
        record->error = error;
    PZAppLogManager::FinishedBlock finished;
    {
        const QMutexLocker locker(&r.settingsLock);
        finished = r.finished;
    }
    if (finished)
        finished(*record);
    if (PZAppLogManager::autoRecord())
        PZAppLogRecordManager::handleRecord(*record);
}
} // namespace

void PZAppLogManager::setLogMapWithSign(const QString &sign, const QByteArray &chunk, const std::optional<PZAppLogResponse> &response)
{
    onQueue([=](Recorder &r) { takeAnswer(r, sign, chunk, response); });
}

void PZAppLogManager::setLogMapWithSign(const QString &sign, const QList<PZAppLogTransactionMetrics> &metrics)
{
    onQueue([=](Recorder &r) { takeMetrics(r, sign, metrics); });
}

void PZAppLogManager::setLogMapWithSign(const QString &sign, const std::optional<QString> &error)
{
    onQueue([=](Recorder &r) { finish(r, sign, error); });
}

void PZAppLogManager::recordExchange(const QString &sign, const PZAppLogRequest &request, const QString &accurateTime,
                                     const QByteArray &chunk, const std::optional<PZAppLogResponse> &response,
                                     const QList<PZAppLogTransactionMetrics> &metrics, const std::optional<QString> &error)
{
    onQueue([=](Recorder &r) {
        open(r, sign, request, accurateTime);
        takeAnswer(r, sign, chunk, response);
        takeMetrics(r, sign, metrics);
        finish(r, sign, error);
    });
}

void PZAppLogManager::waitForQueue() { recorder().queue.waitForQueued(); }
