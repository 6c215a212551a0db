/*
 * Unpacks the answer envelope and its data, leaving the condition lists to
 * ECCustomerFiliterListConditionModel. The caller gets a complete value whatever is absent;
 * errcode is stored, not judged.
 */
#include "ECCustomerFiliterModel.h"

#include "QNModelMapper.h"

ECCustomerFiliterDataModel ECCustomerFiliterDataModel::fromJson(const QJsonObject &json)
{
    ECCustomerFiliterDataModel data;
    data.listCondition = ECCustomerFiliterListConditionModel::listFromJson(json.value(QStringLiteral("listCondition")));
    data.infoList = ECCustomerFiliterListConditionModel::listFromJson(json.value(QStringLiteral("infoList")));
    data.pageList = ECCustomerFiliterListConditionModel::listFromJson(json.value(QStringLiteral("pageList")));
    // A count the server leaves out (or writes as no number) is none at all.
    const QString count = QNModelMapper::textOf(json.value(QStringLiteral("totalCount")));
    bool ok = false;
    const qint64 total = count.toLongLong(&ok);
    // "12" gives 12, while "-3", "abc" and an empty text give 0.
    data.totalCount = ok && total > 0 ? total : 0;
    return data;
}

ECCustomerFiliterModel ECCustomerFiliterModel::fromJson(const QJsonObject &json)
{
    ECCustomerFiliterModel model;
    model.errcode = QNModelMapper::textOf(json.value(QStringLiteral("errcode")));
    model.errmsg = QNModelMapper::textOf(json.value(QStringLiteral("errmsg")));
    model.monitorTrackId = QNModelMapper::textOf(json.value(QStringLiteral("monitorTrackId")));
    model.globalTicket = QNModelMapper::textOf(json.value(QStringLiteral("globalTicket")));
    // Without a "data" object, toObject() yields an empty one, so the three lists are empty and
    // the total is 0.
    model.data = ECCustomerFiliterDataModel::fromJson(json.value(QStringLiteral("data")).toObject());
    return model;
}
