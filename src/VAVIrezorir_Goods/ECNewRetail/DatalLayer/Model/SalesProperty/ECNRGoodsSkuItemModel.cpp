#include "ECNRGoodsSkuItemModel.h"

#include "ECNRGoodsDetailScellModel.h"
#include "QNMoney.h"

void ECNRGoodsSkuItemModel::setSalePrice(const QString &price)
{
    // Re-written from the exact decimal, never through a binary double.
    m_salePrice = QNMoney::fromServerText(price).toText();
}

#include "moc_ECNRGoodsSkuItemModel.cpp"
