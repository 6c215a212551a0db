/*
 * Turns the server's JSON array into message models through the shared model mapper.
 */
#include "QNAdvertRemindAlertModel.h"

#include "QNModelMapper.h"

QList<QNAdvertRemindAlertModel> QNAdvertRemindAlertModel::listFromJson(const QJsonArray &array)
{
    return QNModelMapper::mapList<QNAdvertRemindAlertModel>(array);
}

#include "moc_QNAdvertRemindAlertModel.cpp"
