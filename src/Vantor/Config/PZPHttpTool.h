#pragma once
// The container's only client of its own server. Every call is a signed JSON POST to the
// configured server address plus a path, carrying the common parameters under the caller's,
// the access token and a signature over the body. Before a call leaves, the stored token is
// checked: when there is none, it was issued for other credentials, or fewer than 600 seconds
// of it remain, the call (and every call after it) waits for one new token fetch ("sdkInit");
// the waiting calls then leave in order, or, when the fetch failed, each is told through its
// failure callback, so no caller waits for ever.
//
// Addresses must be https, except on loopback (the sandbox). Package downloads are plain GETs
// saved into a folder under the base name the server suggests, never a path it names.
// Main thread: the callbacks run there. The token record sits in secure storage only.

#include "PZPResponse.h"
#include "PZPSDKInfo.h"

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QNetworkAccessManager;

inline constexpr char HTTP_API_SDKINIT[] = "vantorApi/sdk/sdkInit";
inline constexpr char HTTP_API_DOMAINLIST[] = "vantorApi/sdk/queryMiniDomainList";
inline constexpr char HTTP_API_GETPACKAGE[] = "vantorApi/sdk/getMiniVerInfo";

class PZPHttpTool
{
public:
    using Success = std::function<void(const PZPResponse &response)>;
    // (answer or none, error text or empty): a refusal gives (answer, ""), a transport
    // failure (none, error).
    using Failure = std::function<void(const std::optional<PZPResponse> &response, const QString &error)>;
    using Progress = std::function<void(qint64 completed, qint64 total)>;

    static void postWithUrl(const QString &path, const QVariantMap &params, Success success, Failure fail);
    // Sends at once, past the token gate.
    static void _postWithUrl(const QString &path, const QVariantMap &params, Success success, Failure fail);
    // Saves `url` into `folder` under saveNameFor() of the transfer, whatever the server
    // suggests (the flag is kept for the callers); a transfer past kLargestDownload bytes is
    // stopped and fails. Answers the transfer's number.
    static quint64 downloadWithUrl(const QString &url, const QString &folder, bool isUseSuggestedFilename,
                                   Progress progress, Success success, Failure fail);
    static void responseJson(const std::optional<QJsonValue> &answer, const Success &success, const Failure &fail,
                             const QString &error);
    static QVariantMap publicParameters();
    // The application's own bundle identifier: the registration's default, sent with every call.
    static QString mainBundleId();
    // "token" (when there is one) and "sign" for a body.
    static QMap<QString, QString> headersWithParams(const QVariantMap &params);
    static void sdkInitWithCompletion(std::function<void(bool stored)> completion);
    static bool checkTokenWillExpiresIn();

    // The stored record, when there is one.
    static std::optional<PZPSDKInfo> storedSdkInfo();
    static bool storeSdkInfo(const PZPSDKInfo &info);

    // Whether an address may be used: https, or http on loopback.
    static bool isAllowedAddress(const QString &url);
    // The name a download is saved under, made by the container from the transfer's number.
    static QString saveNameFor(quint64 transfer);
    // The largest package archive a download keeps (64 MiB).
    static constexpr qint64 kLargestDownload = qint64(64) << 20;

    // Number of calls waiting for a token, and of requests on their way (tests).
    static int waitingCount();
    static int runningCount();
    static void resetForTesting();

private:
    static QNetworkAccessManager &manager();
};
