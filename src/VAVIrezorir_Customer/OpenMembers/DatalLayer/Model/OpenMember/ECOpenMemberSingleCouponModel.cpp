/*
 * Turns loosely typed values into optional numbers and supplies the condition text when none was
 * set.
 */
#include "ECOpenMemberSingleCouponModel.h"

#include "QNJsonRead.h"

#include <QJsonValue>

std::optional<double> ECOpenMemberSingleCouponModel::numberOf(const QVariant &value)
{
    double number = 0;
    if (!value.isValid() || value.isNull() || !QNJsonRead::read(QJsonValue::fromVariant(value), number))
        return std::nullopt;
    return number;
}

#include "QNString.h"

QString ECOpenMemberSingleCouponModel::cashTicketConditionDesc() const
{
    // Once built the text stays: a later change of cashTicketCondition shows only after the text
    // is set empty again.
    if (m_conditionDesc.isEmpty())
        m_conditionDesc = QStringLiteral("满%1可用").arg(QNString::decimalNumberWithDouble(cashTicketCondition));
    return m_conditionDesc;
}

#include "moc_ECOpenMemberSingleCouponModel.cpp"
