#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The goods of one cart activity, as the collect-bills page lists them: the gift activities'
// goods ("ZODud.billing.queryOfflineActivityGoodsList") and any other activity's goods
// ("ZODud.billing.appQueryPromotionGoodsWithPage"), paged by "pageIndex" and "pageSize" and
// narrowed by the title text "goodsTitle" of "queryParameter". A gift activity of fixture
// "billing_goods.json" ("giftActivities") lists its "goodsIds"; any other activity counts every
// goods that may be billed. The acting store must hold the billing right, as for the cart.
// Stateless apart from the fixture files; thread-safe.
class SandboxActivityGoods : public SandboxService
{
public:
    static constexpr const char *OfflineActivityApi = "ZODud.billing.queryOfflineActivityGoodsList";
    static constexpr const char *PromotionGoodsApi = "ZODud.billing.appQueryPromotionGoodsWithPage";

    explicit SandboxActivityGoods(QString fixturesDir) : m_fixturesDir(std::move(fixturesDir)) {}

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
