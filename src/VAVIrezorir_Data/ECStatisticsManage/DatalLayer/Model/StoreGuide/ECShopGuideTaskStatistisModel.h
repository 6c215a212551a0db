/*
 * Holds one assessment as plain numbers, each registered with Qt's meta-object system under its
 * field name, so generic code can read and write it by name.
 */
#pragma once
// The store's guide task assessment of one period and task status. Main thread.

#include "QNBaseModel.h"

#include <memory>

struct ECShopGuideTaskStatistisModel : QNBaseModel
{
    // Gives the struct a staticMetaObject without making it a QObject, so it stays a copyable
    // value without signals or a parent.
    Q_GADGET
    Q_PROPERTY(qint64 guideNum MEMBER guideNum)
    Q_PROPERTY(qint64 taskNum MEMBER taskNum)
    Q_PROPERTY(qint64 taskFinishNum MEMBER taskFinishNum)
    Q_PROPERTY(qint64 contactPeopleNum MEMBER contactPeopleNum)
    Q_PROPERTY(qint64 paymentPeopleNum MEMBER paymentPeopleNum)
    Q_PROPERTY(qint64 paymentNum MEMBER paymentNum)
    Q_PROPERTY(double needPaymentAmount MEMBER needPaymentAmount)
    Q_PROPERTY(double paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(double paymentNumRate MEMBER paymentNumRate)
    Q_PROPERTY(qint64 cycleId MEMBER cycleId)
    Q_PROPERTY(qint64 fiscalYear MEMBER fiscalYear)
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 storeId MEMBER storeId)

public:
    qint64 guideNum = 0;
    qint64 taskNum = 0;
    qint64 taskFinishNum = 0;
    qint64 contactPeopleNum = 0;
    qint64 paymentPeopleNum = 0;
    qint64 paymentNum = 0;
    // Amounts are numbers here, while ECStatisticsShoppGuideModel keeps its needPaymentAmount as
    // text. The 0 default does not tell an absent amount from a real zero.
    double needPaymentAmount = 0;
    double paymentAmount = 0;
    double paymentNumRate = 0;
    qint64 cycleId = 0;
    qint64 fiscalYear = 0;
    qint64 pid = 0;
    qint64 status = 0;
    qint64 storeId = 0;
};
using ECShopGuideTaskStatistisModelPtr = std::shared_ptr<ECShopGuideTaskStatistisModel>;
