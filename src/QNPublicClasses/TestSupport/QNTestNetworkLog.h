#pragma once
// Tests read the network log back as its pages do: every queued save written first, then the
// whole log loaded through the store, newest last (the order the requests were made).

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace QNTestNetworkLog {
struct Record
{
    QString url;
    QString apiName;
    QString vcName;
    int statusCode = 0;
    bool isSuccess = false;
    QString message;
    // The kept request and answer as compact JSON text (or the kept excerpt text of a large body).
    QString reqData;
    QString respData;
    std::optional<QMap<QString, QString>> reqHeader;
    std::optional<QMap<QString, QString>> respHeader;
};

QList<Record> records();
void clear();
} // namespace QNTestNetworkLog
