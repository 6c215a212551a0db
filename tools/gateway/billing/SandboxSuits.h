#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The sandbox's promotion suits, read from fixtures "suits.json": the suit details
// ("ZODud.promotion.querySpecialInfo"), the price of a choice ("ZODud.promotion.interactCal",
// computed from the choice: each goods counts its SKU's activityPrice, else its lowPrice, and its
// salePrice, else its lowSalePrice, times its count), the SKU details of a suit's goods
// ("ZODud.billing.newQuerySkuDetailInfoForApp" when the request names a suit's activityId) and
// the settlement of a suit bought at once ("ZODud.billing.updateGuideConfirmOrder").
//
// Fixture suits:
//   9001  combination suit (1302): 上衣 (must buy 1: a single-spec goods, a two-SKU goods whose
//         second SKU has no stock), 饮品 (a zero-stock goods that may be oversold, a limited goods
//         priced only for a bound customer, a zero-stock goods that may not be oversold), an
//         empty group 加料
//   9002  fixed suit (1301): two single-spec goods and a two-SKU goods (the second SKU without
//         stock); suit price 40 before 52
//   9003  combination suit whose groups are all empty
//   9004  a suit that needs a bound customer: its detail answers errorCode 10110 without one
//
// Refusals (errcode): 30101 unknown suit, 30102 a goods or SKU that is not the suit's, a count
// below 1 or an empty choice, 30103 a limited goods without "ecBizWid". Settlement refuses to
// commit (enableCommit false) when a chosen SKU has no stock and may not be oversold.
//
// Stateless apart from the fixture file; thread-safe.
class SandboxSuits : public SandboxService
{
public:
    static constexpr const char *DetailApi = "ZODud.promotion.querySpecialInfo";
    static constexpr const char *PriceApi = "ZODud.promotion.interactCal";
    static constexpr const char *SkuApi = "ZODud.billing.newQuerySkuDetailInfoForApp";
    static constexpr const char *SettlementApi = "ZODud.billing.updateGuideConfirmOrder";
    static constexpr const char *UnknownSuitCode = "30101";
    static constexpr const char *NotInSuitCode = "30102";
    static constexpr const char *NeedsCustomerCode = "30103";

    explicit SandboxSuits(QString fixturesDir) : m_fixturesDir(std::move(fixturesDir)) {}

    // The four routes; the SKU query and the settlement are the suits' only for a suit's goods.
    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override
    {
        return isSuitRequest(m_fixturesDir, request.routeKey, request.json);
    }
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(m_fixturesDir, request.routeKey, request.json));
    }
    // Whether this route and body are the suits' (the SKU query only for a suit's goods).
    static bool isSuitRequest(const QString &fixturesDir, const QString &routeKey, const QJsonObject &body);
    // The whole answer envelope for a request body ({"param": {...}}).
    static QJsonObject answer(const QString &fixturesDir, const QString &routeKey, const QJsonObject &body);

private:
    const QString m_fixturesDir;
};
