#pragma once
// One row of the deduction block: member discount, coupons and codes, points, balance,
// freight, whole-order discount, exchange cards or stored-value cards (cellType), with what the
// row shows and what its tap opens. Rebuilt from every answer; value; main thread.

#include "ECOBSettlementTotalModel.h"
#include "ECSettlementBaseSubModel.h"
#include "ECSettlementCouponListArgs.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

struct ECSettlementDeductionInfoModel : ECSettlementBaseSubModel
{
    Q_GADGET
public:
    enum CellType {
        MemberCell = 0,
        CouponCell = 1,
        PointCell = 2,
        BalanceCell = 3,
        FreightCell = 4,
        WholeOrderCell = 5,
        GiftCardCell = 6,
        StoreCardCell = 7,
    };

    int cellType = MemberCell;
    bool isOpen = false;
    QString remainValue;
    QString maxCanUse;
    int accuracyValue = 0;
    QList<ECOBCouponListModel> validCouponList;
    QString usedCouponValue;
    QString usedcodeValue;
    QStringList couponCodeSelctionItem;
    bool isSelectedCustomer = false;
    ECSettlementCouponListArgs pushSelectCouponsArgs;
    ECOBEntireOrderDiscountInfo entireOrderDiscountInfo;
    QString confirmOrderKey;
    QString tradeTrackId;
    bool isShopManagerAuthorized = false;
    QList<ECOBStoreValueCardModel> gitfList;
    QVariantMap pushStoreCardListParams;
    // The freight row: the currency sign its empty field shows (the billing's).
    QString currencySign;

    bool operator==(const ECSettlementDeductionInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECSettlementDeductionInfoModel)
