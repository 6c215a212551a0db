#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The sandbox's customer maintenance tasks: the revisit tasks and the marketing tasks the
// administrator gave a store's guides (fixture "customer_maintenance.json": {"stores":
// {"<storeId>": {"revisitQuests", "unperformed", "performed"}}}).
//
//   "ZODud.guideReturnVisit.queryVisitQuestList" {"pageSize" (10), "pageIndex" (from 1),
//       "title" (optional: part of the title)}: {"pageList": [{"cyclicQuestId", "title",
//       "hasCustomers", "cyclicQuestTime"}], "pageSize", "pageNum", "totalCount"}.
//   "ZODud.guideReturnVisit.queryMarketingQuestList" {"title" (optional)}: {"unperformedList",
//       "performedList"} of {"cyclicQuestId", "title", "questType", "questIndex",
//       "questIndexUnit", "indexQuantity", "performedQuantity", "unperformedQuantity",
//       "cyclicQuestTime"}, all in one answer.
//
// Store 7002 (the guide's): revisit tasks 97001 and 97002 with customers, 97003 without, and
// 97004–97012 (12 in all, two pages; the even ones of 97004… have customers); marketing tasks in
// progress 96001 (goods, 12 件 of 20 to do), 96002 (coupons, 12 张 of 30), 96003 (material,
// index quantity 0, no target text), 96004 (type 1, opens nothing) and completed 96005, 96006.
// Store 7001: revisit tasks 97001–97003 and only the two completed marketing tasks.
//
// A request acts at the store of its "storeId" as the session's account: without a session, a
// store, or a customer right of that store ("zoDud#work.customermanage", "zoDud#work.mycustomer")
// it is refused with a Chinese message; a page size or index that is no positive number is
// refused. Stateless apart from the fixture read at construction; thread-safe.
class SandboxCustomerMaintenance : public SandboxService
{
public:
    static constexpr const char *VisitQuestListApi = "ZODud.guideReturnVisit.queryVisitQuestList";
    static constexpr const char *MarketingQuestListApi = "ZODud.guideReturnVisit.queryMarketingQuestList";
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *NoStoreCode = "40001";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";

    explicit SandboxCustomerMaintenance(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The answer envelope for `routeKey` and a request body ({"param": {...}}) acting as `sessionWid`.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &sessionWid) const;

    // The store's tasks as the fixture holds them (for tests and the walk).
    QJsonArray revisitQuests(const QString &storeId) const;
    QJsonArray marketingQuests(const QString &storeId, bool performed) const;

private:
    QString m_fixturesDir;
    QHash<QString, QJsonObject> m_stores;
};
