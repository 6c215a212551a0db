/*
 * Gets the login data a container app starts with, either from a cache in secure storage or by
 * sending the encrypted refresh token to the manager domain. The overload with a path fills an
 * AppInfo, looks in the cache and, on a miss, calls the other overload for the exchange and stores
 * its answer. The cache is one JSON object keyed by app id, and the static functions read and
 * write it whole. A lost login is announced by loginStatusChange as a logout notification, which
 * clears the cache only once observeSessionEnd has registered its observers.
 */
#include "QNMWBContainerLogin.h"

#include "QNConfig.h"
#include "QNClock.h"
#include "QNMWBService.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "PZNetworkTool.h"
#include "SecureStorage.h"

#include <QJsonDocument>
#include <QJsonObject>

const QString QNMWBContainerLogin::kVantorLoginInfoDic = QString::fromLatin1(QNVantorLoginInfoKey);
const QString QNMWBContainerLogin::kVantorLoginPath = QStringLiteral("manage/token/vantorLogin");
const QString QNMWBContainerLogin::kDefaultLogoutMessage = QStringLiteral("账号异常，请重新登录");

namespace {
// Values in over win: base {a:1, b:1} with over {b:2} gives {a:1, b:2}. The caller's otherParams
// can therefore replace a login field of the same name.
QVariantMap containerLoginMerged(QVariantMap base, const QVariantMap &over)
{
    for (auto it = over.constBegin(); it != over.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}
} // namespace

QNMWBContainerLogin::QNMWBContainerLogin(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QNMWBContainerLogin::~QNMWBContainerLogin() = default;

void QNMWBContainerLogin::loginStatusChange(const QVariant &params)
{
    // The container may send JSON text or a ready map. Text that does not parse becomes an empty
    // map, so it still ends in a logout, with the default message.
    QVariantMap map;
    if (params.typeId() == QMetaType::QString)
        map = QJsonDocument::fromJson(params.toString().toUtf8()).object().toVariantMap();
    else
        map = params.toMap();
    // Only a non-empty string is shown to the user; a number or an empty errmsg falls back to the
    // default text.
    const QVariant errmsg = map.value(QStringLiteral("errmsg"));
    const QString message = errmsg.typeId() == QMetaType::QString && !errmsg.toString().isEmpty()
                                ? errmsg.toString()
                                : kDefaultLogoutMessage;
    QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName, message);
}

void QNMWBContainerLogin::getAppInfoWithAppId(const QString &appId, const QString &path,
                                                    const QVariantMap &otherParams, AppInfoFinished finishedBlock)
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    QNMWBVantorPort::AppInfo info;
    info.appId = appId;
    info.appPath = path;
    info.userId = session.wid();
    info.shareAppId = QNConfig::sharedQNConfig().wxAppId();
    info.universalLink = QNConfig::sharedQNConfig().wxUniversalLink();

    const QString refreshToken = session.refreshToken();
    // An entry counts only if it was stored under the session's present refresh token. With an
    // entry made for "r1" and a session now at "r2", the lookup misses, a new exchange runs and
    // its answer overwrites the entry. An empty session token never matches, even against an entry
    // without one.
    const QVariantMap entry = vantorLoginInfo().value(appId).toMap();
    if (!refreshToken.isEmpty() && entry.contains(QStringLiteral("userInfo"))
        && entry.value(QStringLiteral("refreshToken")).toString() == refreshToken) {
        info.userInfo = containerLoginMerged(entry.value(QStringLiteral("userInfo")).toMap(), otherParams);
        // On a cache hit the block runs before this function returns, so callers must be ready for
        // it at once.
        if (finishedBlock)
            finishedBlock(true, info, QString());
        return;
    }
    // answer unjudged: the container's login record is handed to the mini program as it came; nothing of it is shown here
    getAppInfoWithAppId(appId, refreshToken,
                        [info, appId, refreshToken, otherParams, finishedBlock](
                            bool success, const std::optional<QVariantMap> &loginData, const QString &message) mutable {
                            if (!success || !loginData) {
                                if (finishedBlock)
                                    finishedBlock(false, std::nullopt, message);
                                return;
                            }
                            // The caller's parameters go into this start's info only. The cache
                            // below gets the bare login data, so one start's parameters do not
                            // leak into the next.
                            info.userInfo = containerLoginMerged(*loginData, otherParams);
                            // The cache is read again here, not before the request, so entries
                            // stored by other apps' exchanges in the meantime survive the write of
                            // the whole map.
                            QVariantMap cache = vantorLoginInfo();
                            // This outer refreshToken is the session token that was sent, and the
                            // one a later lookup compares. The login data inside userInfo has a
                            // refreshToken field of its own, which plays no part in that check.
                            cache.insert(appId, QVariantMap{{QStringLiteral("refreshToken"), refreshToken},
                                                            {QStringLiteral("userInfo"), *loginData}});
                            setVantorLoginInfo(cache);
                            if (finishedBlock)
                                finishedBlock(true, info, QString());
                        });
}

