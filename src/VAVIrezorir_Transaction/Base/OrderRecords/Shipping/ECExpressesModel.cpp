/*
 * Falls back to text built on each read, so later changes to the company or bill type fields show
 * at once; code "AB" with bill type 2 gives "AB_2".
 */
#include "ECExpressesModel.h"

QString ECExpressesModel::expressesID() const
{
    if (!m_expressesID.isEmpty())
        return m_expressesID;
    return companyCode + QLatin1Char('_') + QString::number(billTypeId);
}

QString ECExpressesModel::dispalyName() const
{
    if (!m_dispalyName.isEmpty())
        return m_dispalyName;
    return companyName + QLatin1Char('-') + billTypeValue;
}

#include "moc_ECExpressesModel.cpp"
