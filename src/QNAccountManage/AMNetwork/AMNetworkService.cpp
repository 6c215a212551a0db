#include "AMNetworkService.h"

#include "AMNetworkUrlPath.h"
#include "QNChangeRequest.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTool.h"
#include "QNBuildSettings.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNSessionParams.h"

#include <QCryptographicHash>
#include <QJsonObject>

namespace {

const QString kBusiness = QString::fromLatin1(AMNetworkService::Business);

// Fills a parameter dictionary key by key; absent arguments leave their key out, so the body
// never carries a null.
class Params
{
public:
    Params &text(const char *key, const QString &value)
    {
        if (!value.isNull())
            m_map.insert(QString::fromLatin1(key), value);
        return *this;
    }
    Params &number(const char *key, std::optional<qint64> value)
    {
        if (value)
            m_map.insert(QString::fromLatin1(key), *value);
        return *this;
    }
    Params &value(const char *key, const QVariant &value)
    {
        if (value.isValid() && !value.isNull())
            m_map.insert(QString::fromLatin1(key), value);
        return *this;
    }
    QVariantMap map() const { return m_map; }

private:
    QVariantMap m_map;
};

void post(const QString &path, const QString &requestVCName, const Params &params, bool autoRecycle,
          AMNetworkService::Finish finish)
{
    AMNetworkService::POST(path, requestVCName, params.map(), QVariantMap(), autoRecycle, std::move(finish));
}

// The account's own changes (password, nickname, phone, cancellation) go through the change road:
// a second tap after a lost answer carries the same request id, and the server changes once.
// The account server reads none of them back but the cancellation (its check): the others'
// lost answers are asked for again under their id.
constexpr auto kNoRecord = QNChangeRequest::OnLostAnswer::AskAgain;

void postChange(const QNChangeRoute &route, const QString &requestVCName, const Params &params, bool autoRecycle,
                AMNetworkService::Finish finish,
                QNChangeRequest::OnLostAnswer onLost = QNChangeRequest::OnLostAnswer::Tell)
{
    QNChangeRequest::post(kBusiness, route, QNChangeRequest::Addressing::ByPath, requestVCName, params.map(),
                          QVariantMap(), autoRecycle, false, std::move(finish), onLost);
}

QString readText(const QJsonValue &data, const char *key)
{
    const QString text = QNModelMapper::textOf(data.toObject().value(QString::fromLatin1(key)));
    return text.isNull() ? QString(QLatin1String("")) : text; // missing: an empty text, never null
}

} // namespace

void AMNetworkService::amNetworkServiceConfig()
{
    QNNetworkGlobal::sharedInstance().setRefreshTokenBusiness(kBusiness, AMNetworkUrlPath::refreshSecurity(), 600);
    const QString release = QString::fromUtf8(QNBuildSettings::QNAccountServerRelease);
    PZNetworkDomainManager::sharedManager().setNetworkBusiness(
        kBusiness,
        {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), QString::fromUtf8(QNBuildSettings::QNAccountServerDev)),
         PZNetworkDomainModel::modelTitle(QStringLiteral("qa"), QString::fromUtf8(QNBuildSettings::QNAccountServerTest)),
         PZNetworkDomainModel::modelTitle(QStringLiteral("pl"), QString::fromUtf8(QNBuildSettings::QNAccountServerPre)),
         PZNetworkDomainModel::modelTitle(QStringLiteral("release"), release),
         PZNetworkDomainModel::modelTitle(QStringLiteral("hoc"), release)});
}

void AMNetworkService::POST(const QString &path, const QString &requestVCName, const QVariantMap &businessParams,
                            const QVariantMap &commonParams, bool needAutoRecycle, Finish finish)
{
    PZNetworkServiceManager::POST(kBusiness, path, requestVCName, businessParams, commonParams, needAutoRecycle,
                                  false, 0, std::move(finish));
}

void AMNetworkService::getKeyPairWithRequestVCName(const QString &requestVCName, KeyPairSuccess successBlock,
                                                   KeyPairFail failBlock)
{
    post(AMNetworkUrlPath::getKeyPair(), requestVCName, Params(), true,
         [successBlock = std::move(successBlock), failBlock = std::move(failBlock)](
             bool success, const PZNetworkResponseModel &response) {
             if (success) {
                 if (successBlock)
                     successBlock(readText(response.data, "shortKey"), readText(response.data, "publicKey"));
                 return;
             }
             if (failBlock) {
                 QVariantMap error;
                 error.insert(QStringLiteral("domain"), response.error.domain);
                 error.insert(QStringLiteral("code"), response.error.code);
                 error.insert(QStringLiteral("errcode"), response.errcode);
                 failBlock(response.message, error);
             }
         });
}

