#pragma once
// The customer module's face to the mediator (target name "VAVIrezorir_Customer"). Almost every
// action pushes one page by class name from the page given as "superController", handing the
// dictionary on (all of it, none of it, or a fixed dictionary, as each action says); the others
// show the guide-task tip, clear the cached tag-system status, check the guide relation before
// the detail, or look a scanned code up first. No action answers a value, and none checks its
// parameters: what is missing is passed on as missing.
//
// Parameters set only what the pushed page declares (QNJumpVCViewModel: declared properties and
// the page's own key paths). Only "MyCustomer" and "CustomerManage" (the workbench's entry
// table) and "RouterJump" (the route table) may be named by configuration; every other action,
// and so every block a dictionary carries ("showReslutCallBack"), comes from the app's own
// callers.
// Keeps no state of its own; a new object per call. GUI thread.

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QWidget;

class Target_VAVIrezorir_Customer : public QObject
{
    Q_OBJECT
public:

    Q_INVOKABLE Target_VAVIrezorir_Customer() = default;


    // The names the workbench's configuration may call (registered as outside actions).
    static QStringList configurationActions();
    // The pages a native route of the route table may open here: the store's customer management
    // ("customerListType" 2, whatever the route says).
    static QStringList routePages();
    // "routerUrl" naming one of routePages() is pushed on "navigationController" from its top page
    // with the route's "params" as page parameters; anything else opens nothing.
    Q_INVOKABLE void Action_RouterJump(const QVariantMap &params);

    Q_INVOKABLE void Action_MyCustomer(const QVariantMap &params);
    Q_INVOKABLE void Action_customerTipInfoPop(const QVariantMap &params);
    Q_INVOKABLE void Action_recharge(const QVariantMap &params);
    Q_INVOKABLE void Action_openMembers(const QVariantMap &params);
    Q_INVOKABLE void Action_CustomerManage(const QVariantMap &params);
    Q_INVOKABLE void Action_SendCoupons(const QVariantMap &params);
    Q_INVOKABLE void Action_InviteCustomer(const QVariantMap &params);
    Q_INVOKABLE void Action_CustomerClues(const QVariantMap &params);
    Q_INVOKABLE void Action_CustomerMaintenance(const QVariantMap &params);
    // The tab page on its groups tab, whatever else is given.
    Q_INVOKABLE void Action_CustomerMaintenance_Group(const QVariantMap &params);
    Q_INVOKABLE void Action_CustomerMaintenance_Revisit(const QVariantMap &params);
    Q_INVOKABLE void Action_CustomerMaintenance_Task(const QVariantMap &params);
    // The detail after the check that the signed-in guide serves the customer ("customerWid").
    Q_INVOKABLE void Action_CustomerDetail(const QVariantMap &params);
    // The list without parameters: it keeps its defaults (title "我的客户", no list type sent).
    Q_INVOKABLE void Action_CustomerList(const QVariantMap &params);
    Q_INVOKABLE void Action_GoodsSelectCustomer(const QVariantMap &params);
    Q_INVOKABLE void Action_SelectCustomer(const QVariantMap &params);
    Q_INVOKABLE void Action_OpenMembersResult(const QVariantMap &params);
    Q_INVOKABLE void Action_OpenMembersAddData(const QVariantMap &params);
    Q_INVOKABLE void Action_RemoveCustomerTagVersionNumber(const QVariantMap &params);
    // The search with the list type of the user's rights and "from" 0, whatever was given.
    Q_INVOKABLE void Action_SearchCustomerManual(const QVariantMap &params);
    // Looks "code" up; found: the detail with the list type of the user's rights; not found: an
    // alert with the message, whose "我知道了" calls "showReslutCallBack" with false.
    Q_INVOKABLE void Action_ScanMyCustomerDetail(const QVariantMap &params);
    Q_INVOKABLE void Action_GuideTaskCustomerRevisit(const QVariantMap &params);
    Q_INVOKABLE void Action_GuideTaskSendCoupons(const QVariantMap &params);
    Q_INVOKABLE void Action_GuideTaskList(const QVariantMap &params);
};
