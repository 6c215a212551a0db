#include "ECGroupBuyOperationModel.h"

void ECGroupBuyActivityListGoodsModel::setNoStockType(qint64 type)
{
    m_noStockType = type;
    if (type == 1)
        noStockTypeDes = QStringLiteral("已售罄");
    else if (type == 2)
        noStockTypeDes = QStringLiteral("已抢光");
    else
        noStockTypeDes = QStringLiteral("");
}
