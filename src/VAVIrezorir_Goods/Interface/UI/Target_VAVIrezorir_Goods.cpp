/*
 * Turns parameter maps into goods pages, which are made by class name, so none of their headers is
 * needed here. The page to open from comes in the map as superController, and goodsTargetPush or
 * goodsTargetOpenByTheme opens the target from it. Rights matter in two actions: creating goods
 * stops without its right, and the search chooses its page by one. The H5 detail first asks the
 * server for an address and opens its page from the answer, and the hot goods sheet is made,
 * filled and shown in steps instead of being pushed.
 */
#include "Target_VAVIrezorir_Goods.h"
#include "QNPermissionCodes.h"

#include "ECGoodsGlobalVariable.h"
#include "ECService.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNPresenPushPopManage.h"
#include "QNRouterJumpTarget.h"
#include "QNSVP.h"
#include "QNShareController.h"
#include "QNString.h"
#include "QNUrlPolicy.h"
#include "QNUserDefaults.h"

#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {
constexpr double kGoodsTargetToastSeconds = 2;
// A class name kept as text: after a rename of the class this would still compile, but the page
// would no longer be found.
constexpr const char *kGoodsTargetDetailPage = "ECGoodsDetailWebController";

void goodsTargetToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, kGoodsTargetToastSeconds, true, nullptr);
}

// Gives null when the key is missing or holds something other than a widget, so callers have to
// test the result.
QWidget *goodsTargetSuperController(const QVariantMap &params)
{
    return qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
}

void goodsTargetPush(const QVariantMap &params, const char *page)
{
    // Without a page to push from nothing opens, silently.
    if (QWidget *from = goodsTargetSuperController(params))
        QNJumpVCViewModel::viewController(from, QString::fromLatin1(page), true, params);
}

// "changeTheme" true: the page is the root of a stack of its own, presented with the push look;
// the stack keeps the transition manager for its dismissal. Otherwise the page is pushed.
void goodsTargetOpenByTheme(const QVariantMap &params, const char *page)
{
    QWidget *from = goodsTargetSuperController(params);
    if (!from)
        return;
    // A missing key reads as false, so a plain push is the default.
    if (!params.value(QStringLiteral("changeTheme")).toBool()) {
        QNJumpVCViewModel::viewController(from, QString::fromLatin1(page), true, params);
        return;
    }
    // Made before the stack, so that a page that cannot be made leaves no empty stack behind.
    QWidget *root = QNJumpVCViewModel::needJumpToVCName(QString::fromLatin1(page), params);
    if (!root)
        return;
    auto *navigation = new QNNavigationViewController(root);
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(from, navigation, true, {}, true);
    navigation->setPresenPushPopManage(manage);
}

// When no codes can be read from the user defaults, the right counts as not held.
bool goodsTargetCodesContain(const char *code)
{
    const std::optional<QString> codes = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    return codes && QNPermissionCodes::holds(*codes, QLatin1String(code));
}
} // namespace

void Target_VAVIrezorir_Goods::Action_GoodsListManager(const QVariantMap &params)
{
    goodsTargetOpenByTheme(params, "ECGoodsListManagerController");
}

void Target_VAVIrezorir_Goods::Action_CreatGoods(const QVariantMap &params)
{
    // The right first: without it the parameters are not read at all.
    if (!ECGoodsGlobalVariable::sharedECGoodsGlobalVariable().hasAddNewGoods()) {
        goodsTargetToast(QStringLiteral("暂无相关权限"));
        return;
    }
    goodsTargetOpenByTheme(params, "ECGSCreatGoodsController");
}

void Target_VAVIrezorir_Goods::Action_NewRetailGoodsListManager(const QVariantMap &params)
{
    goodsTargetPush(params, "ECNRGoodsListManagerController");
}

void Target_VAVIrezorir_Goods::Action_Inventory(const QVariantMap &params)
{
    goodsTargetPush(params, "ECInventoryController");
}

void Target_VAVIrezorir_Goods::Action_PurchaseGoods(const QVariantMap &params)
{
    goodsTargetPush(params, "ECPurchaseGoodsViewController");
}

void Target_VAVIrezorir_Goods::Action_NRGoodsDetail(const QVariantMap &params)
{
    goodsTargetPush(params, "ECNRGoodsDetailViewController");
}

