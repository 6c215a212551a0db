#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The merchant accounts' stores and the rights each store grants: the one place of the sandbox
// that says which account works in which store and what it may do there.
//
// Data: fixture "stores.json" ({"sceneTypeNames": {scene: name}, "stores": [{itemId, itemName,
// sceneType, status, logoUrl, siteId}], "accounts": {wid: [store ids]}}, the stores in the order
// the store list answers them) and the rights table "paths/manage/user/getWorkbenchAuthKey.json"
// ("_answers" by store id, "_otherwise" for a store the table does not list). The head store's
// id is -1; a store whose status is not 1 is invalid.
//
// Every account the sandbox knows is bound to stores, or is one the account server holds (a
// fixture account or one it registered) that no store binds: a merchant without a store yet, as
// its registration left it, who may read what names no store and acts for no store. Any other
// signed-in account is unknown:
//   "accounts" {wid: [store ids]}: a member of these stores, with each store's rights;
//   "merchants" [{merchantId, name, stores: [ids] (absent: every store no other merchant lists),
//     owners: [wids]}]: a store belongs to one merchant; an owner is a member of every store of
//     its merchant with the store's rights; an account of "accounts" belongs to the merchant of
//     its stores;
//   "viewers" {wid: {store id: rights}}: a member who only looks: these rights there (the
//     workbench shows what they allow) and never a change.
// Fixture accounts: the merchant "测试电商商家" (every store above but 8001) with its owners
// (10001, 10003, 10004 and the test harness's accounts 9, 20001, 20002, 70001, 70002, ...),
// 10006 a member of all its stores, 10005 a member of store 7003 only and 10007 a viewer of store
// 7001 (orders, after-sale and customers to look at); the merchant "其他商家" with store 8001
// and its owner 10008; the new merchant 10002 without a store yet.
//
// Routes:
//   "/ec/selfPickup/querySceneListWithPage" {"pageIndex", "pageSize"}: the session account's
//     stores, paged in fixture order, each page grouped by scene type in order of first
//     appearance: {"totalCount", "pageList": [{sceneType, sceneTypeName, sceneItems: [...]}]}.
//     A page past the end is empty; a size outside 1..50 or an index below 1 is refused
//     (BadRequestCode); no session: NoSessionCode.
//   "/manage/user/getWorkbenchAuthKey" {"storeId"}: {"keys": the account's rights there}. A store
//     not the account's is refused (NotMemberCode); an owner naming no store gets the table's
//     "_otherwise" rights (its rights outside any store). Without a session the fixture answers.
//
// API for the other services: memberOf() and hasRight() judge an operation from the session's
// account and the store it acts for; rightsOf() gives a store's rights text (the one reader of the
// rights table: the statistics scope asks it too). The gateway judges every request a store
// service answers through refusal() (RequestContext::refusal()) before the service sees it, so a
// service never trusts the store a body names; a service's own right check then reads the
// account's rights at the store it acts for (RequestContext::judgedRights), never the store's.
//
// Stateless apart from the fixtures read at construction; thread-safe (read only; the account
// source is the account server's own, thread-safe query).
class SandboxStores : public SandboxService
{
public:
    static constexpr const char *SceneListPath = "/ec/selfPickup/querySceneListWithPage";
    static constexpr const char *RightsPath = "/manage/user/getWorkbenchAuthKey";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotMemberCode = "40003";
    static constexpr const char *NoSessionCode = "40001";
    static constexpr qint64 HeadStoreId = -1;
    // The gateway's refusals of a request the session's account may not make.
    static constexpr const char *UnknownAccountCode = "40004"; // "账号无权访问，请重新登录"
    static constexpr const char *OtherMerchantCode = "40005"; // "该门店不属于当前商家，请重新选择门店"
    static constexpr const char *ViewOnlyCode = "40301"; // "当前账号在该门店只能查看，没有操作权限"

    struct Store
    {
        qint64 id = 0;
        QString name;
        qint64 sceneType = 0;
        QString sceneTypeName;
        qint64 status = 0;
        QString logoUrl;
        QString siteId; // the site a pickup point or community store answers for; empty else
        bool isValid() const { return status == 1; }
    };

    explicit SandboxStores(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The envelope for a request body of `route` acting as `sessionWid`; nothing where the
    // fixture answers (no session on the rights route).
    std::optional<QJsonObject> answer(const QString &route, const QJsonObject &body, const QString &sessionWid) const;

    // Every store, in list order.
    QList<Store> stores() const { return m_stores; }
    std::optional<Store> store(qint64 storeId) const;
    // The stores of `wid`, in list order: all of them for an account the fixture does not bind.
    QList<Store> storesOf(const QString &wid) const;
    // Whether `wid` may act for `storeId`: a store of its own (any known store for an unbound
    // account); never an empty account.
    bool memberOf(const QString &wid, qint64 storeId) const;
    // The store's rights, ";"-separated, as the rights route answers them.
    QString rightsOf(qint64 storeId) const;
    // Whether `wid` may act for `storeId` and the store's rights hold `code` (a whole code).
    bool hasRight(const QString &wid, qint64 storeId, const QString &code) const;

    // Whether the sandbox knows `wid`: an account of some merchant, or one the account source holds.
    bool knowsAccount(const QString &wid) const;
    // Whether the account server holds `wid` (signed up while the sandbox runs, or in its
    // fixture); set once, before the gateway starts.
    void setAccountSource(std::function<bool(const QString &wid)> source) { m_accountSource = std::move(source); }
    // The merchant a store belongs to; empty for a store the sandbox does not know.
    QString merchantOf(qint64 storeId) const;
    // The merchants whose stores `wid` works in (one for every fixture account).
    QStringList merchantsOfAccount(const QString &wid) const;
    // The rights `wid` holds at `storeId`: a viewer's own, else the store's; empty when not a member.
    QString rightsOf(const QString &wid, qint64 storeId) const;
    // Whether `wid` may change things at `storeId`: a member who is not only a viewer there.
    bool mayChange(const QString &wid, qint64 storeId) const;
    // The refusal of a request by `wid` acting at `storeText` (empty: the request names no
    // store), or nothing when it may: an unknown account, a store of another merchant, a store
    // not the account's, and for a change (`changes`) a store it may only look at, or no store
    // at all where it may change. `needRight`, when not empty, must be held there as well.
    std::optional<QJsonObject> refusal(const QString &wid, const QString &storeText, bool changes,
                                       const QString &needRight = {}) const;

private:
    QList<Store> m_stores;
    QHash<QString, QList<qint64>> m_accounts;
    QHash<QString, QString> m_owners; // wid -> merchant
    QHash<QString, QHash<qint64, QString>> m_viewers; // wid -> store -> rights
    QHash<qint64, QString> m_storeMerchant;
    QString m_defaultMerchant; // of the stores no merchant lists
    QHash<qint64, QString> m_rights;
    QString m_otherRights;
    std::function<bool(const QString &)> m_accountSource;
};
