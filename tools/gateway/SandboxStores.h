#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The merchant accounts' stores and the rights each store grants: the one place of the sandbox
// that says which account works in which store and what it may do there.
//
// Data: fixture "stores.json" ({"sceneTypeNames": {scene: name}, "stores": [{itemId, itemName,
// sceneType, status, logoUrl, siteId}], "accounts": {wid: [store ids]}}, the stores in the order
// the store list answers them) and the rights table "paths/manage/user/getWorkbenchAuthKey.json"
// ("_answers" by store id, "_otherwise" for a store the table does not list). The head store's
// id is -1; a store whose status is not 1 is invalid. An account "accounts" does not list is
// not bound to stores: it may act for any store, with that store's rights (the accounts of the
// older fixtures sign in so).
//
// Routes:
//   "/ec/selfPickup/querySceneListWithPage" {"pageIndex", "pageSize"}: the session account's
//     stores, paged in fixture order, each page grouped by scene type in order of first
//     appearance: {"totalCount", "pageList": [{sceneType, sceneTypeName, sceneItems: [...]}]}.
//     A page past the end is empty; a size outside 1..50 or an index below 1 is refused
//     (BadRequestCode); no session: NoSessionCode.
//   "/manage/user/getWorkbenchAuthKey" {"storeId"}: {"keys": the store's rights}. An account
//     bound to stores is refused any other store (NotMemberCode); an unbound one gets the
//     table's rights for any id. Without a session the fixture answers.
//
// API for the other services: memberOf() and hasRight() judge an operation from the session's
// account and the store it acts for; rightsOf() gives a store's rights text.
//
// Stateless apart from the fixtures read at construction; thread-safe (read only).
class SandboxStores : public SandboxService
{
public:
    static constexpr const char *SceneListPath = "/ec/selfPickup/querySceneListWithPage";
    static constexpr const char *RightsPath = "/manage/user/getWorkbenchAuthKey";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotMemberCode = "40003";
    static constexpr const char *NoSessionCode = "40001";
    static constexpr qint64 HeadStoreId = -1;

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

private:
    QList<Store> m_stores;
    QHash<QString, QList<qint64>> m_accounts;
    QHash<qint64, QString> m_rights;
    QString m_otherRights;
};
