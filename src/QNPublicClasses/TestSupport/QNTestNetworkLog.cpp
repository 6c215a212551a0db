/*
 * Reads the stored network log back and turns each saved JSON record into a plain Record for tests
 * to compare. records() first flushes the pending saves, then blocks in a local event loop until
 * the store's callback delivers the models. The helpers above it keep the difference between an
 * absent header block and an empty one, and bring bodies of any JSON shape to text.
 */
#include "QNTestNetworkLog.h"

#include "PZNetworkLogManager.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// An object or array becomes compact JSON and a string is taken as it stands; a missing key gives
// an empty string.
QString keptBody(const QJsonObject &record, const char *key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return value.toString();
}

std::optional<QMap<QString, QString>> headersOf(const QJsonValue &value)
{
    // Anything but an object gives nullopt, so a test can tell that no headers were kept from an
    // empty set of headers.
    if (!value.isObject())
        return std::nullopt;
    QMap<QString, QString> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}
} // namespace

QList<QNTestNetworkLog::Record> QNTestNetworkLog::records()
{
    PZNetworkLogManager::waitForSaves();
    QList<PZNetworkLogModel> models;
    QEventLoop loop;
    // The callback writes to locals by reference, which holds because exec() below keeps this
    // function alive until quit() is called.
    PZNetworkLogManager::loadDataListWithOffset(0, 1000000, PZNetworkLogManager::All, &loop,
                                                [&](const std::optional<QList<PZNetworkLogModel>> &page, bool) {
                                                    // A load that answers nullopt reads as an empty log.
                                                    models = page.value_or(QList<PZNetworkLogModel>());
                                                    loop.quit();
                                                });
    loop.exec();
    QList<Record> out;
    // Walking backwards reverses the store's order: models C, B, A come out as A, B, C.
    for (auto it = models.crbegin(); it != models.crend(); ++it) {
        const QJsonObject &o = it->orgDatas;
        Record r;
        r.url = o.value(QLatin1String(PZNetworkUrlKey)).toString();
        r.apiName = o.value(QLatin1String(PZNetworkApiNameKey)).toString();
        r.vcName = o.value(QLatin1String(PZNetworkVCNameKey)).toString();
        // QJsonValue falls back quietly: a status that is missing or not a number reads as 0, and
        // a flag likewise as false.
        r.statusCode = o.value(QLatin1String(PZNetworkHttpStatusCode)).toInt();
        r.isSuccess = o.value(QLatin1String(PZNetworkIsSuccess)).toBool();
        r.message = o.value(QLatin1String(PZNetworkInfoMessageKey)).toString();
        r.reqData = keptBody(o, PZNetworkRequsetDataKey);
        r.respData = keptBody(o, PZNetworkResponseDataKey);
        r.reqHeader = headersOf(o.value(QLatin1String(PZNetworkRequsetHeaderDataKey)));
        r.respHeader = headersOf(o.value(QLatin1String(PZNetworkResponseHeaderDataKey)));
        out.append(r);
    }
    return out;
}

void QNTestNetworkLog::clear() { PZNetworkLogManager::clearNetWorkLogcomplete({}); }