void QNMWBContainerLogin::getAppInfoWithAppId(const QString &appId, const QString &refreshToken,
                                                    LoginDataFinished finishedBlock)
{
    const QString timestamp = QString::number(QNClock::nowMs());
    // The timestamp is appended to the token before encryption and also sent in plain form, so
    // both must come from the same string. Token "abc" at 1700000000000 encrypts
    // "abc1700000000000".
    const std::optional<QString> encrypted = PZNetworkTool::AESKeyEncrypt(refreshToken + timestamp);
    if (!encrypted) {
        if (finishedBlock)
            finishedBlock(false, std::nullopt, QStringLiteral("登录信息异常，请重新登录"));
        return;
    }
    const QVariantMap body{{QStringLiteral("vantorAppId"), appId},
                           {QStringLiteral("timestamp"), timestamp},
                           {QStringLiteral("refreshToken"), *encrypted}};
    // The answer handler captures the block but not this object, so it can still run after the
    // object is gone.
    QNMWBService::postForManagerDomainWithUrl(
        kVantorLoginPath, requestVCName(), false, body,
        [finishedBlock](bool success, const PZNetworkResponseModel &response) {
            if (!finishedBlock)
                return;
            if (!success) {
                finishedBlock(false, std::nullopt,
                              response.message.isEmpty() ? PZNetworkErrors::serviceErrorText() : response.message);
                return;
            }
            const QString unreadable = QStringLiteral("登录数据有误，请稍后重试");
            if (!response.data.isObject()) {
                finishedBlock(false, std::nullopt, unreadable);
                return;
            }
            QVariantMap data = response.data.toObject().toVariantMap();
            // A field that is missing, is not a string or does not decrypt is removed, so
            // encrypted text is not passed on as if it were plain. Losing encryptKey alone still
            // succeeds, while losing one of the three fields checked below fails the exchange.
            for (const char *name : {"encryptKey", "refreshToken", "signSalt", "token"}) {
                const QString key = QString::fromLatin1(name);
                const QVariant value = data.value(key);
                const std::optional<QString> plain = value.typeId() == QMetaType::QString
                                                         ? PZNetworkTool::AESKeyDecrypt(value.toString())
                                                         : std::nullopt;
                if (plain)
                    data.insert(key, *plain);
                else
                    data.remove(key);
            }
            // Without its token, refresh token and salt the login data would start the mini
            // program signed out while telling it the login succeeded.
            for (const char *needed : {"token", "refreshToken", "signSalt"}) {
                if (!data.contains(QLatin1String(needed))) {
                    finishedBlock(false, std::nullopt, unreadable);
                    return;
                }
            }
            finishedBlock(true, data, QString());
        });
}

QVariantMap QNMWBContainerLogin::vantorLoginInfo()
{
    const std::optional<QString> text = platform::SecureStorage::instance().read(kVantorLoginInfoDic);
    if (!text)
        return QVariantMap();
    // Text that is not a JSON object also reads as an empty map, which callers treat as a plain
    // cache miss.
    return QJsonDocument::fromJson(text->toUtf8()).object().toVariantMap();
}

void QNMWBContainerLogin::setVantorLoginInfo(const QVariantMap &cache)
{
    // Replaces the whole stored cache, so a caller changing one app's entry must start from
    // vantorLoginInfo().
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(cache)).toJson(QJsonDocument::Compact);
    platform::SecureStorage::instance().write(kVantorLoginInfoDic, QString::fromUtf8(json));
}

void QNMWBContainerLogin::removeVantorLoginInfo()
{
    platform::SecureStorage::instance().remove(kVantorLoginInfoDic);
}

void QNMWBContainerLogin::observeSessionEnd()
{
    // Login data of one account must never start another account's container apps.
    static QObject *context = nullptr;
    if (context)
        return;
    // The context is both the observers' owner and the mark that they are registered. It is kept
    // for the life of the process, and a second call returns early instead of adding the observers
    // twice.
    context = new QObject();
    QNNotificationCenter &center = QNNotificationCenter::defaultCenter();
    center.addObserver(context, QNAccountLogoutNotificationName, [](const QNNotification &) { removeVantorLoginInfo(); });
    center.addObserver(context, QNAccountChangeNotificationName, [](const QNNotification &) { removeVantorLoginInfo(); });
}

#include "moc_QNMWBContainerLogin.cpp"
