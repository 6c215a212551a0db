/*
 * Opens the trace page on its own, from typed arguments or from parameters by name; loading and
 * table come from the base class. Arguments must arrive before view set-up, which reads beginStar
 * once.
 */
#include "ECLogisticsflowCityController.h"

#include "QNPageOpen.h"

ECLogisticsflowCityController *ECLogisticsflowCityController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECLogisticsflowCityController>(from, args, animated);
}

QStringList ECLogisticsflowCityController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECLogisticsflowCityController::ECLogisticsflowCityController(QWidget *parent)
    : ECLogisticsTraceTableController(parent)
{
}

ECLogisticsflowCityController::~ECLogisticsflowCityController() = default;

#include "moc_ECLogisticsflowCityController.cpp"
