/*
 * Sends the media centre's JSON requests and file downloads through two queues, each with its own
 * network client and its own limit on running transfers. A request model is turned into a start
 * function, which waits in a queue until a slot is free and then creates the reply and connects
 * its handlers. The reply's finished handler builds one response record, hands it to the caller's
 * completion, and then the queue gives the slot to the next waiting entry. The queues and clients
 * are static and carry no lock, so every call belongs on the thread that runs the event loop. Log
 * texts pass through the masking function before they are written.
 */
#include "MCNetworkManager.h"

#include "KeptFile.h"
#include "MCNetworkDomainManager.h"
#include "QNLog.h"
#include "QNModelMapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>

#include <cstdio>
#include <memory>

namespace {
// Index 0 is the JSON client and 1 the download client, the same numbering as the queues. Each is
// created on first use, with the application object as parent, so that object must exist before
// the first request.
QNetworkAccessManager *mcManager(int which)
{
    // Two clients for the life of the process: JSON requests and downloads.
    static QNetworkAccessManager *clients[2] = {nullptr, nullptr};
    if (!clients[which]) {
        clients[which] = new QNetworkAccessManager(QCoreApplication::instance());
        // Replies delete themselves after `finished`, which is why no handler calls deleteLater.
        // Nothing may keep a reply pointer beyond its finished handlers.
        clients[which]->setAutoDeleteReplies(true);
    }
    return clients[which];
}

// QJsonDocument can hold only an object or an array at its top, so strings, numbers and booleans
// take their own way through QVariant. A null or undefined value gives an empty text.
QString mcJsonText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

// Reads the file name out of a Content-Disposition header, or returns an empty text when there is
// none. The name comes back as the server wrote it, folders included, so the caller must pass it
// through safeBaseName before it touches a path.
QString mcSuggestedName(const QByteArray &disposition)
{
    static const QRegularExpression extended(QStringLiteral("filename\\*\\s*=\\s*[^']*'[^']*'([^;]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(QStringLiteral("filename\\s*=\\s*(\"([^\"]*)\"|[^;]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromLatin1(disposition);
    // The extended form goes first because it can carry non-ASCII names:
    // filename*=UTF-8''a%20b.pdf captures a%20b.pdf and yields "a b.pdf". The charset label is
    // skipped and the bytes are decoded as UTF-8.
    QRegularExpressionMatch m = extended.match(text);
    if (m.hasMatch())
        return QUrl::fromPercentEncoding(m.captured(1).trimmed().toLatin1());
    m = plain.match(text);
    // Group 2 is null only when the value was not quoted; then group 1 is the bare value. For
    // filename="a;b.txt" group 2 gives a;b.txt, with the semicolon kept.
    if (m.hasMatch())
        return m.captured(2).isNull() ? m.captured(1).trimmed() : m.captured(2);
    return QString();
}

// A transport failure as the platform's URL-loading code, the number callers and logs know:
// -1001 timed out, -1003 host not found, -1004 cannot connect, -1005 connection lost, -1009 no
// connection, -1200 secure connection failed, -1 anything else.
int mcTransportCode(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError: // the transfer time-out aborts the reply
    case QNetworkReply::TimeoutError:
        return -1001;
    case QNetworkReply::HostNotFoundError:
        return -1003;
    case QNetworkReply::ConnectionRefusedError:
        return -1004;
    case QNetworkReply::RemoteHostClosedError:
        return -1005;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return -1009;
    case QNetworkReply::SslHandshakeFailedError:
        return -1200;
    default:
        return -1;
    }
}

// Each client runs a few requests at a time (JSON 5, downloads 3); the rest
// wait their turn.
struct McQueue
{
    int running = 0;
    QList<std::function<QNetworkReply *()>> waiting;
};

// The state behind the limits: `running` counts replies started but not yet finished, `waiting`
// holds start functions in order of arrival. A function-local static lets every caller reach the
// same two queues.
McQueue &mcQueue(int which)
{
    static McQueue queues[2];
    return queues[which];
}

// Starts waiting entries, oldest first, until the limit is reached. With seven JSON requests
// enqueued at once, five start and two wait; each finish lowers the count to four and the next
// pump starts one more. Each start function must return a reply that will still emit `finished`,
// since that signal is the only thing that gives the slot back.
void mcPump(int which)
{
    McQueue &queue = mcQueue(which);
    const int limit = which == 0 ? 5 : 3;
    while (queue.running < limit && !queue.waiting.isEmpty()) {
        const auto start = queue.waiting.takeFirst();
        // Counted before the start function runs, so a nested call into the pump already sees the
        // slot as taken.
        ++queue.running;
        QNetworkReply *reply = start();
        // Connected after the request's own handlers: its completion runs first.
        QObject::connect(reply, &QNetworkReply::finished, reply, [which] {
            // A completion that sends a new request runs before this decrement, so with a full
            // queue its request waits. The pump is then queued on the event loop, so the next
            // transfer starts after the finished signal has been fully delivered and not inside
            // it.
            --mcQueue(which).running;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [which] { mcPump(which); }, Qt::QueuedConnection);
        });
    }
}

void mcEnqueue(int which, std::function<QNetworkReply *()> start)
{
    mcQueue(which).waiting.append(std::move(start));
    mcPump(which);
}

void mcFinish(const QNMCRequestModel &model, const QNMCResponseModel &response)
{
    if (model.finishBlock)
        model.finishBlock(response);
}
} // namespace

// Judges the code as text, so even a number too long for an integer is read correctly. "0", "00"
// and "-0 ok" succeed, "200" and "-1001" fail. An empty code or one without leading digits counts
// as zero and succeeds, which is why a missing envelope needs its own flag, tested first.
bool QNMCResponseModel::succeed() const
{
    if (envelopeMissing)
        return false;
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = leading.match(errcode);
    if (!m.hasMatch())
        return true;
    const QString digits = m.captured(1);
    for (const QChar c : digits) {
        if (c.isDigit() && c != QLatin1Char('0'))
            return false;
    }
    return true;
}

QNMCResponseModel QNMCResponseModel::modelWithDictionary(const QJsonObject &envelope)
{
    return QNModelMapper::map<QNMCResponseModel>(envelope);
}

// `errcode` stays empty here and would pass as success on its own; the flag makes succeed() return
// false.
QNMCResponseModel QNMCResponseModel::modelWithMissingEnvelope()
{
    QNMCResponseModel model;
    model.envelopeMissing = true;
    model.message = QStringLiteral("服务返回数据格式错误");
    return model;
}

// The code must not be 0, or succeed() would report the failure as a success. Transport codes are
// negative and HTTP codes used here are outside 200 to 299, so both keep to this.
QNMCResponseModel QNMCResponseModel::modelWithError(int code, const QString &description)
{
    QNMCResponseModel model;
    model.errcode = QString::number(code);
    model.message = description;
    return model;
}

QNMCResponseModel QNMCResponseModel::modelWithResponse(int statusCode, const QUrl &filePath)
{
    QNMCResponseModel model;
    model.errcode = QStringLiteral("0");
    model.statusCode = statusCode;
    model.filePath = filePath;
    return model;
}

// The result is stored in `url`, so a later change of environment does not move a model that has
// already been resolved. Without any registered domain the address is the bare path.
QString QNMCRequestModel::resolvedUrl()
{
    if (url.isEmpty()) {
        const auto domain = MCNetworkDomainManager::sharedManager().currentDomainForBusiness(business);
        url = (domain ? domain->networkDomain : QString()) + path;
    }
    return url;
}

void MCNetworkManager::requestBusiness(const QString &business, uint methodType, const QString &path,
                                       const QVariantMap &parameters, QNMCRequestModel::FinishBlock finish)
{
    QNMCRequestModel model;
    model.business = business;
    model.methodType = methodType;
    model.path = path;
    model.params = parameters;
    model.finishBlock = std::move(finish);
    requestWithModel(std::move(model));
}

void MCNetworkManager::downloadWithUrl(const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                       QNMCRequestModel::ProgressBlock progress, QNMCRequestModel::FinishBlock finish)
{
    QNMCRequestModel model;
    model.url = url;
    model.saveToPath = saveToPath;
    model.useSuggestedFilename = useSuggestedFilename;
    model.progressBlock = std::move(progress);
    model.finishBlock = std::move(finish);
    download(std::move(model));
}

// Takes the model by value and moves it on, since it may own a large parameter map and two
// callbacks.
void MCNetworkManager::requestWithModel(QNMCRequestModel model)
{
    switch (model.methodType) {
    case 1:
        POST(std::move(model));
        break;
    case 2:
        GET(std::move(model));
        break;
    case 3:
        download(std::move(model));
        break;
    default:
        break; // nothing is sent and the completion never runs
    }
}

namespace {
// Shared by POST and GET. Address, headers and body are all fixed before queueing, so a request
// that waits keeps the environment and parameters it had when it was made.
void mcSendJson(QNMCRequestModel model, bool post)
{
    const QString url = model.resolvedUrl();
    const QJsonObject params = QJsonObject::fromVariantMap(model.params);
    if (post)
        QNLog(QStringLiteral("媒体中心 -> %1 接口入参 -> %2")
                  .arg(url, mcJsonText(MCNetworkManager::maskedForLog(params))));
    QUrl address(url);
    if (!post && !model.params.isEmpty()) {
        // Starting from the address's own query keeps items already in it; parameters are appended
        // after them, in key order.
        QUrlQuery query(address);
        for (auto it = model.params.cbegin(); it != model.params.cend(); ++it)
            query.addQueryItem(it.key(), it.value().toString());
        address.setQuery(query);
    }
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; encoding=utf-8"));
    // The time-out belongs to the transfer, so time spent waiting in the queue does not count
    // towards it.
    request.setTransferTimeout(MCNetworkManager::kTimeoutMs);
    const QByteArray body = QJsonDocument(params).toJson(QJsonDocument::Compact);
    mcEnqueue(0, [request, body, post, model = std::move(model), url]() -> QNetworkReply * {
        QNetworkAccessManager *client = mcManager(0);
        QNetworkReply *reply = post ? client->post(request, body) : client->get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, model, url, post] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
                // Status is 0 when no HTTP answer arrived. A 404 is refused and reported as 404; a
                // time-out without an answer gives -1001; a connection lost in the middle of a 200
                // answer is not refused and gives -1005.
                const bool refused = status && (status < 200 || status > 299);
                const int code = refused ? status : mcTransportCode(reply->error());
                const QString description = reply->error() == QNetworkReply::OperationCanceledError
                                                ? QStringLiteral("请求超时")
                                                : reply->errorString();
                const QNMCResponseModel response = QNMCResponseModel::modelWithError(code, description);
                // The completion runs before the log line and, on both paths, before the queue
                // frees the slot.
                mcFinish(model, response);
                if (post)
                    QNLog(QStringLiteral("媒体中心 -> %1 接口请求失败 出参 -> error :%2").arg(url, description));
                return;
            }
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
            // Text that is not JSON parses to a null document, so it takes the same branch as a
            // valid JSON array: neither is an object.
            const QNMCResponseModel response = document.isObject()
                                                   ? QNMCResponseModel::modelWithDictionary(document.object())
                                                   : QNMCResponseModel::modelWithMissingEnvelope();
            mcFinish(model, response);
            if (post)
                QNLog(QStringLiteral("媒体中心 -> %1 接口请求成功 出参 -> %2")
                          .arg(url, mcJsonText(MCNetworkManager::maskedForLog(response.data))));
        });
        return reply;
    });
}
} // namespace

