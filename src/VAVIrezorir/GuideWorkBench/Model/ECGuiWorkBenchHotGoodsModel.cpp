/*
 * Turns a good's lowest and highest price into the one text shown for it.
 */
#include "ECGuiWorkBenchHotGoodsModel.h"

#include "QNString.h"

QString ECGuiWorkBenchHotGoodInfoModel::displaySalePrice(double minSalePrice, double maxSalePrice,
                                                         const QString &currencySign)
{
    const QString max = QNString::formatTwoDecimals(maxSalePrice);
    const QString min = QNString::formatTwoDecimals(minSalePrice);
    // The printed texts are compared, not the raw prices: 12.25 and 20.75 give "¥12.25~20.75".
    // Single precision also merges very large neighbours, so 16777216.25 and 16777216.75 show the
    // maximum alone.
    if (float(min.toDouble()) != float(max.toDouble()))
        return currencySign + min + QLatin1Char('~') + max;
    return currencySign + max;
}

void ECGuiWorkBenchHotGoodInfoModel::fillDisPlaySalePrice(const QString &currencySign)
{
    disPlaySalePrice = displaySalePrice(minSalePrice, maxSalePrice, currencySign);
}

#include "moc_ECGuiWorkBenchHotGoodsModel.cpp"
