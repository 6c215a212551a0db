#include "QNRequestResponseRefactor.h"

#include "QNDevToolsBuild.h"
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
#include <QVarLengthArray>

#include <algorithm>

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

namespace {

// A JSON object being assembled for a request body: its members in the order they were put in
// (few, so a linear search is cheapest). Written out, it gives exactly what QJsonDocument's
// compact form gives for the same object: members in QJsonObject's key order. A member may come
// with its JSON text already written (the session's identity blocks, the same for every
// request): that text is written in place of the value.
class PostBodyObject
{
public:
    void insert(const QString &key, const QJsonValue &value) { insertWritten(key, value, QByteArray()); }
    void insertWritten(const QString &key, const QJsonValue &value, const QByteArray &text)
    {
        for (auto &member : m_members) {
            if (member.key == key) {
                member.value = value;
                member.text = text;
                return;
            }
        }
        m_members.append({key, value, text});
    }
    void remove(const QString &key)
    {
        for (qsizetype i = 0; i < m_members.size(); ++i) {
            if (m_members.at(i).key == key) {
                m_members.remove(i);
                return;
            }
        }
    }
    bool contains(const QString &key) const { return find(key) != nullptr; }
    QJsonValue value(const QString &key) const
    {
        const QJsonValue *found = find(key);
        return found ? *found : QJsonValue(QJsonValue::Undefined);
    }

    QJsonObject toObject() const
    {
        QJsonObject object;
        for (const auto &member : m_members)
            object.insert(member.key, member.value);
        return object;
    }

    // `nested` (may be null) is written as the value of `nestedKey`, in its key order.
    void write(QByteArray &out, const QString &nestedKey = QString(), const PostBodyObject *nested = nullptr) const;

private:
    struct Member
    {
        QString key;
        QJsonValue value;
        QByteArray text; // the value's JSON text when written beforehand, else empty
    };

    const QJsonValue *find(const QString &key) const
    {
        for (const auto &member : m_members) {
            if (member.key == key)
                return &member.value;
        }
        return nullptr;
    }

    QVarLengthArray<Member, 16> m_members;
};

// A string as QJsonDocument writes it, quotes included. Text without quotes, backslashes,
// control characters or surrogates is its UTF-8 bytes, encoded straight into `out` (no
// temporary per string); anything else takes Qt's own escaping.
void appendPostBodyString(QByteArray &out, const QString &text)
{
    const qsizetype start = out.size();
    const auto escaped = [&out, &text, start] {
        out.resize(start);
        const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        out.append(quoted.constData() + 1, quoted.size() - 2); // without the brackets
    };
    // At most three bytes for each UTF-16 unit outside the surrogates, and the two quotes.
    out.resize(start + 2 + text.size() * 3);
    char *p = out.data() + start;
    *p++ = '"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (u < 0x20 || u == u'"' || u == u'\\')
                return escaped();
            *p++ = char(u);
        } else if (u < 0x800) {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            return escaped();
        } else {
            *p++ = char(0xE0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        }
    }
    *p++ = '"';
    out.resize(p - out.constData());
}

// A value as QJsonDocument's compact form writes it.
void appendPostBodyValue(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out.append(value.toBool() ? "true" : "false");
        return;
    case QJsonValue::Double: {
        // Integers are kept as integers by QJsonValue, written without an exponent.
        const QVariant number = value.toVariant();
        if (number.typeId() == QMetaType::LongLong) {
            out.append(QByteArray::number(number.toLongLong()));
            return;
        }
        const double d = value.toDouble();
        out.append(qIsFinite(d) ? QByteArray::number(d, 'g', QLocale::FloatingPointShortest) : QByteArray("null"));
        return;
    }
    case QJsonValue::String:
        appendPostBodyString(out, value.toString());
        return;
    case QJsonValue::Array: {
        out.append('[');
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i)
                out.append(',');
            appendPostBodyValue(out, array.at(i));
        }
        out.append(']');
        return;
    }
    case QJsonValue::Object: {
        out.append('{');
        const QJsonObject object = value.toObject();
        bool first = true;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!first)
                out.append(',');
            first = false;
            appendPostBodyString(out, it.key());
            out.append(':');
            appendPostBodyValue(out, it.value());
        }
        out.append('}');
        return;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    out.append("null");
}

