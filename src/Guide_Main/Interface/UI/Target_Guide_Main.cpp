/*
 * Answers two mediator calls: one builds a workbench card and reports it later, the other opens
 * the page a route names, starting from the page now on top. Both unpack a loose parameter map
 * whose nested "params" map holds the route's own values. The card call copies product ids into
 * the module's shared global, matches a full card address and hands an answer block to a
 * short-lived controller. The jump call needs a navigation controller with at least one page, then
 * compares the route with short names; the helpers in the unnamed namespace turn the route's
 * values into the keys handed to the target pages.
 */
#include "Target_Guide_Main.h"

#include "CTMediator.h"
#include "CTMediatorParams.h"
#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "CTMediator_VAVIrezorir_Goods.h"
#include "GCMainViewController.h"
#include "GCService.h"
#include "Guide_CommonGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"

#include <QUrl>

// The three card routes are whole addresses and match only when the entire string is equal; a
// shortened or extended address builds no card.
const QString Target_Guide_Main::kMineCustomerRoute =
    QStringLiteral("tavelo://Guide_Main/component/guide/mycustomer/mycustomercard");
const QString Target_Guide_Main::kHotProductRoute =
    QStringLiteral("tavelo://Guide_Main/component/guide/hotproduct/hotproductcard");
const QString Target_Guide_Main::kMineTaskRoute = QStringLiteral("tavelo://Guide_Main/component/guide/mytask/mytaskcard");
// From here on a route is one short word. The comparison is case-sensitive, so "reVisit" and
// "qrcodePoster" must arrive spelled exactly so, and "qrcode" does not match "qrcodePoster".
const QString Target_Guide_Main::kGuideTaskListRoute = QStringLiteral("tasklist");
const QString Target_Guide_Main::kGuideTaskRevisitRoute = QStringLiteral("reVisit");
const QString Target_Guide_Main::kCustomerCluesRoute = QStringLiteral("customercues");
const QString Target_Guide_Main::kMyCustomerRoute = QStringLiteral("mycustomer");
const QString Target_Guide_Main::kChooseCustomerRoute = QStringLiteral("choosecustomer");
const QString Target_Guide_Main::kMultiPicturesRoute = QStringLiteral("multi-pictures");
const QString Target_Guide_Main::kMultiGoodsRoute = QStringLiteral("multigoods");
const QString Target_Guide_Main::kMaterialManageRoute = QStringLiteral("materialmanage");
const QString Target_Guide_Main::kTaskMaterialRoute = QStringLiteral("material");
const QString Target_Guide_Main::kMaterialQRPosterRoute = QStringLiteral("qrcodePoster");
const QString Target_Guide_Main::kHotGoodsRoute = QStringLiteral("hotgoods");
const QString Target_Guide_Main::kGuideGoodsRoute = QStringLiteral("guidegoods");
const QString Target_Guide_Main::kGoodsQRPosterRoute = QStringLiteral("qrcode");

