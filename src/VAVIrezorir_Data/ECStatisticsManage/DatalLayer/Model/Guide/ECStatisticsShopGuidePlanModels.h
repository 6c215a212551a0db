#pragma once
// The store's commission plan (a title and one table per kind of commission) and a commission's
// calculation (the amount, the figures it rests on, the rule and its table), as the server
// describes them. Main thread.

#include "ECExcelModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECStatisticsShopPerformanceCommissionPlanExcelModel : QNBaseModel
{
    Q_GADGET

public:
    qint64 commissionType = 0;
    QString commissionTypeStr;
    QList<QList<ECExcelModelPtr>> detailRows;
};

struct ECStatisticsShopPerformanceCommissionPlanModel;
using ECStatisticsShopPerformanceCommissionPlanModelPtr = std::shared_ptr<ECStatisticsShopPerformanceCommissionPlanModel>;
struct ECStatisticsShopPerformanceCommissionPlanModel : QNBaseModel
{
    Q_GADGET

public:
    QString title;
    QList<ECStatisticsShopPerformanceCommissionPlanExcelModel> details;

    // Never null; anything but an object gives an empty plan.
    static ECStatisticsShopPerformanceCommissionPlanModelPtr modelWithJson(const QJsonValue &json);
};

struct ECStatisticsShopCalculatePerformModel
{
    QString title;
    QString performance;
};

struct ECStatisticsShopCalculateDetailSubModel
{
    qint64 awardType = 0; // 1 has a way of calculation and an amount basis
    QString awardTypeStr;
    qint64 calculateType = 0;
    QString calculateTypeStr;
    qint64 amountType = 0;
    QString amountTypeStr;
    QList<QList<ECExcelModelPtr>> detailRows;
};

struct ECStatisticsShopCalculateDetailModel;
using ECStatisticsShopCalculateDetailModelPtr = std::shared_ptr<ECStatisticsShopCalculateDetailModel>;
struct ECStatisticsShopCalculateDetailModel : QNBaseModel
{
    Q_GADGET

public:
    QString commissionAmount;
    QList<ECStatisticsShopCalculatePerformModel> targetPerformance;
    ECStatisticsShopCalculateDetailSubModel calculateDetail;

    static ECStatisticsShopCalculateDetailModelPtr modelWithJson(const QJsonValue &json);
};
