/*
 * Turns a step's stamp into clock text, leaving an unset stamp blank instead of formatting it.
 */
#include "ECCustomerDetailBehaviorRecordItemDetailModel.h"

#include "QNString.h"

QString ECCustomerDetailBehaviorRecordItemDetailModel::showTime() const
{
    if (timestamp == 0)
        return QString(QLatin1String(""));
    return QNString::hmsWithTimeInterval(timestamp);
}

#include "moc_ECCustomerDetailBehaviorRecordItemDetailModel.cpp"
