#pragma once
// The hub's guide performance tab for the store's guide performance. GUI thread; owned by the hub.

#include "ECStatisticsShopGuideBaseController.h"

class ECStatisticsShopStoreGuideController : public ECStatisticsShopGuideBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsShopStoreGuideController(QWidget *parent = nullptr) : ECStatisticsShopGuideBaseController(parent) {}

protected:
    QString performanceTitle() const override { return QStringLiteral("导购业绩"); }
};
