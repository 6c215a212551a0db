/*
 * Runs the SDK's JSON posts and package downloads through two separate queues, each with its own
 * limit on running requests and its own network manager. requestWithModel wraps a PZRequest in a
 * task, and enqueue starts it or lets it wait. When the reply finishes, the handler from startPost
 * or startDownload calls the request's callbacks, then finished frees the slot and starts the next
 * waiting task. The queues live in one process-wide object without locks, so requests and cancels
 * have to come from the thread that owns it.
 */
#include "PZMiniAppHttpTool.h"

#include "KeptFile.h"

#include "PZMiniAppConfig.h"
#include "DeviceInfo.h"
#include "QNModelMapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace {
// Qt applies a transfer timeout to a stall, not to the whole transfer: a download may take minutes
// as long as bytes keep arriving within each 15 seconds.
constexpr int kPostTimeoutMs = 10000;
constexpr int kDownloadTimeoutMs = 15000;

QString jsonText(const QVariantMap &map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

// The server's file name, reduced to a bare name: a suggestion must never leave the folder.
QString suggestedName(QNetworkReply *reply)
{
    QString name;
    const QString disposition = QString::fromUtf8(reply->rawHeader("Content-Disposition"));
    // Takes the value with or without quotes, up to the next quote or semicolon: attachment;
    // filename="a.zip"; size=3 gives a.zip. A header with only the filename* form does not match,
    // and the last segment of the URL is used.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("filename=\"?([^\";]+)\"?")).match(disposition);
    if (match.hasMatch())
        name = match.captured(1);
    if (name.isEmpty())
        name = reply->url().fileName();
    // Cuts at both kinds of separator: ../x\y.zip becomes x\y.zip and then y.zip. A name that ends
    // in a separator becomes empty and takes the fallback below.
    name = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("package.zip");
    return name;
}
} // namespace

PZResponse PZResponse::fromJson(const QJsonObject &answer)
{
    PZResponse response;
    response.errcode = QNModelMapper::textOf(answer.value(QStringLiteral("errcode")));
    response.message = answer.value(QStringLiteral("message")).toString();
    response.globalTicket = QNModelMapper::textOf(answer.value(QStringLiteral("globalTicket")));
    response.monitorTrackId = QNModelMapper::textOf(answer.value(QStringLiteral("monitorTrackId")));
    response.data = answer.value(QStringLiteral("data"));
    // The server's own code decides, not the HTTP status: a 200 answer with another errcode still
    // ends in the failure callback, with the parsed response attached.
    response.succeed = response.errcode == QLatin1String("0");
    return response;
}

PZMiniAppHttpTool::PZMiniAppHttpTool() = default;

PZMiniAppHttpTool &PZMiniAppHttpTool::sharedPZMiniAppHttpTool()
{
    static PZMiniAppHttpTool *tool = new PZMiniAppHttpTool; // lives as long as the process
    return *tool;
}

// Made on first use and parented to the tool. The timeout belongs to the manager and covers all
// its requests, so downloads need a manager of their own.
QNetworkAccessManager *PZMiniAppHttpTool::normalManager()
{
    if (!m_normal) {
        m_normal = new QNetworkAccessManager(this);
        m_normal->setTransferTimeout(kPostTimeoutMs);
    }
    return m_normal;
}

QNetworkAccessManager *PZMiniAppHttpTool::downloadManager()
{
    if (!m_download) {
        m_download = new QNetworkAccessManager(this);
        m_download->setTransferTimeout(kDownloadTimeoutMs);
    }
    return m_download;
}

// Tells the two kinds of failure apart for the caller. Without an answer, failure gets no
// response, and the error is empty too when the body was no JSON object. With an answer the server
// rejected, failure gets the response, and its errcode and message hold the reason.
void PZMiniAppHttpTool::responseJson(const std::optional<QJsonObject> &answer, const PZRequest &request,
                                     const std::optional<QString> &error)
{
    if (!answer) {
        if (request.failure)
            request.failure(std::nullopt, error);
        return;
    }
    const PZResponse response = PZResponse::fromJson(*answer);
    if (response.succeed) {
        if (request.success)
            request.success(response);
    } else if (request.failure) {
        request.failure(response, error);
    }
}

