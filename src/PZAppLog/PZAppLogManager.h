#pragma once
// The app log: a copy of every HTTP exchange the app makes, kept per host and day for the
// developer tools' viewer. The recorder opens a record when a request is sent, fills it as the
// answer arrives and, once the exchange ends, hands it to the finish observer and, with
// automatic recording on, to the writer (PZAppLogRecordManager). Every change of the task table
// runs on the recorder's own thread; callers only queue. The network engine's network log
// (PZNetworkLog) records while automatic recording is on.

#include "PZAppLogMetricsModel.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// What the recorder is told of a request as it goes out.
struct PZAppLogRequest
{
    QUrl url;
    QByteArray method;
    QMap<QString, QString> headers;
    QByteArray body;
};

// What it is told of the answer's head.
struct PZAppLogResponse
{
    QUrl url; // the final address, after any redirect
    int statusCode = 0;
    QMap<QString, QString> headers;
};

// The record of one exchange.
class PZAppLogModel
{
public:
    std::optional<PZAppLogRequest> request;
    std::optional<PZAppLogResponse> response;
    QByteArray receiveData;
    QString domain; // scheme "://" host of the address last seen
    QString path;
    QString host;
    std::optional<QString> statusCode;
    QString accurateTime; // "yyyy-MM-dd HH:mm:ss SSS"
    QString date;         // its day, "yyyy-MM-dd"
    std::optional<QString> reqParamsString;
    std::optional<QString> respParamsString;
    std::optional<QJsonObject> reqParamDic;
    std::optional<QJsonObject> respParamDic;
    std::optional<QString> reqHeadersString;
    std::optional<QString> respHeadersString;
    // The objects the two header strings are the compact writings of (set with them).
    std::optional<QJsonObject> reqHeadersObject;
    std::optional<QJsonObject> respHeadersObject;
    QMap<QString, QString> reqHeadersDic;
    QMap<QString, QString> respHeadersDic;
    QList<PZAppLogMetricsModel> metricsModelList;
    bool isFinished = false;
    std::optional<QString> error;

    void setRequest(const PZAppLogRequest &request);
    void setReceiveData(const QByteArray &chunk);
    void setResponse(const PZAppLogResponse &response);
    void setMetrics(const QList<PZAppLogTransactionMetrics> &transactions);
    QString description() const;

    // The JSON text functions the app log's files share.
    static std::optional<QJsonObject> pz_app_log_dictionaryWithJSON(const QByteArray &json);
    static std::optional<QString> pz_app_log_jsonWithDic(const QJsonObject &object);
};

class PZAppLogManager
{
public:
    using FinishedBlock = std::function<void(const PZAppLogModel &record)>;

    static void startAppLogModules();
    static void stopAppLogModules();
    static bool appLogEnable();
    static void setAutoRecord(bool on);
    static bool autoRecord();
    static bool canUseAutoRecord() { return autoRecord(); }
    // Entries "scheme://host", compared as exact text with each request's scheme and host.
    static void setBlacklist(const QStringList &addresses);
    static QStringList blacklist();
    static void registerAppLogRecordFinishedBlock(FinishedBlock block);
    // The viewer's first page and its pages, while automatic recording is on.
    static QString getPZAppLogListEntrance();
    static QStringList getPZAppLogListWhiteListName();

    // The recorder's moments of one exchange, keyed by its sign; callable from any thread.
    static QString getSignWithTask(quint64 taskId);
    static void setLogMapWithSign(const QString &sign, const PZAppLogRequest &request);
    static void setLogMapWithSign(const QString &sign, const QByteArray &chunk, const std::optional<PZAppLogResponse> &response);
    static void setLogMapWithSign(const QString &sign, const QList<PZAppLogTransactionMetrics> &metrics);
    static void setLogMapWithSign(const QString &sign, const std::optional<QString> &error);
    // The first step of setLogMapWithSign(request), on the caller's thread: the moment of the
    // request's creation as its record keeps it, or nothing when it is not recorded (recording
    // off, no host or scheme, black-listed).
    static std::optional<QString> admitRequest(const PZAppLogRequest &request);
    // Every moment of an exchange admitted at `accurateTime`, from its request to its end, in one
    // trip to the queue (the app's network observer: it keeps an exchange's request until the
    // exchange ends, so each exchange costs the queue one hand-off).
    static void recordExchange(const QString &sign, const PZAppLogRequest &request, const QString &accurateTime,
                               const QByteArray &chunk, const std::optional<PZAppLogResponse> &response,
                               const QList<PZAppLogTransactionMetrics> &metrics, const std::optional<QString> &error);

    // Blocks until everything queued on the recorder so far has run (tests).
    static void waitForQueue();
};
