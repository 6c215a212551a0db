#include "VAVIrezorir_GoodsPurchaseGoodsRegistration.h"

#include "ECGuideGoodsShareArgs.h"
#include "ECPurchaseGoodsViewController.h"
#include "ECPurchaseQRViewController.h"
#include "ECPurchaseSearchViewController.h"
#include "ECPurchaseShareViewController.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"

void VAVIrezorir_Goods::registerPurchaseGoods()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECPurchaseGoodsViewController>();
    registry.registerClass<ECPurchaseSearchViewController>();
    registry.registerClass<ECPurchaseShareViewController>();
    registry.registerClass<ECPurchaseQRViewController>();
    // The new-retail goods detail's guide share: the sheet for the detail's goods.
    QNPageEntry<ECGuideGoodsShareArgs>::install([](QWidget *, const ECGuideGoodsShareArgs &goods, bool) -> QWidget * {
        ECPurchaseGoodsInfoModel row;
        row.goodsId = goods.goodsId;
        row.goodsBizType = goods.goodsBizType;
        row.disPlaySalePrice = goods.disPlaySalePrice;
        row.isCanSell = goods.isCanSell;
        row.isPutAway = goods.isPutAway;
        ECPurchaseShareViewController::Args args;
        args.infoModel = row;
        args.cyclicQuestId = goods.cyclicQuestId;
        args.pagename = goods.pagename;
        args.store = goods.store;
        return ECPurchaseShareViewController::showFor(args);
    });
}
