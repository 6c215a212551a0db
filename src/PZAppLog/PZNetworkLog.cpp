#include "PZNetworkLog.h"

#include "QNClock.h"
#include "QNLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kMaxRecords = 300;

struct State
{
    bool record = false;
    QStringList blacklist;
    QList<PZNetworkLogRecord> records;
    qsizetype bytes = 0; // what the records' texts hold
};

// The memory a record's texts take (UTF-16), headers included.
qsizetype recordBytes(const PZNetworkLogRecord &r)
{
    qsizetype chars = r.url.size() + r.apiName.size() + r.vcName.size() + r.message.size() + r.reqData.size()
                      + r.respData.size();
    for (const auto *headers : {&r.reqHeader, &r.respHeader}) {
        if (!*headers)
            continue;
        for (auto it = (*headers)->cbegin(); it != (*headers)->cend(); ++it)
            chars += it.key().size() + it.value().size();
    }
    return chars * qsizetype(sizeof(QChar));
}

State &state()
{
    static State s;
    return s;
}

QJsonValue maskValue(const QJsonValue &value);

QJsonObject maskObject(const QJsonObject &object)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), QNLogging::isSecretKey(it.key()) ? QJsonValue(QStringLiteral("***")) : maskValue(it.value()));
    return out;
}

QJsonValue maskValue(const QJsonValue &value)
{
    if (value.isObject())
        return maskObject(value.toObject());
    if (value.isArray()) {
        QJsonArray out;
        for (const auto &item : value.toArray())
            out.append(maskValue(item));
        return out;
    }
    if (value.isString())
        return QNLogging::maskSecrets(value.toString());
    return value;
}

// What a record keeps of a body: its masked compact text, cut like every logged body.
QString bodyExcerpt(const QJsonValue &body, const QString &request)
{
    QByteArray text;
    if (body.isObject())
        text = QJsonDocument(maskObject(body.toObject())).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        text = QJsonDocument(maskValue(body).toArray()).toJson(QJsonDocument::Compact);
    else if (body.isString())
        return QNLogging::excerptOf(request, body.toString());
    else if (!body.isUndefined() && !body.isNull())
        text = QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return text.isEmpty() ? QString() : QNLogging::excerptOf(request, QString::fromUtf8(text));
}

std::optional<QMap<QString, QString>> maskHeaders(const std::optional<QMap<QString, QString>> &headers)
{
    if (!headers)
        return std::nullopt;
    QMap<QString, QString> out;
    for (auto it = headers->cbegin(); it != headers->cend(); ++it) {
        if (QNLogging::isSecretKey(it.key()))
            continue; // the session's token and sign never enter the log
        out.insert(it.key(), QNLogging::maskSecrets(it.value()));
    }
    return out;
}
} // namespace

void PZNetworkLog::pz_saveNetworkDataWithUrl(const QString &url, const QString &apiName, const QString &vcName,
                                             int statusCode, bool isSuccess, const QString &message,
                                             const QJsonValue &reqData, const QJsonObject &respData,
                                             const std::optional<QMap<QString, QString>> &reqHeader,
                                             const std::optional<QMap<QString, QString>> &respHeader)
{
    auto &s = state();
    if (!s.record)
        return;
    for (const auto &prefix : std::as_const(s.blacklist))
        if (!prefix.isEmpty() && url.startsWith(prefix))
            return;
    PZNetworkLogRecord r;
    r.time = QNClock::now();
    r.url = url;
    r.apiName = apiName;
    r.vcName = vcName;
    r.statusCode = statusCode;
    r.isSuccess = isSuccess;
    r.message = QNLogging::excerpt(message);
    const QString request = apiName.isEmpty() ? url : apiName;
    r.reqData = bodyExcerpt(reqData, request);
    r.respData = bodyExcerpt(respData, request);
    r.reqHeader = maskHeaders(reqHeader);
    r.respHeader = maskHeaders(respHeader);
    s.bytes += recordBytes(r);
    s.records.append(r);
    // Bounded by count and by memory: a day of work at the counter (every sale a handful of
    // requests with bodies of up to the excerpt's size) must not grow the app for hours.
    while (s.records.size() > kMaxRecords || (s.bytes > PZNetworkLog::kMaxBytes && s.records.size() > 1))
        s.bytes -= recordBytes(s.records.takeFirst());
}

QList<PZNetworkLogRecord> PZNetworkLog::records() { return state().records; }

void PZNetworkLog::clear()
{
    state().records.clear();
    state().bytes = 0;
}

void PZAppLogManager::setAutoRecord(bool on) { state().record = on; }

bool PZAppLogManager::autoRecord() { return state().record; }

void PZAppLogManager::setBlacklist(const QStringList &addresses) { state().blacklist = addresses; }

void PZAppLogManager::startAppLogModules() { state().record = true; }
