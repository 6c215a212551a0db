#pragma once
// The guide module's only public face: the mediator finds it by the name "Guide_Main". It
// builds the workbench cards ("GetComponents") and opens the guide web page and the customer
// pages the guide's routes name ("RouterJump").
// Keeps no state; GUI thread.

#include <QObject>
#include <QVariantMap>

class Target_Guide_Main : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_Guide_Main() = default;

    // Builds the card "routerUrl" names and later answers through "finishedBlock" with
    // {"view", "viewHeight", "section", "sign"}, section and sign as they came. Any other
    // route: no card and no answer.
    Q_INVOKABLE void Action_GetComponents(const QVariantMap &params);
    // "webview" with "loadUrl" in "params": pushes the guide web page. The native page routes of
    // the guide's cards ("tasklist", "reVisit", "customercues", "mycustomer", the last piece of
    // the route's address) open the customer module's task list, task customers, clues and
    // customer book through the mediator with the route's "params". The share tool's and the task
    // card's pages ("choosecustomer", "multi-pictures", "multigoods", "materialmanage", a task's
    // "material") open the customer module's send page, the goods share posters, the content
    // material library and the task's material list, each with what it reads of the route's
    // "params"; the web share's "qrcodePoster" opens the marketing module's QR poster page of the
    // material its "materialId" names; "hotgoods", "guidegoods" (with a task when the route names
    // one) and the share tool's "qrcode" open the hot-selling ranking, the guide goods list and
    // the goods' QR poster. Anything else does nothing.
    Q_INVOKABLE void Action_RouterJump(const QVariantMap &params);

    static const QString kMineCustomerRoute;
    static const QString kHotProductRoute;
    static const QString kMineTaskRoute;
    static const QString kGuideTaskListRoute;
    static const QString kGuideTaskRevisitRoute;
    static const QString kCustomerCluesRoute;
    static const QString kMyCustomerRoute;
    static const QString kChooseCustomerRoute;
    static const QString kMultiPicturesRoute;
    static const QString kMultiGoodsRoute;
    static const QString kMaterialManageRoute;
    static const QString kTaskMaterialRoute;
    static const QString kMaterialQRPosterRoute;
    static const QString kHotGoodsRoute;
    static const QString kGuideGoodsRoute;
    static const QString kGoodsQRPosterRoute;

    // The address of "loadUrl" decoded once and escaped once ("%" kept), so an address that
    // arrives already escaped is not escaped twice.
    static QString escapedLoadUrl(const QString &loadUrl);
};
