#pragma once
// The media-centre SDK's own small HTTP layer: JSON POST/GET to the registry's address of the
// current environment, the media centre's answer envelope read into one response record, and
// file downloads streamed to disk. No token, signature, common parameters, toast or cancelling:
// the access key travels in the caller's parameters. Start on the GUI thread; completions run
// there, exactly once per sent request.

#include <QJsonValue>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>

class QNMCResponseModel
{
    Q_GADGET
    // The envelope through the app's lenient mapper: "errcode" else "code", "errmsg" else "msg".
    Q_CLASSINFO("qn.key.errcode", "errcode|code")
    Q_CLASSINFO("qn.key.message", "errmsg|msg")
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QJsonValue data MEMBER data)

public:
    QString errcode;
    QString message;
    QString globalTicket;
    QString monitorTrackId;
    QJsonValue data;
    int statusCode = 0; // download: the server's HTTP status
    QUrl filePath; // download: where the file was stored
    // Set when the answer carried no readable envelope (not JSON, not an object, or empty): such
    // an answer is a failure, not a silent success.
    bool envelopeMissing = false;

    // True exactly when `errcode` read as an integer (leading sign and digits) is 0 and the
    // answer had an envelope.
    bool succeed() const;

    static QNMCResponseModel modelWithDictionary(const QJsonObject &envelope);
    // A body that is not a JSON object.
    static QNMCResponseModel modelWithMissingEnvelope();
    static QNMCResponseModel modelWithError(int code, const QString &description);
    static QNMCResponseModel modelWithResponse(int statusCode, const QUrl &filePath);
};

struct QNMCRequestModel
{
    using FinishBlock = std::function<void(const QNMCResponseModel &response)>;
    using ProgressBlock = std::function<void(double fraction)>;

    QString url; // computed from the registry and `path` on first read when empty
    QString business;
    QString path;
    QString saveToPath;
    bool useSuggestedFilename = false;
    uint methodType = 0; // 1 POST, 2 GET, 3 download; anything else sends nothing
    QVariantMap params;
    FinishBlock finishBlock;
    ProgressBlock progressBlock;

    QString resolvedUrl();
};

class MCNetworkManager
{
public:
    static constexpr int kTimeoutMs = 10000;

    static void requestBusiness(const QString &business, uint methodType, const QString &path,
                                const QVariantMap &parameters, QNMCRequestModel::FinishBlock finish);
    static void downloadWithUrl(const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                QNMCRequestModel::ProgressBlock progress, QNMCRequestModel::FinishBlock finish);
    static void requestWithModel(QNMCRequestModel model);
    static void POST(QNMCRequestModel model);
    static void GET(QNMCRequestModel model);
    static void download(QNMCRequestModel model);

    // JSON requests on the wire (at most 5) and waiting for a turn.
    static int runningRequests();
    static int waitingRequests();

    // The value as the request log may show it: storage credentials, access keys and user ids
    // masked at any depth.
    static QJsonValue maskedForLog(const QJsonValue &value);
    // A server-suggested name reduced to a safe base name (no folders, no "..", no control
    // characters); empty when nothing usable is left.
    static QString safeBaseName(const QString &suggested);
    // `folder/name`, or `folder/name (n).ext` when that file exists already.
    static QString uniquePath(const QString &folder, const QString &name);
};