// A running task is aborted, and its failure arrives through the reply's finished handler like any
// network error. A task still waiting has no reply yet and leaves the queue through
// m_cancelWaiting. After the end this does nothing, but the task deletes itself then, so a caller
// that keeps the pointer should keep it in a QPointer.
void PZMiniAppTask::cancel()
{
    if (m_done)
        return;
    if (m_reply) {
        m_reply->abort();
        return;
    }
    if (m_cancelWaiting)
        m_cancelWaiting();
}

PZMiniAppHttpTool::Session &PZMiniAppHttpTool::session(unsigned methodType)
{
    return methodType == PZRequest::Download ? m_downloads : m_posts;
}

const PZMiniAppHttpTool::Session &PZMiniAppHttpTool::session(unsigned methodType) const
{
    return methodType == PZRequest::Download ? m_downloads : m_posts;
}

int PZMiniAppHttpTool::runningCount(unsigned methodType) const { return session(methodType).running; }

int PZMiniAppHttpTool::waitingCount(unsigned methodType) const { return int(session(methodType).waiting.size()); }

// Waiting tasks start in the order they came. With a limit of 2, for instance, a third task waits
// until finished is called for one of the first two.
void PZMiniAppHttpTool::enqueue(PZMiniAppTask *task, unsigned methodType)
{
    Session &s = session(methodType);
    const int limit = methodType == PZRequest::Download ? kDownloadOperations : kNormalOperations;
    if (s.running < limit) {
        ++s.running;
        task->m_start();
        return;
    }
    s.waiting.append(task);
}

// Called once for each task that took a slot; a second call would lower running too far and let
// more requests run than the limit allows.
void PZMiniAppHttpTool::finished(PZMiniAppTask *task, unsigned methodType)
{
    task->m_done = true;
    task->deleteLater();
    Session &s = session(methodType);
    --s.running;
    // One slot was freed, so one task is started. The loop goes on only past entries that were
    // deleted or are already done, so they cannot hold up the queue.
    while (!s.waiting.isEmpty()) {
        QPointer<PZMiniAppTask> next = s.waiting.takeFirst();
        if (next && !next->m_done) {
            ++s.running;
            next->m_start();
            return;
        }
    }
}

namespace {
// A function-local static, built on first use. An empty function switches the observer off.
std::function<void(const PZRequest &)> &requestObserver()
{
    static std::function<void(const PZRequest &)> observer;
    return observer;
}
} // namespace

void PZMiniAppHttpTool::setRequestObserverForTesting(std::function<void(const PZRequest &)> observer)
{
    requestObserver() = std::move(observer);
}

