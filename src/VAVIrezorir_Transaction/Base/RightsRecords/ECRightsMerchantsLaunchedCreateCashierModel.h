#pragma once
// The server's recalculation of a merchant-started refund ("createCashierRightsPage"): whether
// every good of the order is already under after-sale, and the goods the request covers (the
// chosen lines, the goods linked to them, and goods that go with them but are not listed, such
// as gifts). Amounts are doubles. A value filled by the model mapper; main thread.

#include "ECRightsMLRightsItemModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QVariantList>

struct ECRightsMerchantsLaunchedCreateCashierModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 amountEditable MEMBER amountEditable)
    Q_PROPERTY(bool hasBeenAllRights MEMBER hasBeenAllRights)
    Q_PROPERTY(QVariantList rightsType MEMBER rightsType)
    Q_PROPERTY(double totalMaxPrice MEMBER totalMaxPrice)
    Q_PROPERTY(double totalRefundAmount MEMBER totalRefundAmount)
    Q_PROPERTY(qint64 totalRefundBalanceAmount MEMBER totalRefundBalanceAmount)
    Q_PROPERTY(double totalRefundPointsAmount MEMBER totalRefundPointsAmount)
    Q_PROPERTY(qint64 totalRefundPoints MEMBER totalRefundPoints)
    Q_PROPERTY(bool isShowAccount MEMBER isShowAccount)
    Q_PROPERTY(QList<ECRightsMLRightsItemModel> goodsList MEMBER goodsList)
    Q_PROPERTY(qint64 deliveryStatus MEMBER deliveryStatus)

public:
    qint64 amountEditable = 0;
    bool hasBeenAllRights = false;
    QVariantList rightsType;
    double totalMaxPrice = 0;
    double totalRefundAmount = 0;
    qint64 totalRefundBalanceAmount = 0;
    double totalRefundPointsAmount = 0;
    qint64 totalRefundPoints = 0;
    bool isShowAccount = false;
    QList<ECRightsMLRightsItemModel> goodsList;
    qint64 deliveryStatus = 0;

    bool operator==(const ECRightsMerchantsLaunchedCreateCashierModel &) const = default;
};