void PostBodyObject::write(QByteArray &out, const QString &nestedKey, const PostBodyObject *nested) const
{
    // QJsonObject keeps its keys sorted; so does its JSON text.
    QVarLengthArray<const Member *, 16> order;
    for (const auto &member : m_members)
        order.append(&member);
    std::sort(order.begin(), order.end(), [](const Member *a, const Member *b) { return a->key < b->key; });
    out.append('{');
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (i)
            out.append(',');
        const Member &member = *order.at(i);
        appendPostBodyString(out, member.key);
        out.append(':');
        if (nested && member.key == nestedKey)
            nested->write(out);
        else if (!member.text.isEmpty())
            out.append(member.text);
        else
            appendPostBodyValue(out, member.value);
    }
    out.append('}');
}

// A block every request of a session carries the same: kept as an object and as its JSON text
// while what it was built from stays the same (per thread, so no lock is taken on the road).
struct WrittenBlock
{
    QStringList builtFrom;
    QJsonObject object;
    QByteArray text;
    bool made = false;
};

void writeBlock(WrittenBlock &block, QJsonObject object)
{
    block.text.clear();
    appendPostBodyValue(block.text, object);
    block.object = std::move(object);
    block.made = true;
}

// The session's organisation block: what QNSessionParams gives, without a node type that has no
// node.
const WrittenBlock &sessionBasicInfo()
{
    thread_local WrittenBlock block;
    constexpr QNSessionParams::Fields fields = QNSessionParams::Organisation | QNSessionParams::MerchantId;
    QStringList values = QNSessionParams::valuesOf(fields);
    if (!block.made || values != block.builtFrom) {
        QJsonObject basicInfo;
        QNSessionParams::insertInto(basicInfo, fields);
        // A node type means nothing without its node.
        if (!basicInfo.contains(QStringLiteral("vid")))
            basicInfo.remove(QStringLiteral("vidType"));
        writeBlock(block, std::move(basicInfo));
        block.builtFrom = std::move(values);
    }
    return block;
}

// The language and time-zone block, kept while the offset from UTC stays the same.
const WrittenBlock &i18Block()
{
    thread_local WrittenBlock block;
    thread_local int offset = 0;
    const int now = QNClock::utcOffsetSeconds();
    if (!block.made || now != offset) {
        writeBlock(block, QJsonObject{{QStringLiteral("language"), QStringLiteral("zh-Hans")},
                                      {QStringLiteral("timeZone"), QNRequestResponseRefactor::timeZoneText(now)}});
        offset = now;
    }
    return block;
}

// What a POST body holds: the top level with "param" still to be put in, and "param".
struct PostBodyParts
{
    PostBodyObject top;
    PostBodyObject param;
};

PostBodyParts postBodyParts(const QJsonObject &businessParams, const QJsonObject &commonParams)
{
    const auto &session = QNNetworkGlobal::sharedInstance();
    PostBodyParts parts;
    PostBodyObject &top = parts.top;
    PostBodyObject &param = parts.param;
    // The base parameters win over the caller's common parameters of the same name.
    const QJsonObject base = QNRequestResponseRefactor::baseCommonParams();
    for (auto it = base.constBegin(); it != base.constEnd(); ++it)
        top.insert(it.key(), it.value());
    for (auto it = commonParams.constBegin(); it != commonParams.constEnd(); ++it)
        if (!top.contains(it.key()))
            top.insert(it.key(), it.value());

    for (auto it = businessParams.constBegin(); it != businessParams.constEnd(); ++it)
        param.insert(it.key(), it.value());
    top.insert(QStringLiteral("timestamp"), param.contains(QStringLiteral("timestamp"))
                                                ? param.value(QStringLiteral("timestamp"))
                                                : QJsonValue(PZNetworkTool::nowDateToTimestamp()));

    const QString wid = session.wid();
    if (!wid.isEmpty())
        param.insert(QStringLiteral("wid"), wid);

    if (!session.bosId().isEmpty()) {
        const WrittenBlock &sessionBlock = sessionBasicInfo();
        const QJsonValue callerBasic = param.value(QStringLiteral("basicInfo"));
        if (callerBasic.isObject()) {
            QJsonObject basicInfo = sessionBlock.object;
            const QJsonObject extra = callerBasic.toObject();
            for (auto it = extra.begin(); it != extra.end(); ++it)
                basicInfo.insert(it.key(), it.value());
            param.insert(QStringLiteral("basicInfo"), basicInfo);
        } else {
            param.insertWritten(QStringLiteral("basicInfo"), sessionBlock.object, sessionBlock.text);
        }
        const WrittenBlock &i18 = i18Block();
        param.insertWritten(QStringLiteral("i18"), i18.object, i18.text);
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
    top.insert(QStringLiteral("param"), QJsonValue()); // its place: the object is `param`

    QJsonObject headers = commonParams.value(QStringLiteral("headers")).toObject();
    // The stored sub-environment choices are developer tools: a release or ad-hoc build ignores them.
    const qint64 bundled = QNConfig::bundledServerType();
    const bool developerBuild = QN_DEV_TOOLS && bundled != 2 && bundled != 3;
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
    return parts;
}

} // namespace