void AMNetworkService::loginWithRequestVCName(const QString &requestVCName, const QString &phone,
                                              const QString &password, const QString &countryCode,
                                              const QString &shortKey, const QString &encryptKey, Finish finish)
{
    post(AMNetworkUrlPath::login(), requestVCName,
         Params()
             .text("phone", phone)
             .text("password", password)
             .text("countryCode", countryCode)
             .text("shortKey", shortKey)
             .text("encryptKey", encryptKey),
         true, std::move(finish));
}

void AMNetworkService::logoutWithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::logout(), requestVCName, Params(), true, std::move(finish));
}

void AMNetworkService::registerAccountWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                        const QString &countryCode, const QString &shortKey,
                                                        const QString &encryptKey, const QString &msgId,
                                                        const QString &verifyCode, const QString &country,
                                                        const QString &province, const QString &city,
                                                        const QString &region, const QString &address, Finish finish)
{
    // A sign-up whose answer was lost is asked for again under its id: the account is made once
    // and the second ask is answered as the first, not refused as already registered.
    postChange(AMNetworkUrlPath::registerAccount(), requestVCName,
         Params()
             .text("phone", phone)
             .text("countryCode", countryCode)
             .text("shortKey", shortKey)
             .text("encryptKey", encryptKey)
             .text("msgId", msgId)
             .text("verifyCode", verifyCode)
             .text("country", country)
             .text("province", province)
             .text("city", city)
             .text("region", region)
             .text("address", address),
         true, std::move(finish), kNoRecord);
}

void AMNetworkService::getCodeKeyWithRequestVCName(const QString &requestVCName, const QString &key, qint64 type,
                                                   Finish finish)
{
    post(AMNetworkUrlPath::getCodeKey(), requestVCName, Params().text("key", key).number("type", type), true,
         std::move(finish));
}

void AMNetworkService::getPhoneCodeWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                     const QString &checkCode, const QString &regionCode,
                                                     std::optional<qint64> type, const QString &oldPhone,
                                                     const QString &oldRegionCode, const QString &timestamp,
                                                     Finish finish)
{
    post(AMNetworkUrlPath::getPhoneCode(), requestVCName,
         Params()
             .text("phone", phone)
             .text("checkCode", checkCode)
             .text("regionCode", regionCode)
             .number("type", type)
             .text("oldPhone", oldPhone)
             .text("oldRegionCode", oldRegionCode)
             .text("timestamp", timestamp),
         true, std::move(finish));
}

void AMNetworkService::modifyPasswordWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                       const QString &password, const QString &countryCode,
                                                       const QString &verifyCode, const QString &msgId,
                                                       std::optional<qint64> type, const QString &shortKey,
                                                       Finish finish)
{
    postChange(AMNetworkUrlPath::modifyPassword(), requestVCName,
         Params()
             .text("phone", phone)
             .text("password", password)
             .text("countryCode", countryCode)
             .text("verifyCode", verifyCode)
             .text("msgId", msgId)
             .number("type", type)
             .text("shortKey", shortKey),
         true, std::move(finish), kNoRecord);
}

QString AMNetworkService::modifyPasswordActionId(const QString &requestVCName, const QString &phone,
                                                const QString &password, const QString &countryCode,
                                                const QString &verifyCode, const QString &msgId,
                                                std::optional<qint64> type)
{
    // The password only as its digest: the table of pending actions keeps no secret.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex());
    return QNChangeRequest::pendingId(requestVCName, AMNetworkUrlPath::modifyPassword(),
                                      Params()
                                          .text("phone", phone)
                                          .text("password", digest)
                                          .text("countryCode", countryCode)
                                          .text("verifyCode", verifyCode)
                                          .text("msgId", msgId)
                                          .number("type", type)
                                          .map());
}

