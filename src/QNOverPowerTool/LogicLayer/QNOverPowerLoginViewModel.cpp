#include "QNOverPowerLoginViewModel.h"

#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "QNModelMapper.h"
#include "QNOverPowerManager.h"
#include "QNOverPowerUserInfoModel.h"
#include "QNStringRSA.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonObject>
#include <QSysInfo>
#include <QUrl>

namespace {
const QString kOverPowerKeyPairPath = QStringLiteral("/exceedAuthority/getKeyPair");
const QString kOverPowerLoginPath = QStringLiteral("/exceedAuthority/loginByLdap");
const QString kOverPowerLogoutPath = QStringLiteral("/exceedAuthority/logoutByLdap");

QString overPowerMessageOf(const PZNetworkResponseModel &response)
{
    const QString errmsg = QNModelMapper::textOf(response.responseDictionary.value(QStringLiteral("errmsg")));
    if (!errmsg.isEmpty())
        return errmsg;
    return response.message.isEmpty() ? response.error.localizedDescription : response.message;
}

void overPowerPost(const QString &path, const QString &requestVCName, const QVariantMap &params,
                   PZNetworkServiceManager::FinishBlock finish)
{
    PZNetworkServiceManager::POST(QNOverPowerLoginViewModel::kBusiness, path, requestVCName, params,
                                  QNOverPowerLoginViewModel::commonParamsWithBusinessParams(params), true, false, 0,
                                  std::move(finish));
}
} // namespace

QVariantMap QNOverPowerLoginViewModel::commonParamsWithBusinessParams(const QVariantMap &businessParams)
{
    return {{QStringLiteral("param"), businessParams},
            {QStringLiteral("osType"), QStringLiteral("ios")},
            {QStringLiteral("osVersion"), QSysInfo::productVersion()},
            {QStringLiteral("appVersion"), QCoreApplication::applicationVersion()},
            {QStringLiteral("deviceType"), PZNetworkTool::machineModelName()},
            {QStringLiteral("timestamp"), PZNetworkTool::nowDateToTimestamp()}};
}

bool QNOverPowerLoginViewModel::isSecureDomain(const QString &domain)
{
    const QUrl url(domain);
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

void QNOverPowerLoginViewModel::getKeyPairWithRequestVCName(const QString &requestVCName, KeyPairSuccess successBlock,
                                                           Failure failBlock)
{
    // answer unjudged: only the key pair's two texts are read; the login fails with one that encrypts nothing
    overPowerPost(kOverPowerKeyPairPath, requestVCName, {},
                  [successBlock = std::move(successBlock), failBlock = std::move(failBlock)](
                      bool succeeded, const PZNetworkResponseModel &response) {
                      if (!succeeded || !response.succeed()) {
                          if (failBlock)
                              failBlock(overPowerMessageOf(response));
                          return;
                      }
                      const QJsonObject data = response.data.toObject();
                      if (successBlock)
                          successBlock(QNModelMapper::textOf(data.value(QStringLiteral("shortKey"))),
                                       QNModelMapper::textOf(data.value(QStringLiteral("publicKey"))));
                  });
}

void QNOverPowerLoginViewModel::loginByLdapWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                            const QString &countryCode, const QString &ldapUserName,
                                                            const QString &ldapPassword, const QString &shortKey,
                                                            const QString &publicKey, Finish finish)
{
    auto fail = [finish](const QString &message) {
        QNOverPowerManager::setPowerOverLoginSuccess(false);
        if (finish)
            finish(false, message);
    };
    const auto domain = PZNetworkDomainManager::sharedManager().currentDomainForBusiness(kBusiness);
    if (!domain || !isSecureDomain(domain->networkDomain)) {
        fail(QStringLiteral("越权登录服务器未使用加密连接，已停止发送密码"));
        return;
    }
    // A fresh key for the session the server sends back; kept only once the session is stored.
    const QString clientKey = PZNetworkTool::randomStringBylength(16);
    const auto password = QNStringRSA::encryptByRSAPublicKey(ldapPassword, publicKey);
    const auto encryptKey = QNStringRSA::encryptByRSAPublicKey(clientKey, publicKey);
    if (shortKey.isEmpty() || !password || password->isEmpty() || !encryptKey || encryptKey->isEmpty()) {
        fail(QStringLiteral("密钥获取失败，请重试"));
        return;
    }
    const QVariantMap params{{QStringLiteral("phone"), phone},
                             {QStringLiteral("countryCode"), countryCode},
                             {QStringLiteral("ldapUserName"), ldapUserName},
                             {QStringLiteral("ldapPassword"), *password},
                             {QStringLiteral("shortKey"), shortKey},
                             {QStringLiteral("encryptKey"), *encryptKey}};
    // answer unjudged: only the session record is kept; without its token nobody is signed in
    overPowerPost(kOverPowerLoginPath, requestVCName, params,
                  [fail, finish, clientKey](bool succeeded, const PZNetworkResponseModel &response) {
                      if (!succeeded || !response.succeed()) {
                          fail(overPowerMessageOf(response));
                          return;
                      }
                      // Success needs a session: an answer without a token signs nobody in.
                      const QVariantMap data = response.data.toObject().toVariantMap();
                      if (QNModelMapper::textOf(data.value(QStringLiteral("token"))).isEmpty()) {
                          fail(QStringLiteral("登录失败：服务器未返回登录信息"));
                          return;
                      }
                      if (!QNOverPowerUserInfoModel::saveUserInfoDictionary(data, clientKey)) {
                          fail(QStringLiteral("登录失败：登录信息无法保存，请重试"));
                          return;
                      }
                      QNOverPowerManager::setPowerOverLoginSuccess(true);
                      QNOverPowerManager::runLoginSuccess();
                      if (finish)
                          finish(true, QString());
                  });
}

void QNOverPowerLoginViewModel::logOutByLdapWithRequestVCName(const QString &requestVCName, Finish finish)
{
    const QVariantMap params{{QStringLiteral("ldapUserName"), QNOverPowerUserInfoModel::userInfo().ldapUserName}};
    // answer unjudged: signing out: only its success and message are read
    overPowerPost(kOverPowerLogoutPath, requestVCName, params, [finish](bool succeeded, const PZNetworkResponseModel &response) {
        if (!succeeded || !response.succeed()) {
            if (finish)
                finish(false, overPowerMessageOf(response));
            return;
        }
        QNOverPowerManager::setPowerOverLoginSuccess(false);
        QNOverPowerManager::runLogOutSuccess();
        if (finish)
            finish(true, QString());
    });
}
