#pragma once
// The e-commerce workbench module's public face: the mediator finds it by the module name
// "VAVIrezorir". It builds the e-commerce main tab bar, hands out the module's application
// delegate, opens the page a tapped push message is about, relays server instructions to the
// page waiting for them, answers permission questions, switches the plug-in mode and forwards a
// few page openers of other modules. Keeps no state; a new object serves each request. GUI thread.
//
// The push and instruction dispatch, the permission question and the data-analysis page are for
// the push channel and code inside the app only: the module never lists them among the actions
// that links, web pages or server configuration may reach (CTMediator::registerOutsideAction).

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class Target_VAVIrezorir : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir() = default;
    ~Target_VAVIrezorir() override;

    // A new e-commerce tab bar (the caller owns it) from "imVC", "profileController" and
    // "messageButton"; the plug-in mode ends first.
    Q_INVOKABLE QVariant Action_MainTabBarController(const QVariantMap &params);
    // A new application delegate of the module (the caller owns it).
    Q_INVOKABLE QVariant Action_ZODudDelegate(const QVariantMap &params);
    // The order list of one customer ("wid") from "superController".
    Q_INVOKABLE void Action_PushUserOrderController(const QVariantMap &params);
    // A boolean: "type" "type_order" / "type_rights" test the order / after-sale code, anything
    // else tests "authCode"; an empty code is granted.
    Q_INVOKABLE QVariant Action_HasAuthCode(const QVariantMap &params);
    // Opens the page a tapped push message names ("orderType", "orderNum", "authCode") from
    // "superController". Unknown types, and types about a business id that came without one,
    // open nothing.
    Q_INVOKABLE void Action_PushIntoDetails(const QVariantMap &params);
    // Scene 1 and the plug-in store: on success the plug-in mode is on with the server's store;
    // on failure the scene type found before is back and the mode stays off.
    Q_INVOKABLE void Action_intoPlug(const QVariantMap &params);
    // A new print-settings row (the caller owns it) when receipt printing applies, else nothing.
    Q_INVOKABLE QVariant Action_addECGuideBluetoothSettingCell(const QVariantMap &params);
    Q_INVOKABLE void Action_UpdatePhoneNumber(const QVariantMap &params);
    Q_INVOKABLE void Action_SendCustomerForIM(const QVariantMap &params);
    // Posts the notification of instruction "type" with "message" (JSON text) decoded as its
    // user info; unknown types post nothing.
    Q_INVOKABLE void Action_excuteInstruction(const QVariantMap &params);
    // The account page's business-settings rows: "打印设置" when receipt printing applies.
    Q_INVOKABLE QVariant Action_BusinessSetEnters(const QVariantMap &params);
    // Pushes the BI page for the session, the chosen account and the workbench id.
    Q_INVOKABLE void Action_DataAnalysisController(const QVariantMap &params);

    // Whether the stored permission text holds `code` (an empty or null-like code is granted).
    static bool hasAuthCode(const QString &code);
    // The chosen account is an e-commerce or new-retail one and its scene offers printing.
    static bool printingApplies();
};
