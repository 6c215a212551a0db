#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <memory>

// The sandbox's sale attributes of goods categories, with the attributes and values a store
// adds to a category of its own (fixture "goods_attributes.json"):
//
//   "VAVIrezorir.goods.queryCategoryAttrInfo" {"categoryId"} answers {"saleAttrList": [...]}:
//       the category's own attributes in fixture order, then the acting store's attributes in
//       order of addition; the store's values follow an attribute's own values.
//   "VAVIrezorir.goods.addAttribute" {"categoryId", "attrName", "attrType": "2"} answers the new
//       attribute {"attributeId", "name", "isCustomDefined": 1, "attrValueList": []}.
//   "VAVIrezorir.goods.deleteAttribute" {"categoryId", "attrId"}: only the store's own
//       attribute (its values go with it).
//   "VAVIrezorir.goods.addAttrValue" {"categoryId", "attrId", "attrValueList": [{"value"}]}
//       answers the values created, each {"key", "value", "attributeId", "isCustomDefined": 1}.
//   "VAVIrezorir.goods.deleteAttrValue" {"categoryId", "attrId", "key"}: only the store's own
//       value.
//
// Every request acts at the store of its "storeId" parameter, which must be one of the
// fixture's "goodsStores" (the stores whose accounts manage goods): 40001 without a store,
// 40301 for another. What a store adds is seen and changed by that store only, so another
// store's attribute or value is not found (40004). Refusals: 40002 malformed parameters (a
// name empty or over 5 characters, a value empty or over 20, an attribute type other than 2),
// 40003 a rule of the category (a name or value already there, a category attribute or value
// deleted, more than 10 own attributes in a category or 50 values in an attribute), 40004 an
// unknown category, attribute or value.
//
// Fixture categories: "1001" (T恤) with 颜色 (11, eight values), 尺码 ("12" as text, three
// values, required), 款式 (13 under the key "attrId", no values); "1002" (配件) with no
// attributes; "1003" (鞋) with 尺码 (21, three values) and 颜色 (22, two values).
//
// The added attributes and values are the service's state (state key "goodsAttributes").
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxGoodsAttributes : public SandboxService
{
public:
    static constexpr const char *QueryApi = "VAVIrezorir.goods.queryCategoryAttrInfo";
    static constexpr const char *AddAttributeApi = "VAVIrezorir.goods.addAttribute";
    static constexpr const char *DeleteAttributeApi = "VAVIrezorir.goods.deleteAttribute";
    static constexpr const char *AddValueApi = "VAVIrezorir.goods.addAttrValue";
    static constexpr const char *DeleteValueApi = "VAVIrezorir.goods.deleteAttrValue";
    static constexpr const char *NoStoreCode = "40001";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *RuleCode = "40003";
    static constexpr const char *NotFoundCode = "40004";
    static constexpr const char *NoRightCode = "40301";
    static constexpr int MaxOwnAttributes = 10;
    static constexpr int MaxValues = 50;
    static constexpr int MaxNameLength = 5;
    static constexpr int MaxValueLength = 20;

    explicit SandboxGoodsAttributes(QString fixturesDir);
    ~SandboxGoodsAttributes() override;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);
    void reset() override;

    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("goodsAttributes"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
