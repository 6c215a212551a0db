#pragma once
// The hub's guide performance tab for the guide's own performance. GUI thread; owned by the hub.

#include "ECDataGlobalVariable.h"
#include "ECStatisticsShopGuideBaseController.h"

class ECStatisticsShoperGuideController : public ECStatisticsShopGuideBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsShoperGuideController(QWidget *parent = nullptr) : ECStatisticsShopGuideBaseController(parent) {}

protected:
    QString performanceTitle() const override { return QStringLiteral("我的业绩"); }
    // The session's guide; never null, so the guide's own trend is asked even without an id.
    QString trendGuiderWid() const override
    {
        const QString wid = ECDataGlobalVariable::sharedECDataGlobalVariable().guideWid();
        return wid.isNull() ? QStringLiteral("") : wid;
    }
};
