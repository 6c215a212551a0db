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
    // Pushes the store list on "superController"'s navigation stack; nothing without it.
    Q_INVOKABLE QVariant Action_PushToSelAccountViewController(const QVariantMap &params);
    // Area-code sheet; "callBlock" gets the chosen zone as {zone, zoneName, displayName}.
    Q_INVOKABLE QVariant Action_SelectedAreaCode(const QVariantMap &params);
    // Country/area chooser of "type"; "callBlock" gets the chosen levels as a list of maps.
    Q_INVOKABLE QVariant Action_ChooseCountryArea(const QVariantMap &params);
};
