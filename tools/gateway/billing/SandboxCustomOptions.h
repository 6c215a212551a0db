#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <memory>

// The option trees of multi-level custom order fields (fixtures tests/fixtures/gateway/
// customOptions.json), read level by level as the settlement's choice pop-up asks for them.
//
// "ZODud.billing.queryCustomOptionIfoToC" {pageIndex (from 1), pageSize (1-50),
//   queryParameter {id, optionBaseId, level}}: data {pageList: [{id, level, optionBaseId,
//   optionName}], totalCount}, the options of that tree whose parent is "id" (0: the first level),
//   in fixture order; a page past the end is empty. An unknown tree or a malformed parameter is
//   refused (errcode BadRequestCode).
//
// Fixture trees (a field's "customOptionBaseInfo" is {"id", "level", "titleInfoList":
// [{"level": 1, "parentId": 0}, …]}):
//   801 "配送区域", three levels: 浙江省 81001 (杭州市 81101: 西湖区, 滨江区, 上城区; 宁波市 81102:
//       25 points "宁波网点01"…"25", two pages), 上海市 81002 (上海市 81201: 浦东新区, 黄浦区),
//       海外 81003 without options below it
//   802 "包装方式", one level: 礼盒包装 82001, 简易包装 82002
// Stateless; thread-safe.
class SandboxCustomOptions : public SandboxService
{
public:
    static constexpr const char *Api = "ZODud.billing.queryCustomOptionIfoToC";
    static constexpr const char *BadRequestCode = "40002";

    explicit SandboxCustomOptions(const QString &fixturesDir);
    ~SandboxCustomOptions() override;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.json));
    }
    // The whole answer envelope of a request body ({"param": {...}}).
    QJsonObject answer(const QJsonObject &body) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
