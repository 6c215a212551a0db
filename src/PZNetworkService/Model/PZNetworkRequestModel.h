#pragma once
// One request record of the engine: where it goes, who sent it, what is sent, how it is
// treated and who receives the answer. The engine creates one per request and drops it after
// the finish callback. Shared by pointer between the engine, the token gate and the registry.

#include "PZNetworkResponseModel.h"

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class PZNetworkRequestModel;
using PZNetworkRequestModelPtr = std::shared_ptr<PZNetworkRequestModel>;

class PZNetworkRequestModel
{
public:
    using FinishBlock = std::function<void(bool succeeded, const PZNetworkResponseModel &response)>;
    using ProgressBlock = std::function<void(qint64 completed, qint64 total)>;

    enum Method : quint64 { POST = 1, GET = 2 };

    // The address; composed from the business's current domain and the path on first read,
    // then kept (also across environment switches).
    QString url();
    void setUrl(const QString &url) { m_url = url; }

    QString business;
    QString path;
    QString requestVCName;
    quint64 methodType = POST;
    bool needAutoRecycle = true;
    // Never transferred: the record only waits for the token refresh the gate runs, and is
    // answered with success once the gate lets records through (at once when no refresh is
    // due), or with the refresh's failure.
    bool waitsForRefreshOnly = false;
    quint64 requestType = 0;
    QJsonValue params;
    bool autoShowErrorMessage = false;
    // Set for a request that changes state on the server: the id of the user's action, sent as
    // the common parameter PZNetworkServiceManager::kRequestIdKey. Empty for reads.
    QString requestId;
    quint64 encryptType = 0;
    QString saveToPath;
    bool useSuggestedFilename = false;
    QUrl filePath;
    QString fileName;
    QString name;
    QMap<QString, QString> headers;
    QByteArray fileDatas;
    QString mimeType;
    QString accessKey;
    FinishBlock finishBlock;
    ProgressBlock progressBlock;

    // Set by the engine right before sending: the exact body bytes, and the per-request headers
    // the header hook chose for them (token and sign travel only here, never as shared state).
    QByteArray bodyData;
    QMap<QByteArray, QByteArray> requestHeaders;
    // A POST body the hook wrote straight from the caller's parameters (no params object was
    // built): the "timestamp" its top level carries, which the sign covers.
    QJsonValue bodyTimestamp;

    // The parameters as sent: params, or, for a body written straight (params left null), read
    // back from the body. For logs and other after-the-fact readers.
    QJsonValue sentParams() const;

    static PZNetworkRequestModelPtr create();
    static PZNetworkRequestModelPtr postModelWithUrl(const QString &url, FinishBlock finishBlock);
    static PZNetworkRequestModelPtr getModelWithUrl(const QString &url, FinishBlock finishBlock);

private:
    QString m_url;
};

// A page's request name: the "%p" text of the page object ("0x" + lower-case hex).
QString requestVCNameForObject(const void *object);
