#pragma once
// The account module's only public face: other modules reach its pages, choosers and
// application delegate through the mediator by target "AMAccountManage". Keeps no state.
// GUI thread.

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class Target_AMAccountManage : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_AMAccountManage() = default;
    ~Target_AMAccountManage() override;

    // A new application delegate of the module (the caller owns it).
    Q_INVOKABLE QVariant Action_AMAppDelegate(const QVariantMap &params);
    // "entryType" "Login" exactly: the sign-in entry; anything else: registration. A new
    // navigation controller whose root is the one-tap entry page.
    Q_INVOKABLE QVariant Action_AccountManageViewController(const QVariantMap &params);
    // The my page, created by class name "AMAccountVC" (the caller owns it); null while no page
    // class of that name is registered.
    Q_INVOKABLE QVariant Action_ProfileViewController(const QVariantMap &params);
    // The push actions: the named page, created by class name and pushed animated on
    // "superController"'s navigation stack; nothing without "superController".
    Q_INVOKABLE QVariant Action_PushToUpdatePhoneNumber(const QVariantMap &params);
    Q_INVOKABLE QVariant Action_PushToSelAccountViewController(const QVariantMap &params);
    Q_INVOKABLE QVariant Action_PushToModifyPwdViewController(const QVariantMap &params);
    Q_INVOKABLE QVariant Action_PushToAboutViewController(const QVariantMap &params);
    Q_INVOKABLE QVariant Action_PushToAMUserAccountController(const QVariantMap &params);
    // Area-code sheet; "callBlock" gets the chosen zone as {zone, zoneName, displayName}.
    Q_INVOKABLE QVariant Action_SelectedAreaCode(const QVariantMap &params);
    // Country/area chooser of "type"; "callBlock" gets the chosen levels as a list of maps.
    Q_INVOKABLE QVariant Action_ChooseCountryArea(const QVariantMap &params);
    // Whether the welcome pages should show (until either welcome button was tapped once).
    Q_INVOKABLE QVariant Action_CanShowNewFeature(const QVariantMap &params);
    // A new navigation stack with the welcome page at its root; "clickTypeBlock" gets the
    // button the merchant chose (0 "登录", 1 "快速注册").
    Q_INVOKABLE QVariant Action_InitWelcomeControllerCallBack(const QVariantMap &params);
    // The business-settings rows, {"title", "vcName"} each: message settings (with the push
    // right or an organisation session), device management, the main-scene module's own rows,
    // customer-service settings (when the service account is enabled).
    Q_INVOKABLE QVariant Action_BusinessSetEnters(const QVariantMap &params);
};
