/*
 * Leaves the reading of JSON to QNModelMapper and the reading of flag texts to
 * QNShippingAddressModel, so both flags follow one rule.
 */
#include "QNChooseIdentityInfoModel.h"

#include "QNModelMapper.h"
#include "QNShippingAddressModel.h"

QNChooseIdentityInfoModel QNChooseIdentityInfoModel::fromJson(const QJsonObject &json)
{
    return QNModelMapper::map<QNChooseIdentityInfoModel>(json);
}

QList<QNChooseIdentityInfoModel> QNChooseIdentityInfoModel::listFromJson(const QJsonArray &array)
{
    return QNModelMapper::mapList<QNChooseIdentityInfoModel>(array);
}

// "1" and "01" count as true; "0" has nothing left once its zeros are skipped and counts as false.
bool QNChooseIdentityInfoModel::isDefaultIdentity() const { return QNShippingAddressModel::textTruthValue(isDefault); }

bool QNChooseIdentityInfoModel::isAuthenticated() const
{
    return QNShippingAddressModel::textTruthValue(authenticated);
}

#include "moc_QNChooseIdentityInfoModel.cpp"
