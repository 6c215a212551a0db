#pragma once
// One guide of the store's task ranking. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECShoppGuideTaskListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString sort MEMBER sort)
    Q_PROPERTY(QString guideName MEMBER guideName)
    Q_PROPERTY(qint64 taskFinishNum MEMBER taskFinishNum)
    Q_PROPERTY(double finishRate MEMBER finishRate)
    Q_PROPERTY(qint64 guideId MEMBER guideId)
    Q_PROPERTY(qint64 fiscalYear MEMBER fiscalYear)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 cycleId MEMBER cycleId)
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)

public:
    QString sort; // the rank as text; the first three arrive as "01" to "03"
    QString guideName;
    qint64 taskFinishNum = 0;
    double finishRate = 0; // percent
    qint64 guideId = 0;
    qint64 fiscalYear = 0;
    qint64 status = 0;
    qint64 cycleId = 0;
    qint64 pid = 0;
    qint64 storeId = 0;
};
using ECShoppGuideTaskListModelPtr = std::shared_ptr<ECShoppGuideTaskListModel>;