void MCNetworkManager::POST(QNMCRequestModel model)
{
    mcSendJson(std::move(model), true);
}

void MCNetworkManager::GET(QNMCRequestModel model)
{
    mcSendJson(std::move(model), false);
}

// Streams a file to disk in three steps: bytes go to a part file as they arrive, the finished
// handler commits it, and a rename gives it the target name. Any failure on the way ends in one
// completion with an error.
void MCNetworkManager::download(QNMCRequestModel model)
{
    auto start = [model = std::move(model)]() -> QNetworkReply * {
        QNetworkReply *reply = mcManager(1)->get(QNetworkRequest(QUrl(model.url)));
        // Bytes go to a partial file as they arrive, so a large download never sits
        // in memory; the file takes its final name only when the transfer has
        // finished.
        auto part = std::make_shared<std::unique_ptr<platform::KeptFile::Writer>>();
        // The handlers are separate lambdas that must work on the same writer and model, hence the
        // shared pointers. They also keep the start function copyable, as std::function requires,
        // and live as long as the reply's connections.
        auto shared = std::make_shared<QNMCRequestModel>(model);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, part, shared] {
            if (!*part) {
                const QString folder
                    = shared->useSuggestedFilename ? shared->saveToPath : QFileInfo(shared->saveToPath).absolutePath();
                // The writer is created with the first bytes, so a transfer that fails earlier
                // leaves nothing on disk. The part file lies in the target's own folder, because a
                // rename works only within one file system. The reply's address in its name keeps
                // parallel downloads apart.
                QDir().mkpath(folder);
                *part = std::make_unique<platform::KeptFile::Writer>(
                    QDir(folder).filePath(QStringLiteral(".mc-download-%1.part").arg(quintptr(reply), 0, 16)));
                if (!(*part)->open()) {
                    reply->abort();
                    return;
                }
            }
            if (!(*part)->write(reply->readAll()))
                reply->abort();
        });
        // Without a Content-Length the total is -1 and no progress is reported. Otherwise 512 of
        // 2048 bytes gives 0.25.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [shared](qint64 received, qint64 total) {
            if (shared->progressBlock && total > 0)
                shared->progressBlock(double(received) / double(total));
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, part, shared] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            QString partPath;
            const bool answered = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
            bool writeFailed = *part && (*part)->hasFailed();
            // No writer here means no body bytes came. The body of an error answer has been
            // written like any other, so it is cancelled; for a good answer the last unread bytes
            // are added before the commit.
            if (*part) {
                // The part file exists only once whole: flushed, checked and synced.
                if (answered && !writeFailed)
                    writeFailed = !(*part)->write(reply->readAll()) || !(*part)->commit();
                else
                    (*part)->cancel();
                if (answered && !writeFailed)
                    partPath = (*part)->fileName();
            }
            if (!answered || writeFailed) {
                // An HTTP refusal wins over the other causes: 404 stays 404, a failed write under
                // status 200 gives -1, and a broken transfer gives its transport code.
                const int code = status >= 300 ? status : writeFailed ? -1 : mcTransportCode(reply->error());
                mcFinish(*shared, QNMCResponseModel::modelWithError(code, writeFailed ? QStringLiteral("文件写入失败")
                                                                                      : reply->errorString()));
                return;
            }
            QString target = shared->saveToPath;
            if (shared->useSuggestedFilename) {
                // Names are tried in turn: the header's, the last part of the final address, then
                // "download". Each is cleaned first, so a header name of ".." becomes empty and
                // falls through to the next.
                QString name = MCNetworkManager::safeBaseName(
                    mcSuggestedName(reply->rawHeader(QByteArrayLiteral("Content-Disposition"))));
                if (name.isEmpty())
                    name = MCNetworkManager::safeBaseName(reply->url().fileName());
                if (name.isEmpty())
                    name = QStringLiteral("download");
                target = MCNetworkManager::uniquePath(shared->saveToPath, name);
            } else {
                // With an empty body no bytes arrived to create the folder, so it is made here.
                QDir().mkpath(QFileInfo(target).absolutePath());
            }
            // The caller named this exact file: a new download replaces it, in one rename.
            if (partPath.isEmpty()) {
                // An empty body is still a successful download and leaves an empty file at the
                // target.
                if (!platform::KeptFile::write(target, QByteArray())) {
                    mcFinish(*shared, QNMCResponseModel::modelWithError(-1, QStringLiteral("文件写入失败")));
                    return;
                }
            } else if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(target).constData()) != 0) {
                // The committed part file is no longer the writer's to cancel, so a failed rename
                // has to remove it here.
                QFile::remove(partPath);
                mcFinish(*shared, QNMCResponseModel::modelWithError(-1, QStringLiteral("文件写入失败")));
                return;
            }
            mcFinish(*shared, QNMCResponseModel::modelWithResponse(status, QUrl::fromLocalFile(target)));
        });
        return reply;
    };
    mcEnqueue(1, std::move(start));
}

