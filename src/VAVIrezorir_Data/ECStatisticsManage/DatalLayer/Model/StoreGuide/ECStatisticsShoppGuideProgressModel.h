#pragma once
// One service-target row (new followers, card openings, recharge): its completion in percent
// (-100: no target), its colour and the line under the bar, whose figures are in bold. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

#include <memory>

struct ECStatisticsShoppGuideProgressModel : QNBaseModel
{
    Q_GADGET

public:
    QString title;
    double scal = 0;
    QString color; // six hex digits
    // The line under the bar and the figures in it drawn bold (each at its first occurrence,
    // in this order: ranking, achieved, missing).
    QString subTitle;
    QList<QString> boldParts;
};
using ECStatisticsShoppGuideProgressModelPtr = std::shared_ptr<ECStatisticsShoppGuideProgressModel>;
