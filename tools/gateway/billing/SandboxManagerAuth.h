#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The sandbox's whole-order discount permissions and the store manager's SMS authorisation:
//   "ZODud.billing.authorizedStoreManager"  the permissions that apply to a confirm order: the
//                                           signed-in operator's role (roleType 1) and the store
//                                           manager's (roleType 2, with phone and zone)
//   "ec/basicMsg/businessMobileCode"        sends a code to a store manager's phone; answers its
//                                           msgId (any other phone is refused)
//   "ec/basicMsg/businessVerifyCode"        checks a code; a right one with businessParam
//                                           {"status": 1, "confirmOrderKey", …} authorises that
//                                           confirm order for the signed-in operator
// A code is bound to the phone, area code and msgId it was sent for, lives CodeLifetimeMs, and
// is burnt after MaxTries wrong tries or one right one. A wrong code answers data.success false;
// an expired or burnt one is an error. The code itself is never written anywhere but into the
// manager's sandbox inbox (deliveredCode), which tests read as the manager would his phone.
//
// The pricing of a confirm order asks limitRefusal() before taking a whole-order discount: it
// enforces the limits of the operator's own permission, or the manager's once the manager
// authorised that confirm order (or the operator is the manager), whatever the request claims
// about whose permission was used.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxSettlement;

class SandboxManagerAuth : public SandboxService
{
public:
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotManagerPhoneCode = "60101";  // "该手机号不是店长手机号"
    static constexpr const char *NoCodeCode = "60102";           // "请先获取验证码"
    static constexpr const char *ExpiredCode = "60103";          // "验证码已过期，请重新获取"
    static constexpr const char *TooManyTriesCode = "60104";     // "验证码错误次数过多，请重新获取"
    static constexpr const char *BeyondLimitCode = "60105";      // "整单优惠超出权限范围"
    static constexpr qint64 CodeLifetimeMs = 5 * 60 * 1000;
    static constexpr int MaxTries = 5;

    // One permission. An empty wid stands for the signed-in operator.
    struct Role
    {
        QString wid;
        QString phone;
        QString zone;
        double discount = 0;    // deepest rate, tenth scale
        double reducePrice = 0; // largest amount off
        QJsonArray roleList;
    };
    struct Permissions
    {
        std::optional<Role> operatorRole;
        std::optional<Role> managerRole;
    };
    // Operator 9.0 / 50.00; manager (wid 900001, phone 13900001234, zone 86) 7.0 / 200.00.
    static Permissions defaultPermissions();

    SandboxManagerAuth();
    ~SandboxManagerAuth();
    SandboxManagerAuth(const SandboxManagerAuth &) = delete;
    SandboxManagerAuth &operator=(const SandboxManagerAuth &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json, request.sessionWid));
    }
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &sessionWid);

    // Null when the discount `used` (usedEntireOrderDiscountInfo: entireOrderReduceType,
    // discount, reduceAmount) is within the limits in force for that operator and confirm order;
    // otherwise the refusal answer. An empty or absent `used` is always allowed.
    std::optional<QJsonObject> limitRefusal(const QString &confirmOrderKey, const QString &sessionWid,
                                            const QJsonObject &used) const;
    // The same check on the pricing's own reading: `rateHundredths` 850 for a rate of 8.5,
    // `reduceCents` the amount off; `managerAuthorised` whether the confirm order carries the
    // manager's authorisation. Null when allowed, else the refusal text.
    std::optional<QString> limitRefusal(const QString &sessionWid, bool managerAuthorised, int reduceType,
                                        qint64 rateHundredths, qint64 reduceCents) const;
    // Whether the manager authorised that operator's confirm order (authorizationStatus 1).
    bool isAuthorised(const QString &confirmOrderKey, const QString &sessionWid) const;
    // Makes `settlement`'s pricing enforce these limits and lets a verified code authorise its
    // confirm orders. Both must outlive each other's use (the gateway owns them together).
    void attachTo(SandboxSettlement &settlement);
    // Called (outside this class's lock) with the confirm-order key a verified code authorised.
    void setAuthorisedHook(std::function<void(const QString &confirmOrderKey)> hook);

    // Tests and the sandbox's own control.
    void setPermissions(const Permissions &permissions);
    void reset() override; // default permissions; codes, inbox and authorisations forgotten
    std::optional<QString> deliveredCode(const QString &phone) const; // the latest code sent there
    void advanceClock(qint64 ms);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
