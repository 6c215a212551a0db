#include "AMPrivacyPolicyModel.h"

#include "QNModelMapper.h"

AMPrivacyPolicyModel AMPrivacyPolicyModel::fromMap(const QVariantMap &values)
{
    return QNModelMapper::map<AMPrivacyPolicyModel>(values);
}

QList<AMPrivacyPolicyModel> AMPrivacyPolicyModel::listFromVariant(const QVariantList &list)
{
    return QNModelMapper::mapList<AMPrivacyPolicyModel>(list);
}

#include "moc_AMPrivacyPolicyModel.cpp"
