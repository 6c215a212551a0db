/*
 * Keeps isCoupon in step with activity types 6 and 9.
 */
#include "ECOBCouponListModel.h"

void ECOBCouponListModel::setActivityType(qint64 type)
{
    m_activityType = type;
    if (type == 6)
        isCoupon = true;
    else if (type == 9)
        isCoupon = false;
}

#include "moc_ECOBCouponListModel.cpp"