namespace {
// The goods the share tool's route names: its id, and what the card showed of it.
qint64 guideRouteGoodsId(const QVariantMap &routeParams)
{
    // Going through text accepts the id as a number or as a string with spaces around it: 42 and "
    // 42 " both give 42. A missing key or text that is no number gives 0.
    return routeParams.value(QStringLiteral("goodsId")).toString().trimmed().toLongLong();
}

// What the goods poster service makes a guide's poster from.
QVariantMap guideRoutePosterParams(const QVariantMap &routeParams)
{
    return {{QStringLiteral("scene"), QStringLiteral("goods")},
            {QStringLiteral("waterMarkCode"), QStringLiteral("guide_goods_detail")},
            {QStringLiteral("from"), QStringLiteral("goods_detail")},
            {QStringLiteral("bizId"), guideRouteGoodsId(routeParams)}};
}

// Reads the id of the task a route belongs to, with -1 standing for "no readable task".
qint64 guideRouteQuestId(const QVariantMap &routeParams)
{
    // The flag separates a real 0 from a failed conversion, which toLongLong reports as 0 as well:
    // "15" gives 15, "0" gives 0, a missing key or "abc" gives -1. Callers treat -1 differently:
    // the guide goods list takes only ids above 0, the goods QR poster raises -1 to 0, and the
    // other pages receive it as it is.
    bool ok = false;
    const qint64 id = routeParams.value(QStringLiteral("cyclicQuestId")).toString().trimmed().toLongLong(&ok);
    return ok ? id : -1;
}

// The share tool's "发送给客户": the customer module's send page, free choice among the guide's
// customers, with the message the tool built (goods "2" from the workbench, material "1").
QVariantMap guideRouteSendParams(const QVariantMap &routeParams)
{
    const qint64 msgType = routeParams.value(QStringLiteral("msgType")).toString().trimmed().toLongLong();
    // The id travels as text while msgType travels as a number. It is read from the route's
    // "goodsId" whatever msgType is: 42 becomes "42", a missing id becomes "0".
    const QString dataId = QString::number(guideRouteGoodsId(routeParams));
    QVariantMap send{{QStringLiteral("msgType"), msgType}, {QStringLiteral("dataId"), dataId}};
    const QString guiderWid = routeParams.value(QStringLiteral("guiderWid")).toString().trimmed();
    // Without a guide id the key stays out of the map altogether, so the receiver can tell "not
    // given" from a number.
    if (!guiderWid.isEmpty())
        send.insert(QStringLiteral("guiderWid"), guiderWid.toLongLong());
    // msgType and dataId stand both inside "sendCustomerParams" and on the page's own level; both
    // copies come from the same locals, and a change to one has to reach the other.
    QVariantMap page{{QStringLiteral("customerListType"), 1},
                     {QStringLiteral("from"), 1},
                     {QStringLiteral("sendCustomerParams"), send},
                     {QStringLiteral("msgType"), msgType},
                     {QStringLiteral("dataId"), dataId}};
    // The key changes its case on the way: the route says "elementId", the page map says
    // "elementid".
    const QString elementId = routeParams.value(QStringLiteral("elementId")).toString();
    if (!elementId.isEmpty())
        page.insert(QStringLiteral("elementid"), elementId);
    return page;
}

// The goods being shared, as the multi-goods page shows it first.
QVariantMap guideRouteDefaultGoods(const QVariantMap &routeParams)
{
    // The title comes from the nested WeChat share parameters, not from the route itself; if that
    // map is missing, toMap gives an empty one and the title ends up empty.
    const QVariantMap wechat = routeParams.value(QStringLiteral("shareWechatParams")).toMap();
    QString image = routeParams.value(QStringLiteral("defaultImageUrl")).toString();
    // An explicit default image wins; otherwise the first of the goods' images is used. value(0)
    // gives an empty string for an empty list, where at(0) would be out of range.
    if (image.isEmpty())
        image = routeParams.value(QStringLiteral("goodsImageUrl")).toStringList().value(0);
    return {{QStringLiteral("goodsId"), guideRouteGoodsId(routeParams)},
            {QStringLiteral("title"), wechat.value(QStringLiteral("title")).toString()},
            {QStringLiteral("imageUrl"), image},
            {QStringLiteral("isPutAway"), 0},
            {QStringLiteral("isCanSell"), true}};
}

// A guide task's materials: its title, its id and whether its customers are appointed.
QVariantMap guideRouteMaterialListParams(const QVariantMap &routeParams)
{
    // The id is passed as text under a dotted key; a route without a readable task gives "-1"
    // here. A missing "isAppointCustomer" reads as false.
    QVariantMap page{{QStringLiteral("viewModel.cyclicQuestId"), QString::number(guideRouteQuestId(routeParams))},
                     {QStringLiteral("isAppointCustomer"), routeParams.value(QStringLiteral("isAppointCustomer")).toBool()}};
    // The title key is added only if the route has one, so an absent title is not turned into an
    // empty one.
    if (routeParams.contains(QStringLiteral("title")))
        page.insert(QStringLiteral("title"), routeParams.value(QStringLiteral("title")).toString());
    return page;
}
} // namespace

