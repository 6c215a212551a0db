#include "QNRequestResponseRefactor.h"

#include "DeviceInfo.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkLog.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "PZToastPresenter.h"
#include "QNClock.h"
#include "QNConfig.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNSessionParams.h"
#include "QNTemporailyClosedView.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QMutex>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>

namespace {
const QString kStoreClosedCode = QStringLiteral("1010920200020");
const QString kCancelledCode = QStringLiteral("-999");

bool isNullOrAbsent(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    return it == object.constEnd() || it->isNull() || it->isUndefined();
}

QMap<QString, QString> requestHeadersOf(const PZNetworkRequestModelPtr &model)
{
    QMap<QString, QString> headers;
    headers.insert(QStringLiteral("content-type"), QStringLiteral("application/json; encoding=utf-8"));
    for (auto it = model->requestHeaders.cbegin(); it != model->requestHeaders.cend(); ++it)
        headers.insert(QString::fromLatin1(it.key()).toLower(), QString::fromLatin1(it.value()));
    return headers;
}

QMap<QString, QString> responseHeadersOf(QNetworkReply *reply)
{
    QMap<QString, QString> headers;
    for (const auto &pair : reply->rawHeaderPairs())
        headers.insert(QString::fromLatin1(pair.first).toLower(), QString::fromUtf8(pair.second));
    return headers;
}
QSet<QString> &unloggedAnswerApis()
{
    static QSet<QString> apis;
    return apis;
}

QMutex &unloggedAnswerApisMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

void QNRequestResponseRefactor::keepAnswersOutOfLogs(const QString &apiName)
{
    QMutexLocker lock(&unloggedAnswerApisMutex());
    unloggedAnswerApis().insert(apiName);
}

bool QNRequestResponseRefactor::isAnswerKeptOutOfLogs(const QString &apiName)
{
    QMutexLocker lock(&unloggedAnswerApisMutex());
    return !apiName.isEmpty() && unloggedAnswerApis().contains(apiName);
}

void QNRequestResponseRefactor::install()
{
    PZNetworkServiceManager::sharedManager().setHooks(std::make_shared<QNRequestResponseRefactor>());
}

const QStringList &QNRequestResponseRefactor::sessionEndingCodes()
{
    static const QStringList codes = {
        QStringLiteral("1010920200005"), QStringLiteral("1010920200006"), QStringLiteral("1010920100003"),
        QStringLiteral("1010920200010"), QStringLiteral("1010920200013"), QStringLiteral("1010920200017"),
        QStringLiteral("1010920200019"), QStringLiteral("1010920218024")};
    return codes;
}

QJsonObject QNRequestResponseRefactor::baseCommonParams()
{
    // Built for every request: the object is kept while its three facts stay the same (they
    // change only when a test overrides the device facts).
    struct Cache
    {
        QMutex mutex;
        QString osVersion;
        QString appVersion;
        QString deviceType;
        QJsonObject object;
    };
    static Cache cache;
    const QString osVersion = platform::DeviceInfo::osVersion();
    const QString appVersion = QCoreApplication::applicationVersion();
    const QString deviceType = PZNetworkTool::machineModelName();
    QMutexLocker lock(&cache.mutex);
    if (cache.object.isEmpty() || cache.osVersion != osVersion || cache.appVersion != appVersion
        || cache.deviceType != deviceType) {
        cache.osVersion = osVersion;
        cache.appVersion = appVersion;
        cache.deviceType = deviceType;
        cache.object = QJsonObject{{QStringLiteral("osType"), QStringLiteral("ios")},
                                   {QStringLiteral("osVersion"), osVersion},
                                   {QStringLiteral("appVersion"), appVersion},
                                   {QStringLiteral("deviceType"), deviceType}};
    }
    return cache.object;
}

QString QNRequestResponseRefactor::timeZoneText(int utcOffsetSeconds)
{
    const int hours = utcOffsetSeconds / 3600; // whole hours, toward zero
    const QChar sign = utcOffsetSeconds < 0 && hours != 0 ? QLatin1Char('-') : QLatin1Char('+');
    return sign + QStringLiteral("%1").arg(qAbs(hours), 2, 10, QLatin1Char('0')) + QStringLiteral("00");
}

QJsonObject QNRequestResponseRefactor::refactorPOSTParams(const QJsonObject &businessParams,
                                                          const QJsonObject &commonParams)
{
    const auto &session = QNNetworkGlobal::sharedInstance();
    // The base parameters win over the caller's common parameters of the same name.
    QJsonObject top = baseCommonParams();
    for (auto it = commonParams.begin(); it != commonParams.end(); ++it)
        if (!top.contains(it.key()))
            top.insert(it.key(), it.value());

    QJsonObject param = businessParams;
    top.insert(QStringLiteral("timestamp"), param.contains(QStringLiteral("timestamp"))
                                                ? param.value(QStringLiteral("timestamp"))
                                                : QJsonValue(PZNetworkTool::nowDateToTimestamp()));

    QNSessionParams::insertInto(param, QNSessionParams::Wid);

    if (!session.bosId().isEmpty()) {
        QJsonObject basicInfo;
        QNSessionParams::insertInto(basicInfo, QNSessionParams::Organisation | QNSessionParams::MerchantId);
        // A node type means nothing without its node.
        if (!basicInfo.contains(QStringLiteral("vid")))
            basicInfo.remove(QStringLiteral("vidType"));
        const QJsonValue callerBasic = param.value(QStringLiteral("basicInfo"));
        if (callerBasic.isObject()) {
            const QJsonObject extra = callerBasic.toObject();
            for (auto it = extra.begin(); it != extra.end(); ++it)
                basicInfo.insert(it.key(), it.value());
        }
        param.insert(QStringLiteral("basicInfo"), basicInfo);
        param.insert(QStringLiteral("i18"),
                     QJsonObject{{QStringLiteral("language"), QStringLiteral("zh-Hans")},
                                 {QStringLiteral("timeZone"), timeZoneText(QNClock::utcOffsetSeconds())}});
        const QJsonValue extendInfo = param.value(QStringLiteral("extendInfo"));
        param.insert(QStringLiteral("extendInfo"), extendInfo.isObject() ? extendInfo.toObject() : QJsonObject());
    } else {
        // Without a chosen store the identity blocks are not sent, whatever the caller passed.
        param.remove(QStringLiteral("basicInfo"));
        param.remove(QStringLiteral("i18"));
        param.remove(QStringLiteral("extendInfo"));
    }

    if (!param.contains(QStringLiteral("pid"))) {
        const QString pid = session.pid();
        if (!pid.isEmpty())
            param.insert(QStringLiteral("pid"), pid);
    }
    top.insert(QStringLiteral("param"), param);

    QJsonObject headers = commonParams.value(QStringLiteral("headers")).toObject();
    // The stored sub-environment choices are developer tools: a release or ad-hoc build ignores them.
    const qint64 bundled = QNConfig::bundledServerType();
    const bool developerBuild = bundled != 2 && bundled != 3;
    const auto environment = developerBuild
        ? QNUserDefaults::dictForKey(QString::fromLatin1(PZEnvironmentConfigurationKey))
        : std::optional<QVariantMap>();
    if (environment) {
        const QString tag = environment->value(QStringLiteral("subEnvironmentTag")).toString();
        if (!tag.isEmpty())
            headers.insert(QStringLiteral("tavelo-sub-env-label"), tag);
    }
    const QVariantList subEnvironments = developerBuild
        ? QNUserDefaults::arrayForKey(QString::fromLatin1(PZSubEnvChangeUseDataListKey))
        : QVariantList();
    for (const QVariant &item : subEnvironments) {
        const QVariantMap pair = item.toMap();
        const QVariant key = pair.value(QStringLiteral("key"));
        const QVariant value = pair.value(QStringLiteral("value"));
        if (key.metaType().id() == QMetaType::QString && value.metaType().id() == QMetaType::QString &&
            !key.toString().isEmpty() && !value.toString().isEmpty())
            headers.insert(key.toString(), value.toString());
    }
    top.insert(QStringLiteral("headers"), headers);
    return top;
}

bool QNRequestResponseRefactor::isExecuteRefreshToken()
{
    return QNNetworkGlobal::sharedInstance().isExecuteRefreshToken();
}

PZNetworkRequestModelPtr QNRequestResponseRefactor::refreshTokenModelWithFinish(RefreshCompletion completion)
{
    auto &session = QNNetworkGlobal::sharedInstance();
    if (session.refreshTokenUrlPath().isEmpty() || session.refreshTokenBusiness().isEmpty())
        return nullptr;
    const QString ts = PZNetworkTool::nowDateToTimestamp();
    const auto encrypted = PZNetworkTool::AESKeyEncrypt(session.refreshToken() + ts);
    if (!encrypted)
        return nullptr; // without the session key no refresh can be asked for

    auto model = PZNetworkRequestModel::create();
    model->path = session.refreshTokenUrlPath();
    model->business = session.refreshTokenBusiness();
    model->methodType = PZNetworkRequestModel::POST;
    model->autoShowErrorMessage = false;
    model->needAutoRecycle = false;
    model->params = refactorPOSTParams({{QStringLiteral("refreshToken"), *encrypted}, {QStringLiteral("timestamp"), ts}},
                                       {});
    model->finishBlock = [completion](bool success, const PZNetworkResponseModel &response) {
        auto &global = QNNetworkGlobal::sharedInstance();
        if (success) {
            const QJsonObject data = response.data.toObject();
            // Every value is decrypted under the current key before anything is written; a
            // value that does not decrypt leaves the session exactly as it was.
            const auto token = PZNetworkTool::AESKeyDecrypt(data.value(QStringLiteral("token")).toString());
            const auto salt = PZNetworkTool::AESKeyDecrypt(data.value(QStringLiteral("signSalt")).toString());
            const auto refresh = PZNetworkTool::AESKeyDecrypt(data.value(QStringLiteral("refreshToken")).toString());
            const auto newKey = PZNetworkTool::AESKeyDecrypt(data.value(QStringLiteral("encryptKey")).toString());
            if (token && salt && refresh && newKey && !token->isEmpty() && !salt->isEmpty() && newKey->size() == 16) {
                global.setWid(global.wid(), *token, *salt, *refresh,
                              data.value(QStringLiteral("expiresIn")).toVariant().toDouble(),
                              data.value(QStringLiteral("timestamp")).toVariant().toDouble());
                PZNetworkTool::saveAESKey(*newKey);
                completion(true, response);
                return;
            }
            const auto failure = PZNetworkResponseModel::modelWithError(PZNetworkErrors::make(
                PZNetworkErrors::kTokenRefreshFailed, QStringLiteral("登录凭证刷新失败，请稍后重试")));
            PZToastPresenter::makeToastWithMessage(failure.message);
            completion(false, failure);
            return;
        }
        if (response.error.isNull()) {
            // The refresh endpoint refused: the session is over.
            QNNotificationCenter::defaultCenter().postNotificationName(
                QNAccountLogoutNotificationName, QStringLiteral("登录凭证失效，请重新登录!"),
                response.responseDictionary.toVariantMap());
        } else if (response.errcode != kCancelledCode) {
            // No network, time-out or a broken answer: the session stays; the user learns why
            // the waiting requests failed.
            PZToastPresenter::makeToastWithMessage(response.message);
        }
        completion(false, response);
    };
    return model;
}

QString QNRequestResponseRefactor::signature(const QByteArray &body, const QString &token, const QString &timestamp,
                                             const QString &salt)
{
    // Fed piece by piece: the body is not copied to append the token and timestamp to it.
    QCryptographicHash inner(QCryptographicHash::Md5);
    inner.addData(body);
    inner.addData(token.toUtf8());
    inner.addData(timestamp.toUtf8());
    QCryptographicHash outer(QCryptographicHash::Md5);
    outer.addData(inner.result().toHex());
    outer.addData(salt.toUtf8());
    return QString::fromLatin1(outer.result().toHex());
}

QString QNRequestResponseRefactor::makeSignWithParams(const QByteArray &body)
{
    const auto &session = QNNetworkGlobal::sharedInstance();
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(body, &error).object();
    return signature(body, session.token(), QNModelMapper::textOf(object.value(QStringLiteral("timestamp"))),
                     session.signSalt());
}

void QNRequestResponseRefactor::refactorRequestHeaderWithRequestModel(const PZNetworkRequestModelPtr &model)
{
    const QString token = QNNetworkGlobal::sharedInstance().token();
    // The session's credentials go only to the platform's own gateway domains.
    if (!token.isEmpty() && PZNetworkDomainManager::sharedManager().isRegisteredDomainUrl(model->url())) {
        model->requestHeaders.insert(QByteArrayLiteral("token"), token.toUtf8());
        // The body's timestamp is read from the parameters it was written from, not parsed
        // back out of the bytes; an encrypted body (a text) carries none.
        const auto &session = QNNetworkGlobal::sharedInstance();
        const QString timestamp = QNModelMapper::textOf(model->params.toObject().value(QStringLiteral("timestamp")));
        model->requestHeaders.insert(QByteArrayLiteral("sign"),
                                     signature(model->bodyData, token, timestamp, session.signSalt()).toLatin1());
    }
    if (QNLogging::isActive())
        QNLog(QStringLiteral("网络请求 -> 开始 请求类名 -> %1  接口 -> %2 入参 -> %3")
                  .arg(model->requestVCName, model->url(), QNLogging::excerpt(PZNetworkTool::prettyJson(model->params))));
}

void QNRequestResponseRefactor::responseModelUpdateFinishStatus(PZNetworkResponseModel &response)
{
    const QJsonObject &answer = response.responseDictionary;
    const QString codeKey = answer.contains(QStringLiteral("errcode")) ? QStringLiteral("errcode")
                            : answer.contains(QStringLiteral("code"))  ? QStringLiteral("code")
                                                                       : QString();
    if (!codeKey.isEmpty()) {
        const QJsonValue code = answer.value(codeKey);
        if (isNullOrAbsent(answer, codeKey))
            response.errcode = QStringLiteral("-1");
        // A code of the wrong kind keeps its JSON text (no number: a failure); its empty text
        // would read as success.
        else if (code.isObject())
            response.errcode = QString::fromUtf8(QJsonDocument(code.toObject()).toJson(QJsonDocument::Compact));
        else if (code.isArray())
            response.errcode = QString::fromUtf8(QJsonDocument(code.toArray()).toJson(QJsonDocument::Compact));
        else if (code.isString())
            response.errcode = code.toString();
        else
            response.errcode = QNModelMapper::textOf(code);
    }

    if (!isNullOrAbsent(answer, QStringLiteral("errmsg")))
        response.message = QNModelMapper::textOf(answer.value(QStringLiteral("errmsg")));
    else if (!isNullOrAbsent(answer, QStringLiteral("msg")))
        response.message = QNModelMapper::textOf(answer.value(QStringLiteral("msg")));
    else
        response.message = QStringLiteral("");

    // A code without any number in it is a broken answer, never a success.
    if (!response.errcode.trimmed().isEmpty() && !PZNetworkResponseModel::leadingInteger(response.errcode))
        response.message = PZNetworkErrors::serviceErrorText();

    response.globalTicket = isNullOrAbsent(answer, QStringLiteral("globalTicket"))
                                ? QStringLiteral("")
                                : QNModelMapper::textOf(answer.value(QStringLiteral("globalTicket")));
    response.monitorTrackId = isNullOrAbsent(answer, QStringLiteral("monitorTrackId"))
                                  ? QStringLiteral("")
                                  : QNModelMapper::textOf(answer.value(QStringLiteral("monitorTrackId")));
    response.data = isNullOrAbsent(answer, QStringLiteral("data"))
                        ? QJsonValue(QJsonValue::Undefined)
                        : answer.value(QStringLiteral("data"));
}

void QNRequestResponseRefactor::requestFinishRequestModel(const PZNetworkRequestModelPtr &model,
                                                          PZNetworkResponseModel &response, QNetworkReply *task)
{
    const QString apiName = model->params.toObject().value(QStringLiteral("appApiName")).toString();
    const bool succeed = response.succeed();
    const QString url = model->url();
    QJsonObject loggedAnswer = response.responseDictionary;
    if (isAnswerKeptOutOfLogs(apiName)) {
        const qsizetype length = QJsonDocument(response.responseDictionary).toJson(QJsonDocument::Compact).size();
        loggedAnswer = QJsonObject{{QStringLiteral("errcode"), response.responseDictionary.value(QStringLiteral("errcode"))},
                                   {QStringLiteral("errmsg"), response.responseDictionary.value(QStringLiteral("errmsg"))},
                                   {QStringLiteral("data"), QStringLiteral("<%1 bytes withheld>").arg(length)}};
    }

    if (model->methodType == PZNetworkRequestModel::POST && PZAppLogManager::autoRecord()) {
        const int status = task ? task->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        std::optional<QMap<QString, QString>> reqHeader;
        std::optional<QMap<QString, QString>> respHeader;
        if (task) {
            reqHeader = requestHeadersOf(model);
            reqHeader->remove(QStringLiteral("token"));
            respHeader = responseHeadersOf(task);
        }
        PZNetworkLog::pz_saveNetworkDataWithUrl(url, apiName, model->requestVCName, status, succeed, response.message,
                                                model->params, loggedAnswer, reqHeader,
                                                respHeader);
    }

    if (QNLogging::isActive()) {
        // However large the answer, the log keeps a prefix of it.
        const QString answer = QNLogging::excerpt(PZNetworkTool::prettyJson(loggedAnswer));
        if (succeed)
            QNLog(QStringLiteral("网络请求 -> 成功 \n  appApiName -> %1 \n请求类名 -> %2 \n接口 -> %3 \n出参 -> %4 \n")
                      .arg(apiName, model->requestVCName, url, answer));
        else
            QNLog(QStringLiteral("网络请求 -> 失败  appApiName -> %1 \n请求类名 -> %2 \n接口 -> %3 \n出参 -> %4")
                      .arg(apiName, model->requestVCName, url, answer));
    }

    if (succeed)
        return;
    if (sessionEndingCodes().contains(response.errcode)) {
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName, response.message,
                                                                   response.responseDictionary.toVariantMap());
    } else if (response.errcode == kStoreClosedCode) {
        QNTemporailyClosedView::temporarilyClosedViewWithMessage(response.message).show();
    }
    if (model->autoShowErrorMessage && response.errcode != kCancelledCode && !response.message.isEmpty())
        PZToastPresenter::makeToastWithMessage(response.message);
}
