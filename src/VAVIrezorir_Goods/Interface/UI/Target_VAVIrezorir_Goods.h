#pragma once
// The goods module's face to the mediator (target name "VAVIrezorir_Goods"): each action opens
// one goods page from the page named "superController" — the micro-mall goods management, goods
// creation (with the add-goods right only), the new-retail and guide goods pages (pushed by class
// name; they open nothing until their modules exist), the hot-goods share sheet, or a goods
// detail web page after asking the server for its address.
//
// The whole dictionary is handed on as the opened page's parameters; the page decides what they
// may set (QNJumpVCViewModel: declared properties and the page's own key paths only). Only
// "RouterJump" (the route table's native routes) is registered as callable from outside the app,
// so the callbacks a dictionary may carry ("finishCallBack", ...) come only from the app's own
// callers. Keeps no state; a new object per call. GUI thread.

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class Target_VAVIrezorir_Goods : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir_Goods() = default;

    // "changeTheme" true: the page in a stack of its own, presented with the push look; else pushed.
    Q_INVOKABLE void Action_GoodsListManager(const QVariantMap &params);
    // As GoodsListManager, only with the add-goods right; without it the toast "暂无相关权限".
    Q_INVOKABLE void Action_CreatGoods(const QVariantMap &params);
    Q_INVOKABLE void Action_NewRetailGoodsListManager(const QVariantMap &params);
    Q_INVOKABLE void Action_Inventory(const QVariantMap &params);
    Q_INVOKABLE void Action_PurchaseGoods(const QVariantMap &params);
    Q_INVOKABLE void Action_NRGoodsDetail(const QVariantMap &params);
    // Asks for the goods' detail ("goodsId") and opens its web address titled "商品详情"; an empty
    // address means the goods were deleted ("商品已删除"). The address is the server's: it opens
    // only over https (http to this machine only) and in a page that answers no script message.
    Q_INVOKABLE void Action_NRGoodsDetailH5(const QVariantMap &params);
    Q_INVOKABLE void Action_hotGoodsList(const QVariantMap &params);
    // The new-retail search with the new-retail right, else the guide goods search.
    Q_INVOKABLE void Action_PurchaseGoodsSearchManual(const QVariantMap &params);
    // The hot-goods share sheet for "pagename" and "hotModel"; needs no "superController".
    Q_INVOKABLE void Action_ShareHotGoods(const QVariantMap &params);
    // A native route: "routerUrl" naming one of routePages() (the micro-mall goods management) is
    // pushed on "navigationController" from its top page with the route's "params" as page
    // parameters; anything else opens nothing.
    Q_INVOKABLE void Action_RouterJump(const QVariantMap &params);
    // The pages a route may open here; route tables are the server's, so nothing else is.
    static QStringList routePages();
};
