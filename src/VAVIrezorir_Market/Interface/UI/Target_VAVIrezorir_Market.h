#pragma once
// The marketing module's face to the mediator (target name "VAVIrezorir_Market"). The page
// actions push one page by class name from the page given as "superController" (nothing happens
// without one; a page not built into the app shows the house's missing-page fallback), handing
// on the whole dictionary, a copy with "displayType" 0 (the coupon editor
// always opens in create mode) or nothing (the activity centre takes no parameters); the
// content material library's home page takes the whole dictionary as its parameters. The others
// check a coupon code before its confirmation page, and run or dismiss the workbench's activity
// entry.
//
// Only "verifyCouponPageVC", "CouponsManage", "ActivityCenter", "contentMaterial",
// "ApptOrderManage", "MaterialCenter" (the workbench's entry table) and "RouterJump" (the route
// table) may be named by configuration; every other action, and so every block a dictionary
// carries ("showReslutCallBack"), comes from the app's own callers.
// Keeps no state of its own; a new object per call. GUI thread.

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class Target_VAVIrezorir_Market : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir_Market() = default;

    // The names the workbench's configuration may call (registered as outside actions).
    static QStringList configurationActions();
    // The pages a native route of the route table may open here (the coupon-code verification
    // home): "routerUrl" naming one of them is pushed on "navigationController" from its top page
    // with the route's "params" as page parameters; anything else opens nothing.
    static QStringList routePages();
    Q_INVOKABLE void Action_RouterJump(const QVariantMap &params);

    Q_INVOKABLE void Action_verifyCouponPageVC(const QVariantMap &params);
    Q_INVOKABLE void Action_VerificationDiscountsManual(const QVariantMap &params);
    // Checks "code" with the server, then pushes the confirmation page with its rows; a refused
    // code is shown in a one-button alert, after which "showReslutCallBack" gets false.
    Q_INVOKABLE void Action_CouponVerificationDetail(const QVariantMap &params);
    Q_INVOKABLE void Action_CouponsManage(const QVariantMap &params);
    Q_INVOKABLE void Action_CreatCoupons(const QVariantMap &params);
    Q_INVOKABLE void Action_ActivityCenter(const QVariantMap &params);
    Q_INVOKABLE void Action_contentMaterial(const QVariantMap &params);
    // "showActivity" and "fromCommon" as flags (absent: false).
    Q_INVOKABLE void Action_GetRankingListActiveStatus(const QVariantMap &params);
    Q_INVOKABLE void Action_DismissActivityEntry(const QVariantMap &params);
    // The material promotion centre and a guide task's material list.
    Q_INVOKABLE void Action_MaterialCenter(const QVariantMap &params);
    Q_INVOKABLE void Action_MaterialList(const QVariantMap &params);
    // One material's QR poster page, pushed at once for the material "materialId" names, which it
    // reads from the server; a missing or unknown material is told in a toast, the page empty.
    Q_INVOKABLE void Action_MaterialQRPoster(const QVariantMap &params);
    // The appointment home and one appointment's detail ("reserveOrderId").
    Q_INVOKABLE void Action_ApptOrderManage(const QVariantMap &params);
    Q_INVOKABLE void Action_ApptOrderDetail(const QVariantMap &params);

    // Calls the dictionary's "showReslutCallBack", when it has one, with false.
    static void showReslutCallBackAction(const QVariantMap &params);
};
