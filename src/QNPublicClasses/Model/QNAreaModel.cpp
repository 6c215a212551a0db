/*
 * Builds region records, either from a map through the model mapper or as a blank entry.
 */
#include "QNAreaModel.h"

#include "QNModelMapper.h"

QNAreaModel QNAreaModel::fromMap(const QVariantMap &values)
{
    return QNModelMapper::map<QNAreaModel>(values);
}

QNAreaModel QNAreaModel::placeholder()
{
    QNAreaModel model;
    model.name = QString(QLatin1String(""));
    return model;
}

#include "moc_QNAreaModel.cpp"
