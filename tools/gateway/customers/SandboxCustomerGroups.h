#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

// The sandbox's customer groups (客群): the groups an administrator set up for each store, as
// the group list pages them.
//
//   "ZODud.guideReturnVisit.queryCustomerGroupsList" {"pageSize" (10), "pageIndex" (from 1),
//       "crowdName" (optional: part of the name)} answers {"pageList": [{"crowdId",
//       "crowdName", "description", "coverNumber"}], "pageSize", "pageNum", "totalCount"}.
//
// The groups are those of the customer book (fixture "customers.json", key "groups": id,
// name, store, customers covered) with the descriptions and the further groups of
// "customer_groups.json". Store 7001 has 25 groups (3001–3020 and the empty 3026–3030; 3026's
// name holds its word twice, 3028's holds markup), store 7002 five (3021–3025). A request acts at the
// store of its "storeId" as the session's account: without a session, a store, or either
// customer right of that store ("zoDud#work.customermanage", "zoDud#work.mycustomer") it is
// refused with a Chinese message. A page size that is no positive number is refused, never
// read as 0.
//
// Stateless; thread-safe (the fixtures are read once, behind a lock).
class SandboxCustomerGroups : public SandboxService
{
public:
    static constexpr const char *GroupsApi = "ZODud.guideReturnVisit.queryCustomerGroupsList";
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *NoStoreCode = "40001";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";

    explicit SandboxCustomerGroups(const QString &fixturesDir);
    ~SandboxCustomerGroups() override;
    SandboxCustomerGroups(const SandboxCustomerGroups &) = delete;
    SandboxCustomerGroups &operator=(const SandboxCustomerGroups &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The answer envelope for a request body ({"param": {...}}) acting as `sessionWid`.
    QJsonObject answer(const QJsonObject &body, const QString &sessionWid) const;

    // Every group of the store, in id order (for tests and the walk).
    QJsonArray groupsOf(const QString &storeId) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
