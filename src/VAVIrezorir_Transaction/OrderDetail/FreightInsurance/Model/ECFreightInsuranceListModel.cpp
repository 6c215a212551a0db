/*
 * Stores the stamp as given but formats only its whole part, without seconds.
 */
#include "ECFreightInsuranceListModel.h"

#include "QNString.h"

void ECFreightInsuranceListModel::setStateTime(double stamp)
{
    stateTime = stamp;
    time = QNString::dateWithTimeInterval(qint64(stamp), QStringLiteral("yyyy.MM.dd HH:mm"));
}

#include "moc_ECFreightInsuranceListModel.cpp"
