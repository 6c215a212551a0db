/*
 * Turns a request into a signed JSON post and its answer into a success or failure callback, both
 * optional. requestWithModel builds the body with basicParams, signs those bytes with settingSign
 * and posts them through one network manager. A 2xx answer goes on to responseJson, which still
 * reports failure when the text isn't a JSON object or its errcode isn't "0"; other outcomes go
 * straight to failure. An upload's signature also depends on the switch PZRemoteLog holds at that
 * moment.
 */
#include "PZRemoteLogHttpTool.h"

#include "PZRemoteLog.h"
#include "PZRemoteLogConfig.h"
#include "PZRemoteLogSettings.h"
#include "QNModelMapper.h"
#include "QNUrlPolicy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSysInfo>

#include <sys/utsname.h>

namespace {
bool isAllowedUrl(const QUrl &url)
{
    return QNUrlPolicy::isHttpsOrLoopbackHttp(url);
}

QString hardwareIdentifier()
{
    utsname info{};
    return uname(&info) == 0 ? QString::fromLatin1(info.machine) : QSysInfo::currentCpuArchitecture();
}
} // namespace

PZRemoteLogHttpTool *PZRemoteLogHttpTool::sharedInstance()
{
    static PZRemoteLogHttpTool instance;
    return &instance;
}

QNetworkAccessManager *PZRemoteLogHttpTool::normalManager()
{
    // The manager is created on first use and owned by the application object, so the application
    // must exist by then.
    if (!m_manager)
        m_manager = new QNetworkAccessManager(QCoreApplication::instance());
    return m_manager;
}

QVariantMap PZRemoteLogHttpTool::basicParams(const QVariantMap &params)
{
    QVariantMap param = params;
    param.insert(QStringLiteral("appKey"), PZRemoteLogConfig::sharedInstance()->appKey);
    // Inserted last, so a common parameter replaces a request parameter of the same name, and even
    // "appKey".
    param.insert(PZRemoteLog::commonParams());
    return {{QStringLiteral("osType"), QSysInfo::productType()},
            {QStringLiteral("osVersion"), QSysInfo::productVersion()},
            {QStringLiteral("deviceType"), hardwareIdentifier()},
            {QStringLiteral("appVersion"), QCoreApplication::applicationVersion()},
            {QStringLiteral("sdkVersion"), PZRemoteLogConfig::sdkVersion()},
            {QStringLiteral("param"), param}};
}

QString PZRemoteLogHttpTool::settingSign(const QByteArray &bodyJson, bool isRequestDeploy)
{
    QByteArray input = bodyJson + QByteArray(PZRemoteLogSettings::SignSalt);
    const auto deploy = PZRemoteLog::sharedInstance()->deployModel();
    // A switch request is signed without the key, because its answer is what delivers the key; an
    // upload with no key held is signed with the body and salt alone.
    if (!isRequestDeploy && deploy && !deploy->signKey.isEmpty())
        input += deploy->signKey.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Md5).toHex());
}

void PZRemoteLogHttpTool::responseJson(const QByteArray &bytes, const PZRemoteLogRequest &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject()) {
        if (request.failure)
            request.failure(std::nullopt, QStringLiteral("unreadable answer"));
        return;
    }
    const auto response = QNModelMapper::map<PZRemoteLogResponse>(document.object());
    if (response.succeed()) {
        if (request.success)
            request.success(response);
    } else if (request.failure) {
        request.failure(response, QString());
    }
}

void PZRemoteLogHttpTool::requestWithModel(PZRemoteLogRequest request)
{
    const QUrl url(request.url);
    // Serialized once, because the signature must cover the exact bytes that are posted.
    const QByteArray body = QJsonDocument(QJsonObject::fromVariantMap(basicParams(request.params))).toJson(QJsonDocument::Compact);
    PZRemoteLog::debugOutsideLog(QStringLiteral("开始请求:\nURL:%1,\nParams:%2,\n").arg(request.url, QString::fromUtf8(body)));
    // Failing later rather than here keeps a caller that resends from its failure callback from
    // recursing inside this call.
    if (!isAllowedUrl(url)) {
        // Reported on the next turn, like a request that never connected.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [request] {
            if (request.failure)
                request.failure(std::nullopt, QStringLiteral("no usable log server address"));
        }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest networkRequest(url);
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; encoding=utf-8"));
    networkRequest.setRawHeader("sign", settingSign(body, request.url.contains(QLatin1String("getServiceLogConfig"))).toLatin1());
    networkRequest.setTransferTimeout(10000);
    QNetworkReply *reply = normalManager()->post(networkRequest, body);
    QObject::connect(reply, &QNetworkReply::finished, normalManager(), [reply, request, body] {
        // The reply is still read below: deleteLater() postpones its deletion until control is
        // back in the event loop.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray answer = reply->readAll();
        if (status >= 200 && status < 300) {
            PZRemoteLog::debugOutsideLog(QStringLiteral("收到成功的响应:%1\n接口名:%2,\n请求参数:%3,\n返回值:%4")
                                             .arg(status)
                                             .arg(request.url, QString::fromUtf8(body), QString::fromUtf8(answer)));
            responseJson(answer, request);
            return;
        }
        // Without an HTTP answer, as when the connection is refused, the status reads as 0 and the
        // network error text is used; a 503 gives "HTTP 503".
        const QString error = status ? QStringLiteral("HTTP %1").arg(status) : reply->errorString();
        PZRemoteLog::debugOutsideLog(QStringLiteral("收到失败的响应:%1(%2)\n接口名:%3,\n请求参数:%4")
                                         .arg(status)
                                         .arg(error, request.url, QString::fromUtf8(body)));
        if (request.failure)
            request.failure(std::nullopt, error);
    });
}
