#include "ECApptOrderListSubDataInfo.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonObject>

QString ECApptOrderListSubDataInfo::reserveTimeStr() const
{
    return QNString::dateWithTimeIntervalString(reserveTime, QStringLiteral("yyyy-MM-dd"));
}

bool ECApptOrderListSubDataInfo::hasGuide() const
{
    return !QNString::isEmpty(guideName);
}

ECApptOrderListSubDataInfoPtr ECApptOrderListSubDataInfo::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    return std::make_shared<ECApptOrderListSubDataInfo>(
        QNModelMapper::map<ECApptOrderListSubDataInfo>(data.toObject()));
}

#include "moc_ECApptOrderListSubDataInfo.cpp"
