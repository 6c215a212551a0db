#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The option lists of the sandbox's customer filter, from fixture "customer_filter.json": the
// store's membership levels, its customer tags and the tags of the tag system 2.0, for the
// customer stores only (7001 and 7002, the "stores" list of the fixture).
//
// "ec/guideCustomer/queryCustomerConditionSubInfo" {"searchType"} answers {"infoList"}: the
// membership levels for 1 (the first, id -1, stands for all levels), the customer tags for 3;
// any other search type is refused (errcode 40002, "参数错误").
// "ZODud.guideCustomer.queryCustomerTag" {"pageIndex", "pageSize"} answers one page of the 25
// customer tags ({"pageList", "totalCount"}; the first, id -1, stands for all tags).
// "ZODud.guideCustomer.queryAllTagList" {"pageIndex", "pageSize", "queryParameter":
// {"tagType": [kinds]}} answers one page of the 25 tags of the tag system 2.0 whose kind is
// listed (kinds 1 to 5, five of each; values under "subInfo" or "tagAttrValues" as the server
// writes them); no kinds listed gives none.
// Pages count from 1 and hold at most 50; a page past the end is empty. A request for a store
// that is not one of the customer stores is refused (errcode 40003, "无权查看该门店的客户数据").
//
// Stateless apart from the fixture file; thread-safe.
class SandboxCustomerFilter : public SandboxService
{
public:
    static constexpr const char *ConditionSubInfoPath = "/ec/guideCustomer/queryCustomerConditionSubInfo";
    static constexpr const char *CustomerTagApi = "ZODud.guideCustomer.queryCustomerTag";
    static constexpr const char *AllTagListApi = "ZODud.guideCustomer.queryAllTagList";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *ForbiddenCode = "40003";

    explicit SandboxCustomerFilter(QString fixturesDir) : m_fixturesDir(std::move(fixturesDir)) {}

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(m_fixturesDir, request.routeKey, request.json));
    }
    // The whole answer envelope for a request body ({"param": {...}}).
    static QJsonObject answer(const QString &fixturesDir, const QString &routeKey, const QJsonObject &body);

private:
    const QString m_fixturesDir;
};
