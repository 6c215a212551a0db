#include "ECGroupBuyOperationModel.h"

void ECGroupBuyActivityListGoodsModel::setNoStockType(qint64 type)
{
    m_noStockType = type;
    if (type == 1)
        m_noStockTypeDes = QStringLiteral("已售罄");
    else if (type == 2)
        m_noStockTypeDes = QStringLiteral("已抢光");
    else
        m_noStockTypeDes = QStringLiteral("");
}
