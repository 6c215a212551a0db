#pragma once
// The merged workbench's only public face: the mediator finds it by the module name
// "QNMergeWorkBench". It builds the main tab bar, opens the module's own pages that routes
// reach, hands out the module's application delegate and turns instructions into a
// notification. Keeps no state. GUI thread.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

inline const QString QNNotificationExcuteInstruction = QStringLiteral("QNNotificationExcuteInstruction");

class Target_QNMergeWorkBench : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_QNMergeWorkBench() = default;
    ~Target_QNMergeWorkBench() override;

    // A new main tab bar (the caller owns it), made from the whole dictionary.
    Q_INVOKABLE QVariant Action_MainTabBarController(const QVariantMap &params);
    // Pushes the page a native route names ("routerUrl") on "navigationController" with
    // "params" as its delivered parameters; only the aggregated scan page is reachable.
    Q_INVOKABLE void Action_RouterJump(const QVariantMap &params);
    // A new application delegate of the module (the caller owns it).
    Q_INVOKABLE QVariant Action_QNMWBAppDelegate(const QVariantMap &params);
    Q_INVOKABLE void Action_excuteInstruction(const QVariantMap &params);
};
