/*
 * Builds a visit's time title from its two stamps and the duration text as sent.
 */
#include "ECCustomerDetailBehaviorRecordModel.h"

#include "QNString.h"

QString ECCustomerDetailBehaviorRecordModel::showTimeHeader() const
{
    const QString start = QNString::dateWithTimeInterval(qint64(startTime), QStringLiteral("yyyy年MM月dd日 HH:mm:ss"));
    if (endTime == 0)
        return start;
    const QString end = QNString::hmsWithTimeInterval(endTime);
    // One arg() call fills all places together, so a "%1" inside a value is not replaced again.
    return QStringLiteral("%1-%2   共%3").arg(start, end, keepingTimeStr);
}

#include "moc_ECCustomerDetailBehaviorRecordModel.cpp"
