#include "ECExchangeRightsModel.h"

#include <optional>

void ECExchangeRightsModel::setItems(const QList<ECRightsGoodsModel> &items)
{
    m_items = items;
    // An empty list leaves the goods shown as they were.
    if (!items.isEmpty())
        goodModel = items.constFirst();
}

void ECExchangeRightsModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    QList<ECRightsOperationModel> kept;
    kept.reserve(operations.size());
    // The stored permissions are read at most once per write, and only when a code needs them.
    std::optional<QNPermissionCodes::Granted> tokens;
    for (const ECRightsOperationModel &operation : operations) {
        if (!operation.permissionCode.trimmed().isEmpty() && !tokens)
            tokens = ECRightsOperationModel::permissionTokens();
        if (operation.isPermitted(tokens.value_or(QNPermissionCodes::Granted())))
            kept.append(operation);
    }
    m_operationList = kept;
    cellHeight = kept.isEmpty() ? kRowHeight : kRowWithButtonsHeight;
}

#include "moc_ECExchangeRightsModel.cpp"
