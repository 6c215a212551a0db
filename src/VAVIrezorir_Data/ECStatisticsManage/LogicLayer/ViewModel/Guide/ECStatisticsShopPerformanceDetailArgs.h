#pragma once
// What the guide performance pages hand the guide's detail page: the guide, the period (the
// opener's own object; the detail page copies what it needs) and the store. open() pushes the
// detail page installed at registration (the missing-page answer without one). GUI thread.

#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECStoreContext.h"

#include <QString>

class QWidget;

struct ECStatisticsShopPerformanceDetailArgs
{
    static constexpr const char *kPageName = "ECStatisticsShopPerformanceDetailController";

    QString guiderWid;
    ECStatisticsStaticGuideFiltrateModelPtr guiderFiltrateModel;
    ECStoreContext store;

    static QWidget *open(QWidget *from, const ECStatisticsShopPerformanceDetailArgs &args);
};
