/*
 * Derives a tag row's two texts: attrInfo.attrId alone decides the title's colon, and
 * attrInfo.text alone fills the detail.
 */
#include "ECMyCustomerDetailLabelPageListModel.h"

#include "QNString.h"

QString ECMyCustomerDetailLabelPageListModel::title() const
{
    return attrInfo.attrId != 0 ? QStringLiteral("%1:").arg(tagName) : tagName;
}

QString ECMyCustomerDetailLabelPageListModel::detail() const
{
    return QNString::isEmpty(attrInfo.text) ? QString() : attrInfo.text;
}

#include "moc_ECMyCustomerDetailLabelPageListModel.cpp"