void AMNetworkService::modifyPasswordWithRequestVCName(const QString &requestVCName, const QString &requestId,
                                                       const QString &phone, const QString &password,
                                                       const QString &countryCode, const QString &verifyCode,
                                                       const QString &msgId, std::optional<qint64> type,
                                                       const QString &shortKey, Finish finish)
{
    const QNChangeRoute route = AMNetworkUrlPath::modifyPassword();
    QNChangeRequest::post(kBusiness, route, QNChangeRequest::Addressing::ByPath, requestVCName, requestId,
                          Params()
                              .text("phone", phone)
                              .text("password", password)
                              .text("countryCode", countryCode)
                              .text("verifyCode", verifyCode)
                              .text("msgId", msgId)
                              .number("type", type)
                              .text("shortKey", shortKey)
                              .map(),
                          QVariantMap(), true, false,
                          [route, requestVCName, finish = std::move(finish)](bool ok, const PZNetworkResponseModel &response) {
                              // Any answer the server gave ends the action; a lost one keeps its id.
                              if (!PZNetworkServiceManager::isAnswerLost(response))
                                  QNChangeRequest::settlePending(route, requestVCName);
                              if (finish)
                                  finish(ok, response);
                          },
                          kNoRecord);
}

void AMNetworkService::loginByPhoneCodeWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                         const QString &countryCode, const QString &msgId,
                                                         const QString &verifyCode, const QString &shortKey,
                                                         const QString &encryptKey, const QString &gid,
                                                         const QString &deviceToken, Finish finish)
{
    post(AMNetworkUrlPath::loginByPhoneCode(), requestVCName,
         Params()
             .text("phone", phone)
             .text("countryCode", countryCode)
             .text("msgId", msgId)
             .text("verifyCode", verifyCode)
             .text("shortKey", shortKey)
             .text("encryptKey", encryptKey)
             .text("gid", gid)
             .text("deviceToken", deviceToken),
         true, std::move(finish));
}

void AMNetworkService::oneClickRegisterAndLoginWithRequestVCName(const QString &requestVCName,
                                                                 const QString &mobileToken, const QString &shortKey,
                                                                 const QString &encryptKey, Finish finish)
{
    postChange(AMNetworkUrlPath::oneClickRegisterAndLogin(), requestVCName,
               Params().text("mobileToken", mobileToken).text("shortKey", shortKey).text("encryptKey", encryptKey),
               true, std::move(finish), kNoRecord);
}

void AMNetworkService::accountLogoutWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                      const QString &countryCode, const QString &verifyCode,
                                                      const QString &msgId, const QString &reason, Finish finish)
{
    postChange(AMNetworkUrlPath::accountLogout(), requestVCName,
         Params()
             .text("phone", phone)
             .text("countryCode", countryCode)
             .text("verifyCode", verifyCode)
             .text("msgId", msgId)
             .text("reason", reason),
         true, std::move(finish));
}

void AMNetworkService::queryDropAccountReasonWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                               const QString &countryCode, Finish finish)
{
    post(AMNetworkUrlPath::queryDropAccountReason(), requestVCName,
         Params().text("phone", phone).text("countryCode", countryCode), true, std::move(finish));
}

void AMNetworkService::getOneClickConfigReasonWithRequestVCName(const QString &requestVCName, qint64 configType,
                                                                Finish finish)
{
    post(AMNetworkUrlPath::getOneClickConfig(), requestVCName, Params().number("configType", configType), false,
         std::move(finish));
}

void AMNetworkService::updateUserInfoWithRequestVCName(const QString &requestVCName, const QString &nickName,
                                                       const QString &headImg, const QString &qq,
                                                       const QString &weixin, const QString &mail, Finish finish)
{
    postChange(AMNetworkUrlPath::updateUserInfo(), requestVCName,
         Params()
             .text("nickName", nickName)
             .text("headImg", headImg)
             .text("qq", qq)
             .text("weixin", weixin)
             .text("mail", mail),
         true, std::move(finish), kNoRecord);
}

void AMNetworkService::getAllZonesWithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::getAllZones(), requestVCName, Params(), true, std::move(finish));
}

void AMNetworkService::verifyPasswordWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                       const QString &countryCode, const QString &password,
                                                       Finish finish)
{
    post(AMNetworkUrlPath::verifyPassword(), requestVCName,
         Params().text("phone", phone).text("countryCode", countryCode).text("password", password), true,
         std::move(finish));
}

void AMNetworkService::modifyPhoneWithRequestVCName(const QString &requestVCName, const QVariantMap &params,
                                                    Finish finish)
{
    QNChangeRequest::post(kBusiness, AMNetworkUrlPath::modifyPhone(), QNChangeRequest::Addressing::ByPath,
                          requestVCName, params, QVariantMap(), true, false, std::move(finish), kNoRecord);
}

