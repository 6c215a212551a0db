#pragma once
// The network-log store behind the developer tools' log viewer: one record per finished
// exchange. Records only while recording is on (the app turns it on in the development and
// test environments only); secrets and personal numbers are masked before anything is kept.
// A body is kept as its compact JSON text cut to the debug log's body excerpt, so a huge answer
// is neither held whole nor shown whole. In memory, newest last, bounded: at most 300 records
// and at most kMaxBytes of text (the oldest go first). Main thread.

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

struct PZNetworkLogRecord
{
    QDateTime time;
    QString url;
    QString apiName;
    QString vcName;
    int statusCode = 0;
    bool isSuccess = false;
    QString message;
    // The request parameters and the answer envelope: masked compact JSON, at most the log's
    // excerpt of it (QNLogging::excerpt); empty when there was none.
    QString reqData;
    QString respData;
    std::optional<QMap<QString, QString>> reqHeader;
    std::optional<QMap<QString, QString>> respHeader;
};

class PZNetworkLog
{
public:
    static void pz_saveNetworkDataWithUrl(const QString &url, const QString &apiName, const QString &vcName,
                                          int statusCode, bool isSuccess, const QString &message,
                                          const QJsonValue &reqData, const QJsonObject &respData,
                                          const std::optional<QMap<QString, QString>> &reqHeader,
                                          const std::optional<QMap<QString, QString>> &respHeader);
    static constexpr qsizetype kMaxBytes = 512 * 1024;
    static QList<PZNetworkLogRecord> records();
    static void clear();
};

class PZAppLogManager
{
public:
    static void setAutoRecord(bool on);
    static bool autoRecord();
    // Addresses whose traffic is never recorded (prefix match).
    static void setBlacklist(const QStringList &addresses);
    static void startAppLogModules();
};