int MCNetworkManager::runningRequests()
{
    return mcQueue(0).running;
}

int MCNetworkManager::waitingRequests()
{
    return int(mcQueue(0).waiting.size());
}

// Returns a masked copy and leaves the caller's value as it was. Keys are compared in lower case,
// so "SecretKey" matches "secretkey". A matching key loses its whole value, even an object or
// array; other values are searched recursively.
QJsonValue MCNetworkManager::maskedForLog(const QJsonValue &value)
{
    static const QStringList secret{QStringLiteral("secretid"),     QStringLiteral("secretkey"),
                                    QStringLiteral("sessiontoken"), QStringLiteral("accesskey"),
                                    QStringLiteral("uid"),          QStringLiteral("authorization")};
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (secret.contains(it.key().toLower()))
                it.value() = QStringLiteral("***");
            else
                it.value() = maskedForLog(it.value());
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = maskedForLog(*it);
        return array;
    }
    return value;
}

// Backslashes become slashes first, so that both kinds of folder separator are cut off:
// "docs\..report.pdf" gives "..report.pdf" and then "report.pdf". Trimming comes before the dots
// are removed, or a leading space would shield them. The result has at most 200 UTF-16 units.
QString MCNetworkManager::safeBaseName(const QString &suggested)
{
    QString name = suggested;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    QString clean;
    for (const QChar c : name) {
        if (c.unicode() >= 0x20 && c != QChar(0x7f))
            clean.append(c);
    }
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    return clean.left(200);
}

// Creates the folder if needed, then counts up until a name is free. Only the last extension moves
// behind the number: "a.tar.gz" becomes "a.tar (1).gz", and "notes" becomes "notes (1)". The name
// is not reserved, only found free at this moment.
QString MCNetworkManager::uniquePath(const QString &folder, const QString &name)
{
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    QString candidate = dir.filePath(name);
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return candidate;
}

#include "moc_MCNetworkManager.cpp"