void AMNetworkService::modifyPhoneWithRequestVCName(const QString &requestVCName, const QString &oldPhone,
                                                    const QString &oldCountryCode, const QString &newPhone,
                                                    const QString &newCountryCode, const QString &verifyCode,
                                                    const QString &msgId, const QString &password, Finish finish)
{
    QString encrypted;
    if (!password.isNull()) {
        // A password that cannot be encrypted (no client key) must never travel in clear, nor
        // be dropped silently: the change fails before anything is sent.
        const auto cipher = PZNetworkTool::AESKeyEncrypt(password);
        if (!cipher || cipher->isEmpty()) {
            PZNetworkResponseModel response;
            response.errcode = QStringLiteral("-1");
            response.message = QStringLiteral("加密失败，请重新登录后再试");
            if (finish)
                finish(false, response);
            return;
        }
        encrypted = *cipher;
    }
    postChange(AMNetworkUrlPath::modifyPhone(), requestVCName,
         Params()
             .text("oldPhone", oldPhone)
             .text("oldCountryCode", oldCountryCode)
             .text("newPhone", newPhone)
             .text("countryCode", newCountryCode)
             .text("verifyCode", verifyCode)
             .text("msgId", msgId)
             .text("password", encrypted)
             .number("modifyType", 0),
         true, std::move(finish), kNoRecord);
}

void AMNetworkService::checkDropAccountWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                         const QString &countryCode, Finish finish)
{
    post(AMNetworkUrlPath::checkDropAccount(), requestVCName,
         Params().text("phone", phone).text("countryCode", countryCode), true, std::move(finish));
}

void AMNetworkService::verifyCodeWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                   const QString &countryCode, const QString &verifyCode,
                                                   const QString &msgId, std::optional<qint64> type, Finish finish)
{
    post(AMNetworkUrlPath::verifyCode(), requestVCName,
         Params()
             .text("phone", phone)
             .text("countryCode", countryCode)
             .text("verifyCode", verifyCode)
             .text("msgId", msgId)
             .number("type", type),
         true, std::move(finish));
}

void AMNetworkService::ipTransferBySwitchWithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::ipTransferBySwitch(), requestVCName, Params(), true, std::move(finish));
}

void AMNetworkService::checkAccountHealthWithParams(const QVariantMap &params, Finish finish)
{
    POST(AMNetworkUrlPath::checkAccountHealth(), QString(), params, QVariantMap(), false, std::move(finish));
}

void AMNetworkService::getSecretVersionWithFinish(Finish finish)
{
    post(AMNetworkUrlPath::getSecretVersion(), QString(), Params(), false, std::move(finish));
}

void AMNetworkService::addFeedbackWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                    const QString &merchantName, const QString &content,
                                                    const QString &bizSign, const QString &solutionId,
                                                    const QString &packId, const QVariant &solutionType,
                                                    Finish finish)
{
    post(AMNetworkUrlPath::addFeedback(), requestVCName,
         Params()
             .text("phone", phone)
             .text("merchantName", merchantName)
             .text("content", content)
             .text("bizSign", bizSign)
             .text("solutionId", solutionId)
             .text("packId", packId)
             .value("solutionType", solutionType),
         true, std::move(finish));
}

void AMNetworkService::queryMerchantListWithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::queryMerchantList(), requestVCName, Params(), true, std::move(finish));
}

void AMNetworkService::getDefaultNodeWithRequestVCName(const QString &requestVCName, const QString &bosId,
                                                       Finish finish)
{
    QVariantMap business;
    // Only ever called with a store's bosId; an absent one is sent as an empty text so the
    // gateway answers with its own error rather than the request failing here.
    business.insert(QStringLiteral("bosId"), bosId.isNull() ? QString(QLatin1String("")) : bosId);
    business.insert(QStringLiteral("pid"), QString(QLatin1String("")));
    QVariantMap common;
    common.insert(QStringLiteral("appApiName"), AMNetworkUrlPath::getDefaultNode());
    QNSessionParams::insertInto(common, QNSessionParams::Wid);
    PZNetworkServiceManager::POST(QStringLiteral("lumexor"), QString(QLatin1String("")), requestVCName, business,
                                  common, true, false, 0, std::move(finish));
}

void AMNetworkService::checkMerchantStatusWithSolutionId(const QString &solutionId, const QString &packId,
                                                         std::optional<qint64> type, Finish finish)
{
    post(AMNetworkUrlPath::checkMerchantStatus(), QString(),
         Params().text("solutionId", solutionId).text("packId", packId).number("type", type), true,
         std::move(finish));
}

void AMNetworkService::checkBosStatusWithFinish(Finish finish)
{
    post(AMNetworkUrlPath::checkBosStatus(), QString(), Params(), true, std::move(finish));
}

void AMNetworkService::querySolutionListWithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::querySolutionList(), requestVCName, Params(), true, std::move(finish));
}

