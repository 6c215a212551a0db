#pragma once
// One goods line of a trade in the performance detail list. Amounts are held as double, never
// single precision. isShowSpace is the app's own: whether a gap follows the line in its trade.
// A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECPerformanceOrderModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString skuId MEMBER skuId)
    Q_PROPERTY(QString skuNum MEMBER skuNum)
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(double balanceDiscountAmount MEMBER balanceDiscountAmount)
    Q_PROPERTY(double pointsAmount MEMBER pointsAmount)
    Q_PROPERTY(double sharedPayAmount MEMBER sharedPayAmount)
    Q_PROPERTY(double sharedPointsAmount MEMBER sharedPointsAmount)
    Q_PROPERTY(double sharedBalanceDiscountAmount MEMBER sharedBalanceDiscountAmount)
    Q_PROPERTY(double commissionAmount MEMBER commissionAmount)
    Q_PROPERTY(double itemCommissionAmount MEMBER itemCommissionAmount)
    Q_PROPERTY(double commissionRatio MEMBER commissionRatio)
    Q_PROPERTY(QString goodsImageUrl MEMBER goodsImageUrl)
    Q_PROPERTY(qint64 commissionType MEMBER commissionType)
    Q_PROPERTY(double commissionRewardAmount MEMBER commissionRewardAmount)

public:
    QString skuId;
    QString skuNum; // the quantity, shown as sent
    QString skuName;
    QString goodsId;
    QString goodsTitle;
    double balanceDiscountAmount = 0;
    double pointsAmount = 0;
    double sharedPayAmount = 0;
    double sharedPointsAmount = 0;
    double sharedBalanceDiscountAmount = 0;
    double commissionAmount = 0;
    double itemCommissionAmount = 0; // the line's performance
    double commissionRatio = 0;
    QString goodsImageUrl;
    qint64 commissionType = 0;
    double commissionRewardAmount = 0;
    bool isShowSpace = false;

    bool operator==(const ECPerformanceOrderModel &) const = default;
};