PZMiniAppTask *PZMiniAppHttpTool::requestWithModel(const PZRequest &request)
{
    // Runs before queueing, so the observer sees a request when it is asked for, even if it then
    // waits.
    if (requestObserver())
        requestObserver()(request);
    HBLog(QStringLiteral("\n开始请求：\nURL:\t%1\nMethod:\t%2\nParams:\t%3")
              .arg(request.url, QString::number(request.methodType), jsonText(request.params)));
    PZMiniAppHttpTool &tool = sharedPZMiniAppHttpTool();
    auto *task = new PZMiniAppTask(&tool);
    // Any method other than Download is sent as a post. Start, finish and cancel all use this one
    // value, so a task is always counted in the same queue.
    const unsigned method = request.methodType == PZRequest::Download ? PZRequest::Download : PZRequest::Post;
    QPointer<PZMiniAppTask> guard(task);
    // The request is copied into the closure because a waiting task may start long after the
    // caller's own request is gone.
    task->m_start = [guard, request, method] {
        if (!guard)
            return;
        PZMiniAppHttpTool &tool = sharedPZMiniAppHttpTool();
        QNetworkReply *reply = method == PZRequest::Download ? tool.startDownload(request) : tool.startPost(request);
        guard->m_reply = reply;
        // Connected after the reply's own handler, and Qt runs slots in connection order. The
        // callbacks therefore run while this task still holds its slot: a request made inside one
        // may have to wait, and is picked up when finished runs right after.
        QObject::connect(reply, &QNetworkReply::finished, guard, [guard, method] {
            if (guard)
                sharedPZMiniAppHttpTool().finished(guard, method);
        });
    };
    // This task never took a slot, so running is left alone. The failure callback runs inside
    // cancel() itself, not later from the event loop.
    task->m_cancelWaiting = [guard, request, method] {
        if (!guard)
            return;
        Session &s = sharedPZMiniAppHttpTool().session(method);
        s.waiting.removeAll(guard);
        guard->m_done = true;
        guard->deleteLater();
        if (request.failure)
            request.failure(std::nullopt, QStringLiteral("已取消"));
    };
    tool.enqueue(task, method);
    return task;
}

QNetworkReply *PZMiniAppHttpTool::startPost(const PZRequest &request)
{
    QNetworkRequest plain{QUrl(request.url)};
    plain.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; encoding=utf-8"));
    const QByteArray body = QJsonDocument(QJsonObject::fromVariantMap(request.params)).toJson(QJsonDocument::Compact);
    QNetworkReply *reply = normalManager()->post(plain, body);
    QObject::connect(reply, &QNetworkReply::finished, this, [reply, request] {
        reply->deleteLater();
        // Without any HTTP answer the attribute is empty and status becomes 0, which the range
        // check below also counts as a failure.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            const QString error = reply->errorString();
            HBLog(QStringLiteral("\n收到失败的响应：%1\n %2\n请求接口：%3,请求参数：%4")
                      .arg(QString::number(status), error, request.url, jsonText(request.params)));
            responseJson(std::nullopt, request, error.isEmpty() ? QStringLiteral("请求失败") : error);
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        HBLog(QStringLiteral("\n收到响应：%1\n接口名：%2\n返回值：%3\n请求参数：%4")
                  .arg(QString::number(status), request.url,
                       QString::fromUtf8(document.toJson(QJsonDocument::Compact)), jsonText(request.params)));
        // Bytes that are no JSON object give no answer and no error.
        responseJson(document.isObject() ? std::optional(document.object()) : std::nullopt, request, std::nullopt);
    });
    return reply;
}

