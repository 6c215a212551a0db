#include "PZAppConfigRouterModel.h"

#include <QJsonArray>

void PZAppConfigRouterModel::setRouterList(const QList<PZAppConfigRouterItemPtr> &list)
{
    m_routerList = list;
    parsedOrginRouterList.clear();
    parsedPZMiniRouterList.clear();
    parsedVantorRouterList.clear();
    parsedH5RouterList.clear();
    routerMap.clear();
    for (const auto &item : list) {
        if (!item)
            continue;
        QList<PZAppConfigRouterItemPtr> *typed = nullptr;
        switch (item->implType) {
        case PZAppConfigRouterItemModel::Native: typed = &parsedOrginRouterList; break;
        case PZAppConfigRouterItemModel::MiniProgram: typed = &parsedPZMiniRouterList; break;
        case PZAppConfigRouterItemModel::Container: typed = &parsedVantorRouterList; break;
        case PZAppConfigRouterItemModel::WebPage: typed = &parsedH5RouterList; break;
        default: break;
        }
        if (typed) {
            if (item->preloadFlag)
                typed->prepend(item);
            else
                typed->append(item);
        }
        if (!item->virtualUrl.isEmpty())
            routerMap.insert(item->virtualUrl, item);
    }
}

PZAppConfigRouterModel PZAppConfigRouterModel::modelWithJSONArray(const QJsonArray &list)
{
    QList<PZAppConfigRouterItemPtr> items;
    for (const QJsonValue &value : list) {
        if (value.isObject())
            items.append(PZAppConfigRouterItemModel::modelWithJSON(value.toObject()));
    }
    PZAppConfigRouterModel model;
    model.setRouterList(items);
    return model;
}
