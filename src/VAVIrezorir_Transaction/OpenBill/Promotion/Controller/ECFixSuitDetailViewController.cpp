/*
 * Fits the flexible suit page to a suit with a single fixed set by overriding its hooks, while
 * loading, SKU choice and the cart calls stay in the base class. Once the suit is loaded, the bar,
 * the saving line and the rows are built, and then the default goods are added and their result
 * fills in the figures. Adding to the cart and buying reach the base class after the SKU check has
 * passed.
 */
#include "ECFixSuitDetailViewController.h"

#include "QNPageOpen.h"

#include "ECActivitySuitBottomPriceBar.h"
#include "ECActivitySuitDiscountAmountView.h"
#include "QNSVP.h"

ECFixSuitDetailViewController *ECFixSuitDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECFixSuitDetailViewController>(from, args, animated);
}

ECFixSuitDetailViewController::ECFixSuitDetailViewController(QWidget *parent)
    : ECFlexibleSuitDetailViewController(parent)
{
}

std::unique_ptr<ECFlexibleSuitDetailViewModel> ECFixSuitDetailViewController::makeViewModel()
{
    return QNBaseViewModel::viewModelWithVC<ECFixSuitDetailViewModel>(this);
}

ECFixSuitDetailViewModel *ECFixSuitDetailViewController::fixViewModel()
{
    // The cast holds because makeViewModel above creates this type; a subclass that overrides it
    // must return the same type or one derived from it.
    return static_cast<ECFixSuitDetailViewModel *>(viewModel());
}

void ECFixSuitDetailViewController::didLoadSuitWithGoods()
{
    // The bar and the line come first so that the table is sized around them. The default goods
    // come last, when both views exist to take the price and the saving.
    addBottomBar();
    addDiscountAmountView();
    configTableView();
    buildDataSources();
    updatePriceAndAmount(fixViewModel()->addFixSuitDetaultGoods());
}

std::shared_ptr<ECTableViewAdaptSectionModel> ECFixSuitDetailViewController::createGoodsSection()
{
    // The set alone: no group bar, no stepper, no row for an empty set.
    return goodsRowsSection(false, false);
}

void ECFixSuitDetailViewController::onClickMultipleBtnWithIndexPath(const QNIndexPath &indexPath)
{
    // No customer check here: the cart service may still refuse a limited goods.
    chooseSkuAtIndexPath(indexPath);
}

void ECFixSuitDetailViewController::updatePriceAndAmount(const ECPromotionInteractCalModel &answer)
{
    // The line is kept at a zero count, unlike in the base class; an answer without a saving text
    // empties it.
    if (m_discountAmountView)
        m_discountAmountView->setTitle(answer.adpatShowDiscountAmount(m_currencySign).value_or(QString()));
    if (m_bottomBar)
        m_bottomBar->setPrice(answer.priceValue());
}

bool ECFixSuitDetailViewController::checkSkusChosen()
{
    // A refusal shows its own message, so the two callers below simply stop.
    if (fixViewModel()->checkIsSelectedMultipleSku())
        return true;
    QNSVP::showSVPWithType(1, QStringLiteral("请先选择规格"), 2.0, true, nullptr);
    return false;
}

void ECFixSuitDetailViewController::onClickAddGoodsToShoppingCart()
{
    if (checkSkusChosen())
        ECFlexibleSuitDetailViewController::onClickAddGoodsToShoppingCart();
}

void ECFixSuitDetailViewController::onClickBuy()
{
    if (checkSkusChosen())
        ECFlexibleSuitDetailViewController::onClickBuy();
}

#include "moc_ECFixSuitDetailViewController.cpp"