// Asks for the goods' web address by goodsId and opens it in the detail page. An unusable answer,
// an empty address and an address of the wrong scheme each end in a toast of their own, and both
// callbacks take the loading sign away.
void Target_VAVIrezorir_Goods::Action_NRGoodsDetailH5(const QVariantMap &params)
{
    // The answer can arrive after the asking page was deleted. The QPointer is null by then, so
    // the loading calls do nothing and no detail opens, while the error toasts can still appear.
    QPointer<QWidget> from = goodsTargetSuperController(params);
    const QVariant goodsId = params.value(QStringLiteral("goodsId"));
    auto loading = [from](bool show) {
        // Only a QNBaseViewController has the loading sign; from another kind of widget the query
        // runs without one.
        if (auto *page = qobject_cast<QNBaseViewController *>(from.data()))
            show ? page->showLoading() : page->hideLoading();
    };
    loading(true);
    // Tied to no page: the answer still opens the detail when the asking page has gone on.
    ECService::postWithLumexorUrl(
        QStringLiteral("VAVIrezorir.goods.queryGoodsDetail"), QString(), {{QStringLiteral("goodsId"), goodsId}},
        [from, loading](const QNResponse &response) {
            // No detail at all is no answer, not a deleted goods; an address with markup in it
            // is no address.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("goodsOriginalUrl")}};
            // Reading before the checks does no harm: toObject gives an empty object when the data
            // is something else, and the first test below catches that case before the empty
            // address is judged.
            const QString address = QNModelMapper::textOf(response.data.toObject().value(QStringLiteral("goodsOriginalUrl")));
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                goodsTargetToast(QStringLiteral("商品数据有误，请稍后重试"));
            } else if (QNString::isEmpty(address)) {
                goodsTargetToast(QStringLiteral("商品已删除"));
            } else if (!QNUrlPolicy::isHttpsOrLoopbackHttp(QUrl(address))) {
                // A server address that would load over plain http (or no web scheme at all).
                goodsTargetToast(QStringLiteral("商品链接无效"));
            } else if (from) {
                QNJumpVCViewModel::viewController(from, QString::fromLatin1(kGoodsTargetDetailPage), true,
                                                  {{QStringLiteral("webPath"), address},
                                                   {QStringLiteral("title"), QStringLiteral("商品详情")}});
            }
            // Reached from each branch above, also after the detail was opened; otherwise the
            // asking page would still show its loading sign when the user comes back to it.
            loading(false);
        },
        [loading](const QNResponse &response, const PZNetworkError &) {
            goodsTargetToast(response.message);
            loading(false);
        });
}

void Target_VAVIrezorir_Goods::Action_hotGoodsList(const QVariantMap &params)
{
    goodsTargetPush(params, "ECGoodsGoodsHotSellController");
}

// Holders of the new retail goods code get the new retail search, others the guide goods search;
// the parameters are the same for both.
void Target_VAVIrezorir_Goods::Action_PurchaseGoodsSearchManual(const QVariantMap &params)
{
    const QVariantMap copied = params;
    const char *page = goodsTargetCodesContain("zoDud#work.newretailgoods#all") ? "ECNRGoodsSearchController"
                                                                                 : "ECPurchaseSearchViewController";
    goodsTargetPush(copied, page);
}

// Makes the sheet with its page name alone, checks its type, then gives it the row and shows it.
// No superController is needed.
void Target_VAVIrezorir_Goods::Action_ShareHotGoods(const QVariantMap &params)
{
    const QString name = QStringLiteral("ECHotGoodsShareViewController");
    // "pagename" before "hotModel": the sheet reads its page name when the row arrives.
    QWidget *made = QNJumpVCViewModel::needJumpToVCName(name, QStringLiteral("QNShareController"),
                                                        {{QStringLiteral("pagename"), params.value(QStringLiteral("pagename"))}});
    // Null both when nothing was made and when the made page is no share sheet. The delete below
    // serves both cases, as deleting a null pointer does nothing.
    auto *sheet = qobject_cast<QNShareController *>(made);
    if (!sheet) {
        delete made;
        QNJumpVCViewModel::showMissingPage(nullptr, name);
        return;
    }
    QNJumpVCViewModel::applyParameters(sheet, {{QStringLiteral("hotModel"), params.value(QStringLiteral("hotModel"))}});
    // Comes last, because the sheet needs its row and page name before it appears.
    sheet->show();
}

// The page names that Action_RouterJump hands to openRoutePage along with the route's parameters.
QStringList Target_VAVIrezorir_Goods::routePages()
{
    return {QStringLiteral("ECGoodsListManagerController")};
}

void Target_VAVIrezorir_Goods::Action_RouterJump(const QVariantMap &params)
{
    QNRouterJumpTarget::openRoutePage(params, routePages());
}

#include "moc_Target_VAVIrezorir_Goods.cpp"
