#include "ECApptOrderListDataInfo.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>

QString ECApptOrderListDataInfo::dateStr() const
{
    return QNString::dateWithTimeIntervalString(date, QStringLiteral("yyyy-MM-dd"));
}

QString ECApptOrderListDataInfo::headerText() const
{
    return QStringLiteral("%1：%2").arg(QNString::stringChange(dateTitle), dateStr());
}

ECApptOrderListDataInfoPtr ECApptOrderListDataInfo::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    const QJsonObject object = data.toObject();
    auto group = std::make_shared<ECApptOrderListDataInfo>(QNModelMapper::map<ECApptOrderListDataInfo>(object));
    // A null text from the server reads as none.
    group->dateTitle = QNString::stringChange(group->dateTitle);
    for (const QJsonValue &row : object.value(QStringLiteral("reserveOrderList")).toArray()) {
        if (ECApptOrderListSubDataInfoPtr info = ECApptOrderListSubDataInfo::modelWithJson(row))
            group->reserveOrderList.append(info);
    }
    return group;
}

#include "moc_ECApptOrderListDataInfo.cpp"
