#pragma once
// The single entry through which the app talks to the platform's servers. Builds a request
// record, lets the installed hooks shape body, headers and answer, holds requests while a token
// refresh runs, refuses at once without network, sends through the JSON client and keeps the
// running transfer under the page's request name for cancellation. Shows no toast and writes
// no log itself: the hooks do. Lives for the process; main thread.

#include "PZNetworkRequestModel.h"
#include "PZNetworkRequestResponseRefactor.h"

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <atomic>
#include <memory>

class QNetworkAccessManager;

class PZNetworkServiceManager : public QObject
{
    Q_OBJECT
public:
    using FinishBlock = PZNetworkRequestModel::FinishBlock;

    static PZNetworkServiceManager &sharedManager();

    // Entry forms. POST/GET with (business, path, page name, business parameters[, common
    // parameters[, encryptType]]) use auto-recycling and the error toast.
    static void POST(const QString &business, const QString &path, const QString &requestVCName,
                     const QVariantMap &businessParams, FinishBlock finish);
    static void POST(const QString &business, const QString &path, const QString &requestVCName,
                     const QVariantMap &businessParams, const QVariantMap &commonParams, FinishBlock finish);
    static void POST(const QString &business, const QString &path, const QString &requestVCName,
                     const QVariantMap &businessParams, const QVariantMap &commonParams, quint64 encryptType,
                     FinishBlock finish);
    static void POST(const QString &business, const QString &path, const QString &requestVCName,
                     const QVariantMap &businessParams, const QVariantMap &commonParams, bool needAutoRecycle,
                     bool autoShowErrorMessage, quint64 encryptType, FinishBlock finish);
    static void GET(const QString &business, const QString &path, const QString &requestVCName,
                    const QVariantMap &businessParams, FinishBlock finish);
    static void GET(const QString &business, const QString &path, const QString &requestVCName,
                    const QVariantMap &businessParams, const QVariantMap &commonParams, bool needAutoRecycle,
                    bool autoShowErrorMessage, quint64 encryptType, FinishBlock finish);
    // Changes. A request that changes state on the server carries the id of the user's action
    // as the common parameter "requestId" (top level of the body, so the sign covers it); the
    // gateway answers a repeated id with its first answer and does the change only once. A
    // caller makes one id per action (makeRequestId) and sends the same id again when it
    // resends that action after an answer was lost. The engine reads the id into the request
    // record (PZNetworkRequestModel::requestId) and sends it unchanged.
    static constexpr const char *kRequestIdKey = "requestId";
    static QString makeRequestId();
    // Whether a failed answer was lost rather than given: the request may have reached the
    // server and been carried out, but what came back says nothing (timed out, connection
    // closed or reset, an unreadable, truncated or too large body, an HTTP error, an envelope
    // whose code is no number). A refusal the server gave in its envelope is not lost. The
    // auto toast is not shown for a lost answer of a change: its caller reads the record again.
    static bool isAnswerLost(const PZNetworkResponseModel &response);

    // The one road every entry form takes. Parameters stay JSON objects from here to the body
    // bytes (the dictionary forms above convert once, on the way in).
    static void requestBusiness(const QString &business, quint64 methodType, const QString &path,
                                const QString &requestVCName, const QJsonObject &businessParams,
                                const QJsonObject &commonParams, bool needAutoRecycle, bool autoShowErrorMessage,
                                quint64 encryptType, FinishBlock finish);

    // File transfers: passed on to PZNetworkTransfer unchanged.
    static void downloadWithUrl(const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                PZNetworkRequestModel::ProgressBlock progress, FinishBlock finish);
    static QNetworkReply *download(const PZNetworkRequestModelPtr &model);
    static void uploadWithUrl(const QString &url, const QString &accessKey, const QByteArray &fileDatas,
                              const QString &fileName, const QString &mimeType,
                              PZNetworkRequestModel::ProgressBlock progress, FinishBlock finish);
    static QNetworkReply *upload(const PZNetworkRequestModelPtr &model);

