#pragma once
// The monitoring framework's own HTTP layer, apart from the app's request engine: builds and
// signs a request (header "sign": MD5 hex of the compact JSON text of the parameters followed by
// the app key's first 10 characters), sends it with a 10-second limit, keeps the running ones
// by owner name so they can be cancelled, and turns each answer into a PZAPMResponse for the
// caller's success or failure callback. Requests start from any thread; the client and every
// completion live on the main thread. The owner registry is behind one lock.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

struct PZAPMResponse
{
    bool succeed = false; // errcode is the text "0"
    QString errcode;      // "errcode", else "code"; a number as its decimal text
    QString message;      // "errmsg", else "msg"
    QString globalTicket;
    QString monitorTrackId;
    QJsonValue data;

    static PZAPMResponse fromJson(const QJsonObject &object);
};

struct PZAPMError
{
    static constexpr int kCancelled = -999;
    // An answer of a content type outside the accepted list.
    static constexpr int kUnacceptableContentType = -1016;
    int code = 0;
    QString description;
};

// A started request's handle; 0 is none.
using PZAPMTask = quint64;

struct PZAPMRequest
{
    bool isNeedAutoRecycle = false;
    QString url;
    QString requestClassName;
    quint64 methodType = 1;  // 1 POST, 2 GET
    quint64 requestType = 1; // 1 JSON body, 2 form body
    quint64 responseType = 1;
    QJsonValue params;
    QString mimeType;
    std::function<void(const PZAPMResponse &)> success;
    std::function<void(const std::optional<PZAPMResponse> &, const std::optional<PZAPMError> &)> failure;
};

class PZAPMNetWorkManager : public QObject
{
    Q_OBJECT
public:
    static PZAPMNetWorkManager &sharedManager();
    // Requests on the way at once; the others wait their turn.
    static constexpr int kMaxOperations = 5;
    int runningCount() const { return m_running; }
    int waitingCount() const { return int(m_waitingSends.size()); }

    static PZAPMTask requestWithModel(PZAPMRequest request);
    // Builds the envelope from the answer (or the fixed timeout answer when there is only an
    // error) and calls back; nothing when there is neither.
    static std::optional<PZAPMResponse> responseJson(const std::optional<QJsonObject> &json, const PZAPMRequest &request,
                                                     const std::optional<PZAPMError> &error);
    static void stopNeedAutoRecycleRequestWithClassName(const QString &owner);
    static void stopAllRequest();

    // The launch's first scene goes on screen before the framework's first request leaves: between
    // holdSending() and releaseSending() started requests wait unsent (a cancel still ends them),
    // so no client, transfer thread or proxy lookup is made for the first paint. Main thread.
    static void holdSending();
    static void releaseSending();
    static bool isSendingHeld();

    // The "sign" header of a body's JSON text.
    static QString signOf(const QByteArray &json, const QString &appKey);
    // The answer types the client takes; any other fails the request.
    static QStringList acceptableContentTypes();
    static QJsonObject noNetworkErrorDict();
    static QJsonObject requestErrorDict();

    // How many requests an owner has running (tests).
    int runningCount(const QString &owner) const;
    bool hasOwner(const QString &owner) const;

private:
    PZAPMNetWorkManager();
    struct Running
    {
        PZAPMTask task = 0;
        QString owner;
        bool registered = false;
    };
    void send(PZAPMTask task, PZAPMRequest request, QByteArray body, QString sign);
    void removeRequest(PZAPMTask task, const QString &owner);
    QNetworkAccessManager *normalManager();

    QNetworkAccessManager *m_manager = nullptr;
    bool m_sendingHeld = false; // main thread
    QList<std::function<void()>> m_heldSends;
    // Sends past the limit of requests at once, oldest first.
    QList<std::function<void()>> m_waitingSends;
    int m_running = 0;
    mutable QMutex m_lock; // guards the three below
    QHash<QString, QSet<PZAPMTask>> m_allNeedAutoRecycleRequest;
    QHash<PZAPMTask, QPointer<QNetworkReply>> m_replies;
    QSet<PZAPMTask> m_cancelledBeforeSend;
    std::atomic<quint64> m_nextTask{1};
};

// The posting operations the strategy request and the batch upload use.
namespace PZAPMService {
using Success = std::function<void(const PZAPMResponse &)>;
using Failure = std::function<void(const std::optional<PZAPMResponse> &, const std::optional<PZAPMError> &)>;
PZAPMTask postWithUrl(const QString &url, const QJsonValue &params, Success success, Failure fail);
PZAPMTask postWithUrl(const QString &url, quint64 requestType, const QJsonValue &params, Success success, Failure fail);
PZAPMTask postWithUrl(const QString &url, const QString &className, const QJsonValue &params, Success success, Failure fail);
PZAPMTask requestWithUrl(const QString &url, const QString &className, bool isNeedAutoRecycle, bool isNeedAutoShowErrorMessage,
                         quint64 methodType, quint64 requestType, quint64 responseType, const QJsonValue &params,
                         Success success, Failure fail);
void stopNeedAutoRecycleRequestWithclassName(const QString &className);
void stopAllRequest();
} // namespace PZAPMService
