#pragma once
// The counter page of a fixed suit: the set's goods (the suit's first group) with the SKU choice
// of each multi-spec goods, the count-and-saving line from the start and the bottom bar. The set
// starts chosen with its single-spec goods; add and buy wait for every multi-spec goods' SKU.
// Opened with the suit the promotion list loaded. GUI thread; owned by the navigation stack.

#include "ECFixSuitDetailViewModel.h"
#include "ECFlexibleSuitDetailViewController.h"

class ECFixSuitDetailViewController : public ECFlexibleSuitDetailViewController
{
    Q_OBJECT
public:
    static ECFixSuitDetailViewController *open(QWidget *from, const Args &args, bool animated = true);

    Q_INVOKABLE explicit ECFixSuitDetailViewController(QWidget *parent = nullptr);

    ECFixSuitDetailViewModel *fixViewModel();
    qint64 goodsGroupIndex() const override { return 0; }

protected:
    std::unique_ptr<ECFlexibleSuitDetailViewModel> makeViewModel() override;
    void didLoadSuitWithGoods() override;
    std::shared_ptr<ECTableViewAdaptSectionModel> createGoodsSection() override;
    void onClickMultipleBtnWithIndexPath(const QNIndexPath &indexPath) override;
    void updatePriceAndAmount(const ECPromotionInteractCalModel &answer) override;
    void onClickAddGoodsToShoppingCart() override;
    void onClickBuy() override;

private:
    bool checkSkusChosen();
};
