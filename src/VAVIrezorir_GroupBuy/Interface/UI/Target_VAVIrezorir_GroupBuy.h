#pragma once
// The group-buy module's face to the mediator (target name "VAVIrezorir_GroupBuy"). The page
// actions push one page by class name from the page given as "superController" (nothing happens
// without one; a page not built into the app shows the house's missing-page fallback), handing
// on the whole dictionary, except the leader's ledger, which opens on its second tab and takes
// nothing else. The header action builds the e-commerce workbench's group-buy header and hands
// it back; the share action shows the community store's share sheet.
//
// Only "BuyActivityVC" (the workbench's entry table) may be named by configuration; every other
// action, and so every block a dictionary carries, comes from the app's own callers.
// Keeps no state of its own; a new object per call. GUI thread.

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class Target_VAVIrezorir_GroupBuy : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir_GroupBuy() = default;

    // The names the workbench's configuration may call (registered as outside actions).
    static QStringList configurationActions();

    Q_INVOKABLE void Action_BuyActivityVC(const QVariantMap &params);
    Q_INVOKABLE void Action_KlondikeVC(const QVariantMap &params);
    // Only {"selectIndex": 1} reaches the page.
    Q_INVOKABLE void Action_PerformancePageVC(const QVariantMap &params);
    Q_INVOKABLE void Action_ShowInfoVC(const QVariantMap &params);
    // "activityId", "title" and, when given, "indexPath" and "type" reach the page.
    Q_INVOKABLE void Action_ActivityDetailVC(const QVariantMap &params);
    // The header (caller owns it) for "reloadHeaderHeightCallBack", which hears its height.
    Q_INVOKABLE QVariant Action_GetWorkBenchHeaderView(const QVariantMap &params);
    // The community store's share sheet over the main window; pushes no page.
    Q_INVOKABLE void Action_CommunityShopVC(const QVariantMap &params);
};
