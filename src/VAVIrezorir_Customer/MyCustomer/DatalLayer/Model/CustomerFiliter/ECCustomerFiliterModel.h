#pragma once
// The customer filter's envelope records: the conditions file and the server's option answers
// share one shape ({"errcode", "errmsg", "monitorTrackId", "globalTicket", "data"}), whose data
// carries the conditions (`listCondition`, from the file), the options of one condition
// (`infoList`, the sub-information answer) or one page of customer tags (`pageList`). Values;
// main thread.

#include "ECCustomerFiliterListConditionModel.h"

#include <QJsonObject>
#include <QString>

struct ECCustomerFiliterDataModel
{
    ECCustomerFiliterConditions listCondition;
    ECCustomerFiliterConditions infoList;
    ECCustomerFiliterConditions pageList;
    qint64 totalCount = 0;

    static ECCustomerFiliterDataModel fromJson(const QJsonObject &json);
};

struct ECCustomerFiliterModel
{
    QString errcode;
    ECCustomerFiliterDataModel data;
    QString monitorTrackId;
    QString errmsg;
    QString globalTicket;

    static ECCustomerFiliterModel fromJson(const QJsonObject &json);
};
