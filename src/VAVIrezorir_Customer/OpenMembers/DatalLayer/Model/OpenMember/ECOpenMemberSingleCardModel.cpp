/*
 * Converts the optional customer record to and from the map behind the userInfo property.
 */
#include "ECOpenMemberSingleCardModel.h"

#include "QNModelMapper.h"

QVariantMap ECOpenMemberSingleCardModel::userInfoValue() const
{
    return m_userInfo ? QNModelMapper::toJson(*m_userInfo).toVariantMap() : QVariantMap();
}

void ECOpenMemberSingleCardModel::setUserInfoValue(const QVariantMap &value)
{
    // An empty map means no customer, mirroring what userInfoValue() returns then.
    if (value.isEmpty())
        m_userInfo.reset();
    else
        m_userInfo = QNModelMapper::map<ECSettlementSelectCustomerModel>(value);
}

#include "moc_ECOpenMemberSingleCardModel.cpp"
