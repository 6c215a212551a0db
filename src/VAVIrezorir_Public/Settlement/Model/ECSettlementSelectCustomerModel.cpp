/*
 * Joins nickname and mobile number; a number of only spaces counts as missing.
 */
#include "ECSettlementSelectCustomerModel.h"

QString ECSettlementSelectCustomerModel::customerDesc() const
{
    if (mobileNo.trimmed().isEmpty())
        return nickname();
    return QStringLiteral("%1 / %2").arg(nickname(), mobileNo);
}

#include "moc_ECSettlementSelectCustomerModel.cpp"
