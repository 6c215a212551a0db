#pragma once
// The fixed suit's side of the suit view model: the set (the first group) starts in the choice
// with its single-spec goods, priced from the suit's own prices, and may be added or bought
// only once every multi-spec goods has a SKU. Owned by its page; main thread.

#include "ECFlexibleSuitDetailViewModel.h"

class ECFixSuitDetailViewModel : public ECFlexibleSuitDetailViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECFixSuitDetailViewModel(QObject *parent = nullptr);

    // Puts the set's single-spec goods into the choice (one piece each) and answers the first
    // price: every goods of the set counted, the suit's lowSalePrice and lowPrice.
    ECPromotionInteractCalModel addFixSuitDetaultGoods();
    // False while a multi-spec goods of the set has no SKU.
    bool checkIsSelectedMultipleSku() const;
};
