#pragma once
// The price text of a hot-goods entry, derived once the entry is mapped: the currency sign and
// "min~max", or one price when both round to the same cents. Stateless; any thread.

#include "GCMainHotGoodInfoModel.h"

#include <QString>

namespace GCMainHotGoodsPrice {
// "%.2f" as C's printf writes it in the C locale (half-way cases follow the binary value).
QString fixed2(double value);
QString displaySalePrice(double minSalePrice, double maxSalePrice, const QString &currencySign);
// Fills disPlaySalePrice with the guide's currency sign.
void fill(GCMainHotGoodInfoModel &model);
} // namespace GCMainHotGoodsPrice
