#pragma once
// The account module's request layer towards the account server: one class operation per
// server operation. Each builds its business parameters key by key (an absent argument, i.e. a
// null QString or an empty std::optional, leaves its key out; nothing is sent as null) and posts
// them under the business key "manageapp" with the engine's error toast off, so the calling page
// decides what to show. No state; main thread; completions arrive on the main thread.

#include "PZNetworkResponseModel.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class AMNetworkService
{
public:
    using Finish = std::function<void(bool success, const PZNetworkResponseModel &response)>;
    using KeyPairSuccess = std::function<void(const QString &shortKey, const QString &publicKey)>;
    using KeyPairFail = std::function<void(const QString &message, const QVariant &error)>;

    static constexpr const char *Business = "manageapp";

    // Registers the account server of every environment and the token-refresh settings.
    // Safe to call again: the registrations are replaced with the same values.
    static void amNetworkServiceConfig();

    // The single road to the engine for "manageapp" (plain JSON POST, no error toast).
    static void POST(const QString &path, const QString &requestVCName, const QVariantMap &businessParams,
                     const QVariantMap &commonParams, bool needAutoRecycle, Finish finish);

    static void getKeyPairWithRequestVCName(const QString &requestVCName, KeyPairSuccess successBlock,
                                            KeyPairFail failBlock);
    static void loginWithRequestVCName(const QString &requestVCName, const QString &phone, const QString &password,
                                       const QString &countryCode, const QString &shortKey,
                                       const QString &encryptKey, Finish finish);
    static void logoutWithRequestVCName(const QString &requestVCName, Finish finish);
    static void registerAccountWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                 const QString &countryCode, const QString &shortKey,
                                                 const QString &encryptKey, const QString &msgId,
                                                 const QString &verifyCode, const QString &country,
                                                 const QString &province, const QString &city,
                                                 const QString &region, const QString &address, Finish finish);
    static void getCodeKeyWithRequestVCName(const QString &requestVCName, const QString &key, qint64 type,
                                            Finish finish);
    static void getPhoneCodeWithRequestVCName(const QString &requestVCName, const QString &phone,
                                              const QString &checkCode, const QString &regionCode,
                                              std::optional<qint64> type, const QString &oldPhone,
                                              const QString &oldRegionCode, const QString &timestamp,
                                              Finish finish);
    static void modifyPasswordWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                const QString &password, const QString &countryCode,
                                                const QString &verifyCode, const QString &msgId,
                                                std::optional<qint64> type, const QString &shortKey, Finish finish);
    // The password travels freshly encrypted under a new key pair on every send, so its body
    // cannot tell one reset from another: the caller, who holds the password in clear, names the
    // action by its id (modifyPasswordActionId: the same inputs on the same page give the same id
    // while its answer is lost) and sends it with the form below.
    static QString modifyPasswordActionId(const QString &requestVCName, const QString &phone,
                                          const QString &password, const QString &countryCode,
                                          const QString &verifyCode, const QString &msgId, std::optional<qint64> type);
    static void modifyPasswordWithRequestVCName(const QString &requestVCName, const QString &requestId,
                                                const QString &phone, const QString &password,
                                                const QString &countryCode, const QString &verifyCode,
                                                const QString &msgId, std::optional<qint64> type,
                                                const QString &shortKey, Finish finish);
    static void loginByPhoneCodeWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                  const QString &countryCode, const QString &msgId,
                                                  const QString &verifyCode, const QString &shortKey,
                                                  const QString &encryptKey, const QString &gid,
                                                  const QString &deviceToken, Finish finish);
    static void oneClickRegisterAndLoginWithRequestVCName(const QString &requestVCName, const QString &mobileToken,
                                                          const QString &shortKey, const QString &encryptKey,
                                                          Finish finish);
    static void accountLogoutWithRequestVCName(const QString &requestVCName, const QString &phone,
                                               const QString &countryCode, const QString &verifyCode,
                                               const QString &msgId, const QString &reason, Finish finish);
    static void queryDropAccountReasonWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                        const QString &countryCode, Finish finish);
    static void getOneClickConfigReasonWithRequestVCName(const QString &requestVCName, qint64 configType,
                                                         Finish finish);
    static void updateUserInfoWithRequestVCName(const QString &requestVCName, const QString &nickName,
                                                const QString &headImg, const QString &qq, const QString &weixin,
                                                const QString &mail, Finish finish);
    static void getAllZonesWithRequestVCName(const QString &requestVCName, Finish finish);
    static void verifyPasswordWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                const QString &countryCode, const QString &password, Finish finish);
    static void modifyPhoneWithRequestVCName(const QString &requestVCName, const QVariantMap &params, Finish finish);
    // The password is given in clear and sent AES-encrypted under the session's client key; when
    // it cannot be encrypted nothing is sent and the completion reports a failure.
    static void modifyPhoneWithRequestVCName(const QString &requestVCName, const QString &oldPhone,
                                             const QString &oldCountryCode, const QString &newPhone,
                                             const QString &newCountryCode, const QString &verifyCode,
                                             const QString &msgId, const QString &password, Finish finish);
    static void checkDropAccountWithRequestVCName(const QString &requestVCName, const QString &phone,
                                                  const QString &countryCode, Finish finish);
    static void verifyCodeWithRequestVCName(const QString &requestVCName, const QString &phone,
                                            const QString &countryCode, const QString &verifyCode,
                                            const QString &msgId, std::optional<qint64> type, Finish finish);
    static void ipTransferBySwitchWithRequestVCName(const QString &requestVCName, Finish finish);
    static void checkAccountHealthWithParams(const QVariantMap &params, Finish finish);
    static void getSecretVersionWithFinish(Finish finish);
    static void addFeedbackWithRequestVCName(const QString &requestVCName, const QString &phone,
                                             const QString &merchantName, const QString &content,
                                             const QString &bizSign, const QString &solutionId,
                                             const QString &packId, const QVariant &solutionType, Finish finish);
    static void queryMerchantListWithRequestVCName(const QString &requestVCName, Finish finish);
    static void getDefaultNodeWithRequestVCName(const QString &requestVCName, const QString &bosId, Finish finish);
    static void checkMerchantStatusWithSolutionId(const QString &solutionId, const QString &packId,
                                                  std::optional<qint64> type, Finish finish);
    static void checkBosStatusWithFinish(Finish finish);
    static void querySolutionListWithRequestVCName(const QString &requestVCName, Finish finish);
    static void createMerchantWithRequestVCName(const QString &requestVCName, const QString &solutionId,
                                                Finish finish);
    // No area code sends the string "0".
    static void queryAllCountryWithRequestVCName(const QString &requestVCName, std::optional<QString> areaCode,
                                                 Finish finish);
    static void queryAllAreaWithRequestVCName(const QString &requestVCName, std::optional<QString> areaCode,
                                              Finish finish);
    static void queryIndustryListWithRequestVCName(const QString &requestVCName, Finish finish);
    static void querySolutionsByIndustryWithRequestVCName(const QString &requestVCName, const QString &industryId,
                                                          Finish finish);
    static void querySolutionsByIndustryV2WithRequestVCName(const QString &requestVCName,
                                                            const QString &industryId, Finish finish);
    static void queryAppsBySolutionWithRequestVCName(const QString &requestVCName, const QString &industryId,
                                                     const QString &solutionId, Finish finish);
    static void newCloudProbationSolutionWithRequestVCName(const QString &requestVCName, const QString &solutionId,
                                                           const QVariant &solutionAppIds, Finish finish);
    static void newCloudProbationSolutionV2WithRequestVCName(const QString &requestVCName,
                                                             const QString &solutionId, Finish finish);
    static void newOpsProbationSolutionWithRequestVCName(const QString &requestVCName, const QString &solutionId,
                                                         const QVariant &solutionAppIds, Finish finish);
    static void newOpsProbationSolutionV2WithRequestVCName(const QString &requestVCName, const QString &solutionId,
                                                           Finish finish);
    static void getNewOpsStatusWithRequestVCName(const QString &requestVCName, const QString &taskId,
                                                 Finish finish);
    static void getSwitchStatusWithRequestVCName(const QString &requestVCName, Finish finish);
    static void getSwitchStatusV2WithRequestVCName(const QString &requestVCName, Finish finish);
    static void querySecretVerListWithRequestVCName(const QString &requestVCName, Finish finish);
};
