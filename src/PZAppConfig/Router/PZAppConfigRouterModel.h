#pragma once
// One route table: the entries in the server's order, the entries by kind (preload entries
// first) and the address map (a later entry with the same address wins). Main thread.

#include "PZAppConfigRouterItemModel.h"

#include <QHash>
#include <QList>

class PZAppConfigRouterModel
{
public:
    const QList<PZAppConfigRouterItemPtr> &routerList() const { return m_routerList; }
    // Builds the typed lists and the map.
    void setRouterList(const QList<PZAppConfigRouterItemPtr> &list);
    static PZAppConfigRouterModel modelWithJSONArray(const QJsonArray &list);

    QList<PZAppConfigRouterItemPtr> parsedOrginRouterList;
    QList<PZAppConfigRouterItemPtr> parsedPZMiniRouterList;
    QList<PZAppConfigRouterItemPtr> parsedVantorRouterList;
    QList<PZAppConfigRouterItemPtr> parsedH5RouterList;
    QHash<QString, PZAppConfigRouterItemPtr> routerMap;

private:
    QList<PZAppConfigRouterItemPtr> m_routerList;
};
