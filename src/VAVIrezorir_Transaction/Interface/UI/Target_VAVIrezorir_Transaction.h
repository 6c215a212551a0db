#pragma once
// The transaction module's face to the mediator (target name "VAVIrezorir_Transaction"): each
// action opens one page of the module from the page named "superController" (orders, after-sale,
// self-pickup verification, counter billing, consume, guide selection), handing the whole
// dictionary on as the page's parameters. What a parameter may set is the opened page's choice
// (QNJumpVCViewModel: declared properties and the page's own key paths only), since these
// dictionaries may carry values from push payloads and route tables. Pages of modules not in
// this build are pushed by class name and open nothing until they exist. Keeps no state; a new
// object per call. GUI thread.

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class Target_VAVIrezorir_Transaction : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir_Transaction() = default;

    // Ends the counter-billing cart session (the workbench calls it each time it comes on screen).
    Q_INVOKABLE void Action_clearInstance(const QVariantMap &params);
    // "changeTheme" YES: the page in a stack of its own, presented with the push look; else pushed.
    Q_INVOKABLE void Action_orderManage(const QVariantMap &params);
    Q_INVOKABLE void Action_rightManage(const QVariantMap &params);
    Q_INVOKABLE void Action_orderDetail(const QVariantMap &params);
    Q_INVOKABLE void Action_orderList(const QVariantMap &params);
    Q_INVOKABLE void Action_rightDetail(const QVariantMap &params);
    Q_INVOKABLE void Action_exchangeRightDetail(const QVariantMap &params);
    Q_INVOKABLE void Action_Logistics(const QVariantMap &params);
    Q_INVOKABLE void Action_verificationManage(const QVariantMap &params);
    Q_INVOKABLE void Action_verificationDetail(const QVariantMap &params);
    Q_INVOKABLE void Action_VerificationScan(const QVariantMap &params);
    Q_INVOKABLE void Action_SelectGoods(const QVariantMap &params);
    Q_INVOKABLE void Action_ConsumeHome(const QVariantMap &params);
    Q_INVOKABLE void Action_SelectGuide(const QVariantMap &params);
    // Starts collecting the order the dictionary describes (its keys are the order parameters'
    // field names) from "superController", and returns the collection module, owned by that
    // page; none without a page. For the app's own pages only: never registered as callable
    // from links, web pages or configuration.
    Q_INVOKABLE QObject *Action_WrapperOrderParamsModel(const QVariantMap &params);
    Q_INVOKABLE void Action_PVerificationManual(const QVariantMap &params);
    // Both read "code" and show the caller's loading indicator while it is checked. The first
    // checks it (a batch code starting "HB" by the batch request, any other by the pickup-code
    // request) and pushes "ECPVerificationController" with "checkModel" (an
    // ECPVerificationCheckModelPtr); the second searches the pickup person's open orders and
    // pushes "ECVerificationOrderPageController" with "code", "phone" (of the first order found)
    // and "searchPhone" NO. A failure shows its message in a one-button alert "我知道了", after
    // which the caller's "showReslutCallBack" hears NO, so a scanner starts again.
    Q_INVOKABLE void Action_PVerificationDetail(const QVariantMap &params);
    Q_INVOKABLE void Action_VerificationOrderPage(const QVariantMap &params);
    Q_INVOKABLE void Action_SweepCodeBuyScan(const QVariantMap &params);
    // A native route of the route table: "routerUrl" (the last piece of the route's address) names
    // one of routePages() — counter billing, the consume amount entry, the order-management home —
    // which is pushed on "navigationController" from its top page with the route's "params" as
    // page parameters. Any other name, a missing stack or a non-text name opens nothing.
    Q_INVOKABLE void Action_RouterJump(const QVariantMap &params);

    // The pages a route may open here. Route tables come from the server: nothing else of the
    // module is reachable that way.
    static QStringList routePages();
    // The names the workbench's configuration and the route table may call (registered as
    // outside actions).
    static QStringList configurationActions();

    // Calls the parameters' "showReslutCallBack" (a std::function<void(bool)>) with `result`.
    static void showReslutCallBackAction(const QVariantMap &params, bool result);
};
