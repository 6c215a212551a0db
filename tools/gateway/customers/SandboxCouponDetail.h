#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>

// What the coupon-sending pages show of a coupon template besides its list row: its detail rows,
// the goods and stores it applies to, and the QR codes a customer scans to receive chosen coupons
// face to face. Fixtures "coupon_details.json": coupons 60001-60004 (those of customer_sends.json; its later coupons with plain texts)
// with their texts and the ids of the goods and stores they apply to, over a goods catalogue
// (700001-700025) and a store list. 60001 applies to all 25 goods (three pages of 10) and 12 stores
// (two pages); 60003 lists no goods.
//
// Routes (paths, with or without "/zodud"):
//   "/ec/guideCoupon/getCouponTemplateDetail" {"cardTemplateId"}: {"keyValues": [rows of {"key",
//       "value", "style", "type", "upSpacing"}]}: the section "基本信息" (name, kind, face value,
//       condition; upSpacing 10 on its first row), the section "使用规则" (validity, note; upSpacing
//       10), then "适用商品" (style -8) and "适用门店" (style -9) with their counts.
//   "/ec/guideCoupon/queryCouponGoodsList" {"cardTemplateId", "pageIndex", "pageSize",
//       "searchName"}: {"pageList": [{"id", "title", "defultImageUrl", "stock", "minSalePrice",
//       "goodsSaleNum"}], "totalCount", "pageNum", "pageSize"}; "searchName" keeps goods whose title
//       holds it (an empty one keeps all).
//   "/ec/guideCoupon/queryCouponStoreList" {"cardTemplateId", "pageIndex", "pageSize"}:
//       {"pageList": [{"storeId", "storeName", "address", "logoImage"}], ...} as above.
//   "/ec/guideCoupon/getGuideSendCouponsQrCode" {"couponBatchIssueNumVoList": [{"cardTemplateId",
//       "number"}], "operationSource", "cyclicQuestId", "tabType"}: one code per chosen coupon, in
//       the request's order: {"qrCodes": [{"qrCodeUrl": "<gateway>/download/print_qr.png",
//       "promptInfo", "originalUrl", "shortUrl", "channelName", "channelType"}]}. The guide of the
//       codes is always the session's account (a "guiderWid" of the body is ignored).
//
// Refusals: no session NoSessionCode ("请先登录"), no "storeId" NoStoreCode, an id or paging value
// that is no positive number BadRequestCode, a template the fixtures do not hold NoCouponCode
// ("优惠券不存在"), a QR request without coupons or with a count below 1 BadRequestCode.
// Every request is kept (requests()) for tests. Thread-safe.
class SandboxCouponDetail : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *NoStoreCode = "40001";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoCouponCode = "31001";

    static constexpr const char *DetailRoute = "/ec/guideCoupon/getCouponTemplateDetail";
    static constexpr const char *GoodsRoute = "/ec/guideCoupon/queryCouponGoodsList";
    static constexpr const char *StoresRoute = "/ec/guideCoupon/queryCouponStoreList";
    static constexpr const char *QrCodeRoute = "/ec/guideCoupon/getGuideSendCouponsQrCode";

    explicit SandboxCouponDetail(const QString &fixturesDir);
    ~SandboxCouponDetail() override;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // The requests answered, oldest first: {"route", "sessionWid", "param"}.
    QList<QJsonObject> requests() const;

private:
    QJsonObject answerFor(const QString &route, const RequestContext &request) const;
    QJsonObject detail(const QJsonObject &coupon) const;
    QJsonObject page(const QJsonArray &rows, const QJsonObject &param) const;
    QJsonObject qrCodes(const QJsonObject &param, const RequestContext &request) const;

    QJsonObject m_coupons;
    QHash<qint64, QJsonObject> m_goods;
    QHash<qint64, QJsonObject> m_stores;
    mutable QMutex m_mutex;
    QList<QJsonObject> m_requests; // guarded by m_mutex
};
