#pragma once
// The network log's files: one record per finished POST, appended to a detail file, and one
// fixed-length entry per record in its match file that says where the record starts and how
// long it is. Because every entry has the same length, a page counted from the newest record
// is two seeks and two reads from the end of the files, however long the log has grown.
//
// A pair of files per kind: "nor" holds every record, "fail" the failed ones (each failed
// request is written to both), "succ" is never written. Files live under the user caches
// folder, "<app name>/NetworkCache", readable by the user only. Writes run one at a time, in
// call order, on the store's own thread; loads run on a background thread and complete on the
// main thread.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

// The keys of a record (the misspelt "requset" ones are the file format's).
inline constexpr char PZNetworkUrlKey[] = "url";
inline constexpr char PZNetworkApiNameKey[] = "ApiName";
inline constexpr char PZNetworkRequsetDataKey[] = "requset";
inline constexpr char PZNetworkResponseDataKey[] = "response";
inline constexpr char PZNetworkResponseGlobalTicket[] = "globalTicket";
inline constexpr char PZNetworkRequsetHeaderDataKey[] = "requsetHeader";
inline constexpr char PZNetworkResponseHeaderDataKey[] = "responseHeader";
inline constexpr char PZNetworkVCNameKey[] = "requestVCName";
inline constexpr char PZNetworkIsSuccess[] = "success";
inline constexpr char PZNetworkInfoMessageKey[] = "infoMessage";
inline constexpr char PZNetworkDateKey[] = "requestTime";
inline constexpr char PZNetworkHttpStatusCode[] = "httpStatusCode";
// The keys of a match entry.
inline constexpr char PZNetworkLength[] = "length";
inline constexpr char PZNetworkBeginOffsetKey[] = "beginOffset";

// One loaded record.
struct PZNetworkLogModel
{
    bool isSuccess = false;
    QString url; // the display form: "URL：host/segment/segment"
    QString apiName;
    QString requestTime;
    QString message; // "暂无信息" when the record has none
    QJsonObject orgDatas;

    static PZNetworkLogModel modelWithDictionary(const QJsonObject &record);
    // The page name is accepted and not kept.
    static PZNetworkLogModel modelWithVCName(const QString &vcName, const QString &url, const QString &apiName,
                                             bool isSuccess, const QString &message, const QString &date);
};

class PZNetworkLogManager
{
public:
    enum FilterType : uint { All = 0, Succeeded = 1, Failed = 2 };
    using LoadCompletion = std::function<void(const std::optional<QList<PZNetworkLogModel>> &models, bool haveMore)>;

    // Returns at once; the record is built, masked and written on the store's thread.
    static void saveNetworkDataWithUrl(const QString &url, const QString &apiName, const QString &vcName,
                                       int statusCode, bool isSuccess, const QString &message,
                                       const QJsonValue &reqData, const QJsonValue &respData,
                                       const std::optional<QMap<QString, QString>> &reqHeader,
                                       const std::optional<QMap<QString, QString>> &respHeader);
    // `count` records from the `offset`-th newest, newest first. No array when the offset is past
    // the end. The completion runs on the main thread, and not at all once `context` is gone.
    static void loadDataListWithOffset(qint64 offset, qint64 count, uint filterType, QObject *context,
                                       LoadCompletion complete);
    // Removes the "nor" and "fail" files after any save in progress; the completion runs on the
    // caller's thread once they are gone.
    static void clearNetWorkLogcomplete(const std::function<void()> &complete);

    // Whether records are written at all: the app turns recording on in its development and test
    // environments only.
    static bool judgeIsTestVerson();

    // The file's path; creates the folder and an empty file when missing.
    static QString getPathWithFileName(const QString &name, const QString &type);
    static QString getCurrentdateString();
    static QByteArray getCommaData();
    // The length of every match entry (58 bytes in this layout).
    static quint64 getDefaultMappingDataLength();
    // Apple-style pretty JSON: two-space indents, "key" : value, no final line break.
    static QByteArray prettyJson(const QJsonValue &value);
    // The record exactly as it is written: masked, pretty-printed and followed by the comma.
    static QByteArray recordBytes(const QJsonObject &record);

    // A detail file that reaches this size is moved aside (".old") and a new pair started, so
    // offsets always fit the entries' eight digits.
    static constexpr qint64 kRotateBytes = 100000000;
    static void setRotateBytesForTesting(qint64 bytes); // 0 restores kRotateBytes

    // Blocks until every save queued so far is on disk (tests; the quit path).
    static void waitForSaves();
};
