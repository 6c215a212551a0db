#include "ECOpenMemberSingleCouponModel.h"

#include "QNString.h"

QString ECOpenMemberSingleCouponModel::cashTicketConditionDesc() const
{
    if (m_conditionDesc.isEmpty())
        m_conditionDesc = QStringLiteral("满%1可用").arg(QNString::decimalNumberWithDouble(cashTicketCondition));
    return m_conditionDesc;
}

#include "moc_ECOpenMemberSingleCouponModel.cpp"