void AMNetworkService::createMerchantWithRequestVCName(const QString &requestVCName, const QString &solutionId,
                                                       Finish finish)
{
    post(AMNetworkUrlPath::createMerchant(), requestVCName, Params().text("solutionId", solutionId), true,
         std::move(finish));
}

void AMNetworkService::queryAllCountryWithRequestVCName(const QString &requestVCName,
                                                        std::optional<QString> areaCode, Finish finish)
{
    const QString code = areaCode && !areaCode->isNull() ? *areaCode : QStringLiteral("0");
    post(AMNetworkUrlPath::queryAllCountry(), requestVCName, Params().text("areaCode", code), true,
         std::move(finish));
}

void AMNetworkService::queryAllAreaWithRequestVCName(const QString &requestVCName, std::optional<QString> areaCode,
                                                     Finish finish)
{
    post(AMNetworkUrlPath::queryAllArea(), requestVCName, Params().text("areaCode", areaCode.value_or(QString())),
         true, std::move(finish));
}

void AMNetworkService::queryIndustryListWithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::queryIndustryList(), requestVCName, Params(), true, std::move(finish));
}

void AMNetworkService::querySolutionsByIndustryWithRequestVCName(const QString &requestVCName,
                                                                 const QString &industryId, Finish finish)
{
    post(AMNetworkUrlPath::querySolutionsByIndustry(), requestVCName, Params().text("industryId", industryId), true,
         std::move(finish));
}

void AMNetworkService::querySolutionsByIndustryV2WithRequestVCName(const QString &requestVCName,
                                                                   const QString &industryId, Finish finish)
{
    post(AMNetworkUrlPath::querySolutionsByIndustryV2(), requestVCName, Params().text("industryId", industryId),
         true, std::move(finish));
}

void AMNetworkService::queryAppsBySolutionWithRequestVCName(const QString &requestVCName, const QString &industryId,
                                                            const QString &solutionId, Finish finish)
{
    post(AMNetworkUrlPath::queryAppsBySolution(), requestVCName,
         Params().text("industryId", industryId).text("solutionInfoId", solutionId), true, std::move(finish));
}

void AMNetworkService::newCloudProbationSolutionWithRequestVCName(const QString &requestVCName,
                                                                  const QString &solutionId,
                                                                  const QVariant &solutionAppIds, Finish finish)
{
    post(AMNetworkUrlPath::newCloudProbationSolution(), requestVCName,
         Params().text("solutionInfoId", solutionId).value("solutionAppIds", solutionAppIds), true,
         std::move(finish));
}

void AMNetworkService::newCloudProbationSolutionV2WithRequestVCName(const QString &requestVCName,
                                                                    const QString &solutionId, Finish finish)
{
    post(AMNetworkUrlPath::newCloudProbationSolutionV2(), requestVCName, Params().text("solutionInfoId", solutionId),
         true, std::move(finish));
}

void AMNetworkService::newOpsProbationSolutionWithRequestVCName(const QString &requestVCName,
                                                                const QString &solutionId,
                                                                const QVariant &solutionAppIds, Finish finish)
{
    post(AMNetworkUrlPath::newOpsProbationSolution(), requestVCName,
         Params().text("solutionInfoId", solutionId).value("solutionAppIds", solutionAppIds), true,
         std::move(finish));
}

void AMNetworkService::newOpsProbationSolutionV2WithRequestVCName(const QString &requestVCName,
                                                                  const QString &solutionId, Finish finish)
{
    post(AMNetworkUrlPath::newOpsProbationSolutionV2(), requestVCName, Params().text("solutionInfoId", solutionId),
         true, std::move(finish));
}

void AMNetworkService::getNewOpsStatusWithRequestVCName(const QString &requestVCName, const QString &taskId,
                                                        Finish finish)
{
    post(AMNetworkUrlPath::getNewOpsStatus(), requestVCName, Params().text("taskId", taskId), true,
         std::move(finish));
}

void AMNetworkService::getSwitchStatusWithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::getSwitchStatus(), requestVCName, Params().text("source", QStringLiteral("3")), true,
         std::move(finish));
}

void AMNetworkService::getSwitchStatusV2WithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::getSwitchStatusV2(), requestVCName, Params().text("source", QStringLiteral("3")), true,
         std::move(finish));
}

void AMNetworkService::querySecretVerListWithRequestVCName(const QString &requestVCName, Finish finish)
{
    post(AMNetworkUrlPath::querySecretVerList(), requestVCName, Params(), true, std::move(finish));
}
