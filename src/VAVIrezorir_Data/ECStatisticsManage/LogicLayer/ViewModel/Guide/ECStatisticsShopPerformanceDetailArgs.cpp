#include "ECStatisticsShopPerformanceDetailArgs.h"

#include "QNPageOpen.h"

QWidget *ECStatisticsShopPerformanceDetailArgs::open(QWidget *from, const ECStatisticsShopPerformanceDetailArgs &args)
{
    return QNPageEntry<ECStatisticsShopPerformanceDetailArgs>::open(from, args);
}
