#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The store's cashier guides that a counter order may be credited to (fixtures
// "cashierGuides.json": {"stores": {"<storeId>": [{guiderWid, guiderName, jobNumber, guiderPhone,
// storeName, storeId}]}}; store 7001 has 26 guides over three pages of ten, guide 6100003 has no
// job number; store 7002 three; store 7003 none).
//
// "ZODud.guideCommon.findCashierGuiderList" {"pageSize", "pageIndex", "queryParameter":
// {"guiderName"}, "storeId"}: one page of the store's guides in fixture order,
// {"pageList", "totalCount", "pageNum"}; a "guiderName" keeps the guides whose name contains it
// (an empty one keeps all). A page past the end is empty. A store outside the permission table
// ("paths/manage/user/getWorkbenchAuthKey.json") is refused (NoRightCode); a page size outside
// 1..100 or a page below 1 is refused (BadRequestCode).
//
// Stateless apart from the fixture read at construction; thread-safe.
class SandboxCashierGuides : public SandboxService
{
public:
    static constexpr const char *GuideListApi = "ZODud.guideCommon.findCashierGuiderList";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr qint64 NoJobNumberGuide = 6100003;

    explicit SandboxCashierGuides(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QJsonObject &body) const;

    // The store's guides in fixture order.
    QJsonArray guides(const QString &storeId) const;

private:
    QHash<QString, QJsonArray> m_guides;
    QHash<QString, bool> m_stores; // stores the permission table knows
};
