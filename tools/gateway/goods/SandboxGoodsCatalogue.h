#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The sandbox's goods catalogue: the two-level category tree and the freight and delivery
// choices a goods item is created with, from fixture "goods_catalogue.json".
//
// "VAVIrezorir.goods.queryCategoryTree" {} answers {"categoryList"}: the top level (9001 服装,
// 9002 食品, 9003 图书). "VAVIrezorir.goods.queryChildrenCategory" {"categoryId"} answers the
// children of that top-level category ({"categoryList"}; 9003 has none); a missing or unknown id
// is refused (errcode 40002, "类目不存在").
// "VAVIrezorir.goods.findFreightTemplateList" {"goodsId"?} answers {"defaultFreightTemplate",
// "freightTemplateList"} and, for a goods id, the goods' "selectedFreightTemplate" (7001).
// "VAVIrezorir.goods.queryCityFreightTemplateList" answers {"selectedCityFreightTemplateDetail"}
// for a goods id, {} without one. "VAVIrezorir.goods.findDeliveryTypeList" answers
// {"deliveryTypeList"}: three types (801 code 1, 802 code 2 selected, 803 code 3 selected).
// Ids are numbers in some entries and text in others, as the server writes them.
//
// Stateless apart from the fixture file; thread-safe.
class SandboxGoodsCatalogue : public SandboxService
{
public:
    static constexpr const char *CategoryTreeApi = "VAVIrezorir.goods.queryCategoryTree";
    static constexpr const char *ChildrenCategoryApi = "VAVIrezorir.goods.queryChildrenCategory";
    static constexpr const char *FreightTemplateApi = "VAVIrezorir.goods.findFreightTemplateList";
    static constexpr const char *CityFreightTemplateApi = "VAVIrezorir.goods.queryCityFreightTemplateList";
    static constexpr const char *DeliveryTypeApi = "VAVIrezorir.goods.findDeliveryTypeList";
    static constexpr const char *BadRequestCode = "40002";

    explicit SandboxGoodsCatalogue(QString fixturesDir) : m_fixturesDir(std::move(fixturesDir)) {}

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