// Unpacks the request, updates the shared product ids and starts the card that matches the route.
// The answer comes through "finishedBlock" from the card's list request, so nothing is returned
// here.
void Target_Guide_Main::Action_GetComponents(const QVariantMap &params)
{
    // Runs before the controller below starts its list request; keep this call ahead of it.
    GCService::guideNetworkServiceConfig();
    const CTMediatorBlock finishedBlock = params.value(QStringLiteral("finishedBlock")).value<CTMediatorBlock>();
    const qint64 section = params.value(QStringLiteral("section")).toLongLong();
    const QString routerUrl = params.value(QStringLiteral("routerUrl")).toString();
    // The sign is kept as a plain QVariant, so it goes back with whatever type it had; the section
    // goes back as a 64-bit integer, 0 when it was missing.
    const QVariant sign = params.value(QStringLiteral("sign"));
    const QVariantMap routeParams = params.value(QStringLiteral("params")).toMap();

    // The product ids live in a module-wide singleton, so what one card request writes stays there
    // for later ones.
    auto &global = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable();
    // Overwrites a field only when the route has the key. A request without "productId" leaves the
    // previous id in place, while one with an empty "productId" clears it.
    const auto keep = [&routeParams](const char *key, QString &field) {
        const auto it = routeParams.constFind(QLatin1String(key));
        if (it != routeParams.constEnd())
            field = it->toString();
    };
    keep("productInstanceId", global.productInstanceId);
    keep("productVersionId", global.productVersionId);
    keep("productId", global.productId);

    // The host only makes the card and its request; the pending request keeps what it needs.
    GCMainViewController host;
    // Everything is captured by value because the answer can run after this method has returned,
    // when params and the locals are gone. Section and sign let the receiver match an answer to
    // its request. The view is stored as a QObject pointer, so it must be read back as one and
    // cast to a widget.
    const auto answer = [finishedBlock, section, sign](QWidget *view, double height) {
        if (finishedBlock)
            finishedBlock(QVariantMap{{QStringLiteral("view"), QVariant::fromValue<QObject *>(view)},
                                      {QStringLiteral("viewHeight"), height},
                                      {QStringLiteral("section"), section},
                                      {QStringLiteral("sign"), sign}});
    };
    // The bool results are not used: when a card class cannot be made, the method returns false
    // and the answer is never called.
    if (routerUrl == kMineCustomerRoute)
        host.creatMineCustomerViewWithFinishedBlock(answer);
    else if (routerUrl == kHotProductRoute)
        host.creatHotGoodSViewWithFinishedBlock(answer);
    else if (routerUrl == kMineTaskRoute)
        host.creatMineTaskViewWithFinishedBlock(answer);
}

QString Target_Guide_Main::escapedLoadUrl(const QString &loadUrl)
{
    // Decoding first brings escaped and plain addresses to the same form: "a%20b" and "a b" both
    // become "a b" here and both leave as "a%20b".
    const QString decoded = QUrl::fromPercentEncoding(loadUrl.toUtf8());
    // The characters a URL may carry stay; everything else (spaces, CJK) is escaped as UTF-8.
    return QString::fromLatin1(
        QUrl::toPercentEncoding(decoded, QByteArrayLiteral("!#$&'()*+,/:;=?@[]~%-._")));
}

