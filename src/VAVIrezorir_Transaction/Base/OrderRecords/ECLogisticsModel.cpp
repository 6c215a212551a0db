/*
 * Picks the time text of a step, formatting on each call and caching nothing.
 */
#include "ECLogisticsModel.h"

#include "QNString.h"

QString ECLogisticsModel::shownTime() const
{
    if (!QNString::isEmpty(actionTime))
        return QNString::dateWithTimeIntervalString(actionTime, QStringLiteral("yyyy.MM.dd HH:mm:ss"));
    return time;
}

#include "moc_ECLogisticsModel.cpp"
