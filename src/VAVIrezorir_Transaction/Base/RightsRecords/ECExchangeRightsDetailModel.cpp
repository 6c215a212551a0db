/*
 * Stores an exchange detail's goods and operations, running the operations through a temporary
 * list row so that list and detail keep the same ones.
 */
#include "ECExchangeRightsDetailModel.h"

#include "ECExchangeRightsModel.h"

void ECExchangeRightsDetailModel::setItems(const QList<ECRightsGoodsModel> &items)
{
    m_items = items;
    if (!items.isEmpty())
        goods = items.constFirst();
}

void ECExchangeRightsDetailModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    // The row's filter, without the row's height.
    ECExchangeRightsModel row;
    row.setOperationList(operations);
    m_operationList = row.operationList();
}

#include "moc_ECExchangeRightsDetailModel.cpp"
