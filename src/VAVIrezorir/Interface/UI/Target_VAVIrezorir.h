#pragma once
// The e-commerce workbench module's public face: the mediator finds it by the module name
// "VAVIrezorir". It builds the e-commerce main tab bar and hands out the module's application
// delegate. Keeps no state. GUI thread.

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
};
