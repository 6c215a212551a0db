/*
 * Derives the display text in the setter; assigning operationTime directly leaves time unchanged.
 */
#include "ECExtendTrackingListModel.h"

#include "QNString.h"

void ECExtendTrackingListModel::setOperationTime(double stamp)
{
    operationTime = stamp;
    time = QNString::ymdWithTimeInterval(stamp) + QNString::hmsWithTimeInterval(stamp);
}

#include "moc_ECExtendTrackingListModel.cpp"