    // The token gate: sends now, or holds the record while a refresh runs.
    static void requestWithModel(const PZNetworkRequestModelPtr &model);
    // Sends one record now, without the gate.
    static void sendRequestWithModel(const PZNetworkRequestModelPtr &model);
    static void performCachedOperationsForTokenExpire();
    // Requests sent before the launch's first scene is painted wait for it: their transfers
    // would build the network stack, its thread and TLS for a scene that shows none of their
    // answers. Released, they are handed on in the order they were sent. Main thread.
    static void holdTransfers();
    static void releaseTransfers();
    static bool isHoldingTransfers();
    // A page's held requests (every held request for an empty name) leave the queue unsent and
    // tell their callers they were cancelled, on a later turn, as a cancelled transfer does.
    static void cancelHeldTransfers(const QString &requestVCName);

    // -1 not yet known, 0 not reachable, 1 mobile data, 2 Wi-Fi/LAN.
    qint64 networkStatus() const;

    // The installed hooks (the defaults until the application installs its own).
    PZNetworkRequestResponseRefactor &hooks();
    void setHooks(std::shared_ptr<PZNetworkRequestResponseRefactor> hooks);

    QNetworkAccessManager *normalManager();
    QNetworkAccessManager *downloadManager();
    // The gate's lock: taken from the start of a refresh until its completion has run.
    bool isRefreshRunning() const { return m_lock.load(); }

    // JSON client time-out without progress (ms); tests shorten it.
    int jsonTimeoutMs() const { return m_jsonTimeoutMs; }
    void setJsonTimeoutMs(int ms) { m_jsonTimeoutMs = ms; }
    // The longest a JSON request may take as a whole (0: no limit); past it the request fails
    // as timed out. The time-out above only notices a connection that has gone silent.
    static constexpr int kDefaultJsonDeadlineMs = 30000;
    int jsonDeadlineMs() const { return m_jsonDeadlineMs; }
    void setJsonDeadlineMs(int ms) { m_jsonDeadlineMs = ms; }
    // The largest JSON answer read (bytes); a longer one (by its Content-Length or by what has
    // arrived) is cut off and fails with PZNetworkErrors::tooLargeText(). Downloads to disk are
    // not bound by it. The engine starts with the build settings' QNJsonAnswerLimitBytes;
    // setting 0 (or less) goes back to that.
    static constexpr qint64 kDefaultJsonAnswerLimitBytes = 16 * 1024 * 1024;
    qint64 jsonAnswerLimitBytes() const { return m_jsonAnswerLimitBytes; }
    void setJsonAnswerLimitBytes(qint64 bytes) { m_jsonAnswerLimitBytes = bytes > 0 ? bytes : configuredJsonAnswerLimitBytes(); }
    // The limit a setting's text names: a whole positive number of bytes. Empty text (the
    // setting left out) or anything else gives kDefaultJsonAnswerLimitBytes; a text that is not
    // such a number is also reported in the log.
    static qint64 jsonAnswerLimitFromSetting(QByteArrayView text);
    // The build settings' limit, read once.
    static qint64 configuredJsonAnswerLimitBytes();

private:
    PZNetworkServiceManager();
    QNetworkReply *startTransfer(const PZNetworkRequestModelPtr &model);
    void finishTransfer(const PZNetworkRequestModelPtr &model, QNetworkReply *reply);
    void deliver(const PZNetworkRequestModelPtr &model, const PZNetworkResponseModel &response);
    void refreshFinished(bool success, const PZNetworkResponseModel &response);

    std::shared_ptr<PZNetworkRequestResponseRefactor> m_hooks;
    QNetworkAccessManager *m_normal = nullptr;
    QNetworkAccessManager *m_download = nullptr;
    std::atomic<bool> m_lock{false};
    bool m_transfersHeld = false;
    QList<PZNetworkRequestModelPtr> m_heldTransfers;
    int m_jsonTimeoutMs = 10000;
    int m_jsonDeadlineMs = kDefaultJsonDeadlineMs;
    qint64 m_jsonAnswerLimitBytes = configuredJsonAnswerLimitBytes();
};
