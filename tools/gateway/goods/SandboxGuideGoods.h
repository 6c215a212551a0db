#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

// The guide goods of the sandbox's guide stores (fixtures "guide_goods.json"):
//   "/ec/guideGoods/queryGuideGoodsList" {"pageSize" (1 to 50), "pageIndex", "start",
//       "searchKey" (title contains it, or the SPU code equals it), "scanKey" (the bar code or SPU
//       code equals it; an empty key finds nothing), "orderBy" [{"field": "salesNum" (most sold
//       first) | "commission" (commission text first) | "price" (lowest first)}], "goodsId",
//       "filterConditionList" [{"filterType", "parentId", "filterId"}] (every condition must match
//       one of the goods' filters), "cyclicQuestId" (the task's goods only, each with its
//       "simpleProgressRateDesc")}: {"categoryList": [{"code", "name"}], "paginationData":
//       {"pageList", "totalCount"}}. An unknown task: NoTaskCode.
//   "ec/guideGoods/queryGuideGoodsShareInfo" {"goodsId" (number or text), "needPoster",
//       "cyclicQuestId"}: the share record {"goodsUrl", "goodsShortUrl", "goodsOriginalUrl",
//       "miniGoodsUrl", "userName", "appId", "bizId", "scene" "goods", "waterMarkCode"
//       "guide_goods_detail", "extendMap" {"goodsId", "cyclicQuestId"}, "relatedCustomMaterial" and
//       the related query, "goods" {"goodsId", "title", "goodsDesc", "defaultImageUrl",
//       "goodsImageUrl" (12 pictures for 88001, 3 for the others), "salePrice"}}. Goods not sold
//       online (sales channel 2) or unknown: NoShareCode "该商品暂不支持分享".
// Stateless; thread-safe.
class SandboxGuideGoods : public SandboxService
{
public:
    static constexpr const char *ListRoute = "/ec/guideGoods/queryGuideGoodsList";
    static constexpr const char *ShareRoute = "/ec/guideGoods/queryGuideGoodsShareInfo";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoTaskCode = "40404";
    static constexpr const char *NoShareCode = "31004";

    explicit SandboxGuideGoods(const QString &fixturesDir);
    ~SandboxGuideGoods() override;
    SandboxGuideGoods(const SandboxGuideGoods &) = delete;
    SandboxGuideGoods &operator=(const SandboxGuideGoods &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;

    // The envelopes the two routes answer for a request's "param" (pictures still "{{GATEWAY}}").
    QJsonObject list(const QJsonObject &param) const;
    QJsonObject shareInfo(const QJsonObject &param) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
