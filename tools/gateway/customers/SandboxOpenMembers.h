#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>

#include <mutex>
#include <optional>

class SandboxPayments;

// The sandbox's membership opening at the counter (fixtures tests/fixtures/gateway/open_members.json).
//
// Every route acts at the body's "storeId" for the session's account: no session 40101, no store
// 40001, a store without "zoDud#work.openmembership" 40301 ("您的账号无开通会员权限，请联系店长"
// — store 7002 holds none), a "customerWid" the account may not see (SandboxCustomerBook::canSee)
// 40304, a malformed parameter 40002. The operator of a card is the session's account, never a
// body field.
//
// Routes (gateway names):
// - "ZODud.openMemeber.queryCardInfoByOffline" {customerWid?}: {"guideFlag": true, "guiderInfo"
//   (guide 10006), "cardInfoList"}: templates 93001 (free way, asks for no member data), 93002
//   (paid way, 99 a year or 168 for two years at level 5; gifts with two coupons) and 93003 (free
//   way, asks for the member's data with a form of every field kind and a repeatable group; the
//   one marked "selected"). Each offer carries the customer as "userInfo" when one was named.
// - "ZODud.openMember.verifyCustomerPhone" {regionCode?, phone, customerWid?,
//   membershipCardTemplateId}: {"status", "checkResult", "phoneBindWid", "nickName", "otherCard"}.
//   One phone per answer: 13900004002 status 4/2 (bound to 1009, no card), 13900004003 4/3 (bound
//   to member 1001), 13900004004 4/4 (bound to 1012, card waiting for activation), 13900003000
//   status 3 (member 1002), 13900002000 status 2 (1012 not activated), 13900001100 status 1 with
//   "otherCard" (1004), 13900009000 status 9 (unknown to the app). Any other phone: its book
//   customer's (status 3 once it holds a card, 4/2 when another customer is being opened), else a
//   new phone (status 1, wid 0). 13900001006 is customer 1006 (杨丽) without a card: status 1.
// - "ZODud.openMember.sendIdentifyCode" {regionCode?, phone}: a new six-digit code for the phone,
//   kept in memory only (never in the state file, never logged); phones ending in 1006 always get
//   "123456" (the walk's code). smsCode() shows the current code to tests.
// - "ZODud.openMember.verifyCustomerCode" {phone, checkCode, regionCode?, membershipCardTemplateId,
//   customerWid?}: a wrong code 50101 ("验证码错误"); else {"customerWid" (the named customer, the
//   phone's customer, or a new customer made for a new phone, wids from 1900001), "nickName",
//   "memberCardExpired": false}. The phone then counts as verified for that customer.
// - "ZODud.openMember.offlineQuickBindCard" (the quick-bind request's JSON form): binds the card
//   of "membershipCardTemplateId" to "customerWid" only when the phone was verified with this
//   "checkCode" for this customer (else 50102 "验证码已失效，请重新获取"), the customer holds no
//   card yet (50202 "该客户已开通会员"), and the template's way is free or "orderNo" names a paid
//   membership-opening order (SandboxPayments::order: status "paid", source type 3, the same
//   customer and template) not used for a card before (else 50203 "开卡订单未支付，不能开卡"; the
//   body's "isPaySuccess"/"isQuickBindCard" are never believed). {"result": 1, "cardCode"}, or
//   "result" 0 for a template that asks for the member's data (93003). The code is used up.
// - "ZODud.openMember.queryOfflineCustomerAndCardInfo" {customerWid?, membershipCardTemplateId,
//   qrCodeFlag}: the offer record of the template for the customer: "userInfo" (with "payAmount"
//   and "payOrRecharge" of the paid order), "guiderInfo", "traceId", "qrCodeInfo.qrcodeUrl" (a
//   picture under the gateway's "/download/"), the template with the member data kept so far.
// - "ZODud.openMember.offlineCustomerBindCardV2" {customerWid, membershipCardTemplateId,
//   guiderInfo, cardGroupList}: keeps the member's data on the customer's card of that template
//   (or activates customer 1012's waiting card); a required field left empty 50301 ("请填写<name>");
//   no such card 50302 ("该客户未开通此会员卡"). {"cardCode"}.
//
// State: the card per customer (template, card code, operator, paying order, activated, member
// data), the customers made for new phones and the orders used for cards, kept in the gateway's
// state file ("openMembers"); each read shows the change. SMS codes and verified phones live in
// memory only.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxOpenMembers : public SandboxService
{
public:
    static constexpr const char *QueryCardApi = "ZODud.openMemeber.queryCardInfoByOffline";
    static constexpr const char *VerifyPhoneApi = "ZODud.openMember.verifyCustomerPhone";
    static constexpr const char *SendCodeApi = "ZODud.openMember.sendIdentifyCode";
    static constexpr const char *VerifyCodeApi = "ZODud.openMember.verifyCustomerCode";
    static constexpr const char *QuickBindApi = "ZODud.openMember.offlineQuickBindCard";
    static constexpr const char *CardInfoApi = "ZODud.openMember.queryOfflineCustomerAndCardInfo";
    static constexpr const char *BindDataApi = "ZODud.openMember.offlineCustomerBindCardV2";
    static constexpr const char *OpenMemberRight = "zoDud#work.openmembership";

    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *NoStoreCode = "40001";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *NotVisibleCode = "40304";
    static constexpr const char *WrongCodeCode = "50101";
    static constexpr const char *CodeExpiredCode = "50102";
    static constexpr const char *NoTemplateCode = "50201";
    static constexpr const char *AlreadyMemberCode = "50202";
    static constexpr const char *NotPaidCode = "50203";
    static constexpr const char *MissingFieldCode = "50301";
    static constexpr const char *NoCardCode = "50302";

    SandboxOpenMembers(const QString &fixturesDir, const SandboxPayments &payments);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // Tests: the code last sent to this phone (empty when none is waiting).
    QString smsCode(const QString &phone) const;
    // The customer's card ({"membershipCardTemplateId", "cardCode", "operatorWid", "orderNo",
    // "activated", "cardGroupList"}), none when the customer holds none.
    std::optional<QJsonObject> card(qint64 customerWid) const;
    bool isMember(qint64 customerWid) const { return card(customerWid).has_value(); }

    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;
    QString stateKey() const override { return QStringLiteral("openMembers"); }
    bool changesState() const override { return true; }

private:
    struct Card
    {
        qint64 templateId = 0;
        QString cardCode;
        QString operatorWid;
        qint64 orderNo = 0;
        bool activated = false;
        QJsonArray cardGroupList;
    };
    struct Verified
    {
        QString code;
        qint64 wid = 0;
    };
    struct BookEntry
    {
        qint64 wid = 0;
        QString nickName;
        QString storeId;
        bool member = false;
    };

    QJsonObject answerFor(const RequestContext &request);
    QJsonObject queryCards(const RequestContext &request, const QJsonObject &param) const;
    QJsonObject verifyPhone(const QJsonObject &param) const;
    QJsonObject sendCode(const QJsonObject &param);
    QJsonObject verifyCode(const QJsonObject &param);
    QJsonObject quickBind(const RequestContext &request, const QJsonObject &param);
    QJsonObject cardInfo(const RequestContext &request, const QJsonObject &param) const;
    QJsonObject bindData(const QJsonObject &param);
    std::optional<QJsonObject> templateOffer(qint64 templateId) const;
    QJsonObject customerInfo(qint64 wid) const;
    std::optional<BookEntry> phoneOwner(const QString &phone) const;

    QString m_fixturesDir;
    const SandboxPayments &m_payments;
    // Read once from the fixtures.
    QJsonObject m_guide;
    QList<QJsonObject> m_templates;
    QHash<QString, QJsonObject> m_phoneChecks;
    QHash<QString, BookEntry> m_bookPhones;
    QHash<qint64, BookEntry> m_book;
    QSet<qint64> m_pendingActivation;
    QString m_fixedCode;
    QString m_fixedCodeSuffix;

    mutable std::mutex m_mutex;
    QMap<qint64, Card> m_cards;
    QMap<QString, qint64> m_newCustomers; // phone -> wid
    qint64 m_nextWid = 1900001;
    QSet<qint64> m_usedOrders;
    QHash<QString, QString> m_codes; // phone -> code sent
    QHash<QString, Verified> m_verified; // phone -> code verified and its customer
};