QJsonObject QNRequestResponseRefactor::refactorPOSTParams(const QJsonObject &businessParams,
                                                          const QJsonObject &commonParams)
{
    PostBodyParts parts = postBodyParts(businessParams, commonParams);
    parts.top.insert(QStringLiteral("param"), parts.param.toObject());
    return parts.top.toObject();
}

QByteArray QNRequestResponseRefactor::refactorPOSTBody(const QJsonObject &businessParams,
                                                       const QJsonObject &commonParams, QJsonValue &timestamp)
{
    const PostBodyParts parts = postBodyParts(businessParams, commonParams);
    timestamp = parts.top.value(QStringLiteral("timestamp"));
    QByteArray body;
    body.reserve(512);
    parts.top.write(body, QStringLiteral("param"), &parts.param);
    return body;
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
        // A body written straight has no params object (null): its timestamp came with it.
        const bool straight = model->params.isNull() || model->params.isUndefined();
        const QJsonValue stamp = straight ? model->bodyTimestamp
                                                            : model->params.toObject().value(QStringLiteral("timestamp"));
        const QString timestamp = QNModelMapper::textOf(stamp);
        model->requestHeaders.insert(QByteArrayLiteral("sign"),
                                     signature(model->bodyData, token, timestamp, session.signSalt()).toLatin1());
    }
    if (QNLogging::isActive()) {
        const QJsonValue sent = model->sentParams();
        const QString apiName = sent.toObject().value(QStringLiteral("appApiName")).toString();
        QNLog(QStringLiteral("网络请求 -> 开始 请求类名 -> %1  接口 -> %2 入参 -> %3")
                  .arg(model->requestVCName, model->url(),
                       QNLogging::excerptOf(apiName.isEmpty() ? model->url() : apiName, PZNetworkTool::prettyJson(sent))));
    }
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
    const bool succeed = response.succeed();
    const bool recorded = model->methodType == PZNetworkRequestModel::POST && PZAppLogManager::autoRecord();
    const bool logged = QNLogging::isActive();
    // The parameters (read back from a body written straight) only for the logs that show them.
    const QJsonValue params = recorded || logged ? model->sentParams() : QJsonValue();
    const QString apiName = params.toObject().value(QStringLiteral("appApiName")).toString();
    const QString url = model->url();
    QJsonObject loggedAnswer = response.responseDictionary;
    if ((recorded || logged) && isAnswerKeptOutOfLogs(apiName)) {
        const qsizetype length = QJsonDocument(response.responseDictionary).toJson(QJsonDocument::Compact).size();
        loggedAnswer = QJsonObject{{QStringLiteral("errcode"), response.responseDictionary.value(QStringLiteral("errcode"))},
                                   {QStringLiteral("errmsg"), response.responseDictionary.value(QStringLiteral("errmsg"))},
                                   {QStringLiteral("data"), QStringLiteral("<%1 bytes withheld>").arg(length)}};
    }

    if (recorded) {
        const int status = task ? task->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
        std::optional<QMap<QString, QString>> reqHeader;
        std::optional<QMap<QString, QString>> respHeader;
        if (task) {
            reqHeader = requestHeadersOf(model);
            reqHeader->remove(QStringLiteral("token"));
            respHeader = responseHeadersOf(task);
        }
        PZNetworkLog::pz_saveNetworkDataWithUrl(url, apiName, model->requestVCName, status, succeed, response.message,
                                                params, loggedAnswer, reqHeader,
                                                respHeader);
    }

    if (logged) {
        // However large the answer, the log keeps a prefix of it.
        const QString answer = QNLogging::excerptOf(apiName.isEmpty() ? url : apiName, PZNetworkTool::prettyJson(loggedAnswer));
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
    // A change whose answer was lost may have been made: its page reads the record again and
    // tells what it finds, so the engine's guess would only mislead.
    const bool lostChange = !model->requestId.isEmpty() && PZNetworkServiceManager::isAnswerLost(response);
    if (model->autoShowErrorMessage && !lostChange && response.errcode != kCancelledCode && !response.message.isEmpty())
        PZToastPresenter::makeToastWithMessage(response.message);
}
