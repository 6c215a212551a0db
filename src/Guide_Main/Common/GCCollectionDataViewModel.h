#pragma once
// The guide module's analytics facade: shapes page-view and tap events (page name, element id,
// event type, the guide's wid) and hands them to the statistics pipeline. Stateless; main thread.

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class GCCollectionDataViewModel
{
public:
    // Page view of `pagename`; nothing for a missing dictionary.
    static void dotECommerceTypePvActionWithPagename(const QString &pagename, const std::optional<QVariantMap> &dotParam);
    // Tap on `elementid` of `pagename`; a non-empty "elementid" of the dictionary wins.
    static void dotECommerceTypeTapActionWithPagename(const QString &pagename, const QString &elementid,
                                                      const std::optional<QVariantMap> &dotParam);
    static void dotSigninAndawakenAppAction(const std::optional<QString> &eventType);
    static void dotWorkbenchTypePvActionWithdotParam(const std::optional<QVariantMap> &dotParam);
    static void dotWorkbenchTypeTapActionWithdotParam(const std::optional<QVariantMap> &dotParam);
    static void dotECommerceCollectionDataDotParam(const std::optional<QVariantMap> &dotParam);

    // Tests: sees every event before it is queued (empty to remove).
    using Observer = std::function<void(const QVariantMap &event)>;
    static void setObserverForTesting(Observer observer);
};
