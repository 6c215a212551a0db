#pragma once
// The hub's guide performance tab for the guide's own performance. GUI thread; owned by the hub.

#include "ECStatisticsShopGuideBaseController.h"

class ECStatisticsShoperGuideController : public ECStatisticsShopGuideBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsShoperGuideController(QWidget *parent = nullptr) : ECStatisticsShopGuideBaseController(parent) {}

protected:
    QString performanceTitle() const override { return QStringLiteral("我的业绩"); }
};