QNetworkReply *PZMiniAppHttpTool::startDownload(const PZRequest &request)
{
    QNetworkReply *reply = downloadManager()->get(QNetworkRequest{QUrl(request.url)});
    // The package is gathered in memory and shared by both handlers; nothing reaches the disk
    // until it is complete.
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(reply, &QNetworkReply::downloadProgress, this, [reply, request, buffer](qint64 done, qint64 total) {
        // total is -1 while the server gives no length, so done has to be checked as well. After
        // abort() the finished handler below reports the failure.
        if (done > kMaxPackageBytes || total > kMaxPackageBytes) {
            reply->abort();
            return;
        }
        // Reading empties the reply, so the finished handler appends just the bytes left since the
        // last progress signal.
        buffer->append(reply->readAll());
        if (request.progress)
            request.progress(done, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, this, [reply, request, buffer] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        buffer->append(reply->readAll());
        std::optional<QString> error;
        // The first reason that applies is the one reported. The size is checked again because the
        // last bytes are added after the final progress check.
        if (reply->error() != QNetworkReply::NoError)
            error = reply->errorString();
        else if (status < 200 || status > 299)
            error = QStringLiteral("下载失败（HTTP %1）").arg(status);
        else if (buffer->size() > kMaxPackageBytes)
            error = QStringLiteral("安装包过大");
        QString target = request.saveToPath;
        if (!error) {
            if (request.isUseSuggestedFilename)
                target = QDir(request.saveToPath).filePath(suggestedName(reply));
            // The folder may have been cleared while the package was on its way.
            QDir().mkpath(QFileInfo(target).absolutePath());
            // Whole or not at all: a package that cannot be written keeps the one before.
            if (!platform::KeptFile::write(target, *buffer))
                error = QStringLiteral("安装包保存失败");
        }
        if (error) {
            if (request.failure)
                request.failure(std::nullopt, error);
            return;
        }
        // Only the saved path is filled in here; the server's code and message play no part in a
        // download, so the callback that runs tells the outcome.
        PZResponse response;
        response.saveFullPath = target;
        if (request.success)
            request.success(response);
    });
    return reply;
}

QVariantMap PZMiniAppHttpTool::settingBasicParams(const QVariant &param)
{
    return {{QStringLiteral("sdkVersion"), QStringLiteral("1.0.0")},
            {QStringLiteral("osType"), QStringLiteral("ios")},
            {QStringLiteral("deviceid"), platform::DeviceInfo::installUuid()},
            {QStringLiteral("appPackageId"), QCoreApplication::applicationName()},
            {QStringLiteral("param"), param}};
}

// The caller's values win, because insert replaces an existing key: params with its own "platform"
// entry overrides "ios".
QVariantMap PZMiniAppHttpTool::settingBasiDotParams(const QVariantMap &params)
{
    QVariantMap dot{{QStringLiteral("appVersion"), QCoreApplication::applicationVersion()},
                    {QStringLiteral("platform"), QStringLiteral("ios")},
                    {QStringLiteral("appmarket"), QStringLiteral("appstore")},
                    {QStringLiteral("deviceid"), platform::DeviceInfo::installUuid()}};
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        dot.insert(it.key(), it.value());
    return dot;
}

PZMiniAppTask *PZMiniAppNetWorkService::requestWithUrl(const QString &url, const QString &saveToPath,
                                                       bool isUseSuggestedFilename, bool, unsigned methodType,
                                                       unsigned requestType, unsigned responseType,
                                                       const QVariantMap &params, std::function<void(qint64, qint64)> progress,
                                                       Success success, Failure fail)
{
    PZRequest request;
    request.url = url;
    request.saveToPath = saveToPath;
    request.isUseSuggestedFilename = isUseSuggestedFilename;
    request.methodType = methodType;
    request.requestType = requestType;
    request.responseType = responseType;
    // Parameters go along for a post only; a download's request, and its log line, carry none.
    if (methodType == PZRequest::Post)
        request.params = params;
    request.progress = std::move(progress);
    request.success = std::move(success);
    request.failure = std::move(fail);
    return PZMiniAppHttpTool::requestWithModel(request);
}

// The address and path are joined as they are, with no slash added between them, so one of the two
// has to bring it.
PZMiniAppTask *PZMiniAppNetWorkService::postWithUrl(const QString &path, const QVariantMap &params, Success success, Failure fail)
{
    return requestWithUrl(PZMiniAppConfig::sharedConfig().serverAddress + path, QString(), false, true, PZRequest::Post, 1, 1,
                          params, {}, std::move(success), std::move(fail));
}

// saveToPath is a folder when isUseSuggestedFilename is set, and the server's name is added to it:
// packages and a.zip give packages/a.zip. Otherwise it is the full path of the file. The success
// callback reads the final path from saveFullPath.
PZMiniAppTask *PZMiniAppNetWorkService::downloadWithUrl(const QString &url, const QString &saveToPath,
                                                        bool isUseSuggestedFilename, std::function<void(qint64, qint64)> progress,
                                                        Success success, Failure fail)
{
    return requestWithUrl(url, saveToPath, isUseSuggestedFilename, false, PZRequest::Download, 2, 3, QVariantMap(),
                          std::move(progress), std::move(success), std::move(fail));
}

#include "moc_PZMiniAppHttpTool.cpp"
