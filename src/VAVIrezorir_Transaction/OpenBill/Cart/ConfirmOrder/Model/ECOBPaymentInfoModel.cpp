/*
 * Gives the check's message only for a real QString, since toString() would also convert numbers.
 */
#include "ECOBPaymentInfoModel.h"

std::optional<QString> ECOBDiscountActivityValidResultModel::validBizInfoText() const
{
    if (validBizInfo.typeId() != QMetaType::QString)
        return std::nullopt;
    return validBizInfo.toString();
}

#include "moc_ECOBPaymentInfoModel.cpp"