// Finds the top page of the given navigation controller and opens the named page from it. The web
// page is handled first and returns early; the native routes follow as one chain in which at most
// one branch runs.
void Target_Guide_Main::Action_RouterJump(const QVariantMap &params)
{
    const QString routerUrl = params.value(QStringLiteral("routerUrl")).toString();
    const QVariantMap routeParams = params.value(QStringLiteral("params")).toMap();
    // The controller travels as a QObject pointer in the map. A missing entry or an object of
    // another class gives null from the cast, which the next check turns into a quiet return.
    auto *navigation = qobject_cast<QNNavigationViewController *>(
        params.value(QStringLiteral("navigationController")).value<QObject *>());
    // The page list must be checked before last() is called below, since last() requires a list
    // that is not empty.
    if (!navigation || navigation->viewControllers().isEmpty())
        return;
    QWidget *top = navigation->viewControllers().last();
    if (routerUrl == QLatin1String("webview")) {
        if (!routeParams.contains(QStringLiteral("loadUrl")))
            return;
        const QString address = escapedLoadUrl(routeParams.value(QStringLiteral("loadUrl")).toString());
        // The page is made by class name, so GCMainWebViewController has to be registered first.
        // The whole route map goes along as "params"; the page later looks there for "isShare" and
        // gives the same map to the share handler.
        QNJumpVCViewModel::viewController(top, QStringLiteral("GCMainWebViewController"),
                                          QVariantMap{{QStringLiteral("webPath"), address},
                                                      {QStringLiteral("params"), routeParams}});
        return;
    }
    // The route table is the server's: only these pages of the customer module open from it,
    // each through its own mediator call, with the route's parameters as page parameters.
    if (routerUrl == kGuideTaskListRoute)
        CTMediator_VAVIrezorir::goToGuideTaskList(top, routeParams);
    else if (routerUrl == kGuideTaskRevisitRoute)
        CTMediator_VAVIrezorir::goToGuideTaskCustomerRevisit(top, routeParams);
    else if (routerUrl == kCustomerCluesRoute)
        CTMediator_VAVIrezorir::goToECCustomer_CustomerClues(top, routeParams);
    else if (routerUrl == kChooseCustomerRoute) {
        // The mediator calls take a pointer to the page map, hence a named local instead of
        // passing the helper's result directly.
        QVariantMap page = guideRouteSendParams(routeParams);
        CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer(top, &page);
    } else if (routerUrl == kTaskMaterialRoute) {
        QVariantMap page = guideRouteMaterialListParams(routeParams);
        CTMediator_VAVIrezorir_Customer::goToMaterialList(top, &page);
    } else if (routerUrl == kMaterialManageRoute) {
        // The content material library opens on its first group; the related material only
        // narrows what a later search shows, so the library takes the route's dictionary as it is.
        CTMediatorParams::openPage(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("contentMaterial"),
                                   CTMediatorParams::copy(routeParams, top));
    } else if (routerUrl == kMaterialQRPosterRoute) {
        // The web page's material poster: the marketing module reads the material the route
        // names and shows it with the posters the share tool had made.
        CTMediatorParams::openPage(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("MaterialQRPoster"),
                                   CTMediatorParams::copy(routeParams, top));
    } else if (routerUrl == kMultiPicturesRoute) {
        // The goods share posters belong to the shared e-commerce layer, opened by name.
        QNJumpVCViewModel::viewController(top, QStringLiteral("ECGoodsMorePicsQRController"),
                                          QStringLiteral("QNShareQRController"), true,
                                          {{QStringLiteral("goodsId"), guideRouteGoodsId(routeParams)},
                                           {QStringLiteral("cyclicQuestId"), guideRouteQuestId(routeParams)},
                                           {QStringLiteral("requestParam"), guideRoutePosterParams(routeParams)}});
    } else if (routerUrl == kMultiGoodsRoute) {
        QNJumpVCViewModel::viewController(top, QStringLiteral("ECMoreGoodsController"), true,
                                          {{QStringLiteral("detaultGoodsModel"), guideRouteDefaultGoods(routeParams)},
                                           {QStringLiteral("requestParam"), guideRoutePosterParams(routeParams)},
                                           {QStringLiteral("isGuide"), true},
                                           {QStringLiteral("cyclicQuestId"), guideRouteQuestId(routeParams)}});
    } else if (routerUrl == kHotGoodsRoute) {
        CTMediator_VAVIrezorir::goToECHotGoods_list(top);
    } else if (routerUrl == kGuideGoodsRoute) {
        // A goods task's card names its task; the plain card opens the whole list.
        QVariantMap page;
        // Only an id above 0 counts as a task, so a missing id (-1) and 0 both leave the page map
        // empty and open the whole list. With "cyclicQuestId" "88" the map is built for task "88"
        // together with the appointed-customer flag.
        if (guideRouteQuestId(routeParams) > 0)
            page = CTMediatorParams::taskParams(std::nullopt, QString::number(guideRouteQuestId(routeParams)),
                                                routeParams.value(QStringLiteral("isAppointCustomer")).toBool());
        CTMediator_VAVIrezorir_Customer::goToECPurchaseGoods(top, &page);
    } else if (routerUrl == kGoodsQRPosterRoute) {
        // The share tool's "当面扫": the goods' QR poster, drawn by the poster service.
        QNJumpVCViewModel::viewController(top, QStringLiteral("ECPurchaseQRViewController"),
                                          QStringLiteral("QNShareQRController"), true,
                                          {{QStringLiteral("bizId"), guideRouteGoodsId(routeParams)},
                                           {QStringLiteral("goodID"), guideRouteGoodsId(routeParams)},
                                           {QStringLiteral("scene"), QStringLiteral("goods")},
                                           {QStringLiteral("waterMarkCode"), QStringLiteral("guide_goods_detail")},
                                           {QStringLiteral("goodsTitle"),
                                            routeParams.value(QStringLiteral("shareWechatParams")).toMap().value(QStringLiteral("title"))},
                                           {QStringLiteral("cyclicQuestId"), qMax<qint64>(0, guideRouteQuestId(routeParams))}});
    } else if (routerUrl == kMyCustomerRoute) {
        // The route's map is const, so a copy takes the extra entry. insert replaces a value the
        // route may carry under "superController", so the page always receives the real top page.
        QVariantMap dictionary = routeParams;
        dictionary.insert(QStringLiteral("superController"), QVariant::fromValue<QObject *>(top));
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("MyCustomer"),
                                                    dictionary, false);
    }
}

#include "moc_Target_Guide_Main.cpp"
