#pragma once
// The guide module's only public face: the mediator finds it by the name "Guide_Main". It
// builds the workbench cards ("GetComponents") and opens the guide web page ("RouterJump").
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
    // "webview" with "loadUrl" in "params": pushes the guide web page; anything else does nothing.
    Q_INVOKABLE void Action_RouterJump(const QVariantMap &params);

    static const QString kMineCustomerRoute;
    static const QString kHotProductRoute;
    static const QString kMineTaskRoute;

    // The address of "loadUrl" decoded once and escaped once ("%" kept), so an address that
    // arrives already escaped is not escaped twice.
    static QString escapedLoadUrl(const QString &loadUrl);
};
