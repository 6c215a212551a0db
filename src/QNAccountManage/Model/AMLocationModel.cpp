#include "AMLocationModel.h"

#include "QNModelMapper.h"

AMLocationModel AMLocationModel::fromMap(const QVariantMap &values)
{
    return QNModelMapper::map<AMLocationModel>(values);
}

#include "moc_AMLocationModel.cpp"
