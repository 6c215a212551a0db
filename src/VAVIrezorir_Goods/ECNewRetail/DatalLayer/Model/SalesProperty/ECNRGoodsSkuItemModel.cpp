#include "ECNRGoodsSkuItemModel.h"

#include "ECNRGoodsDetailScellModel.h"

void ECNRGoodsSkuItemModel::setSalePrice(const QString &price)
{
    // Re-written from the exact decimal, never through a binary double.
    m_salePrice = ECNRGoodsDetailScellModel::textOfCents(ECNRGoodsDetailScellModel::centsFromText(price).value_or(0));
}
