/*
 * Gives the shared trace page two ways in, open() with typed arguments and handOffParameters()
 * with named ones. Made directly, it loads nothing until beginStar is set before set-up or a host
 * asks.
 */
#include "ECLogisticsflowController.h"

#include "QNPageOpen.h"

ECLogisticsflowController *ECLogisticsflowController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECLogisticsflowController>(from, args, animated);
}

QStringList ECLogisticsflowController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECLogisticsflowController::ECLogisticsflowController(QWidget *parent)
    : ECLogisticsTraceTableController(parent)
{
}

ECLogisticsflowController::~ECLogisticsflowController() = default;

#include "moc_ECLogisticsflowController.cpp"
