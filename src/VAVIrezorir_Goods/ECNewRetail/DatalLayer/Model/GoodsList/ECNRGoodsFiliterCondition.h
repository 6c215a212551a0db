#pragma once
// One chosen filter condition of the new-retail goods list, as the filter page hands it back and
// the list query sends it ({"filterType", "parentId", "filterId"}), and the one condition list
// the goods manager shares by pointer with its filter page and with the list service of every
// tab: the filter page rewrites that very list in place, and every tab's next query sends it.
// Values; main thread.

#include <QList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

struct ECNRGoodsFiliterCondition
{
    qint64 filterType = 0;
    qint64 parentId = 0;
    qint64 filterId = 0;

    bool operator==(const ECNRGoodsFiliterCondition &) const = default;

    QVariantMap toVariantMap() const
    {
        return {{QStringLiteral("filterType"), filterType},
                {QStringLiteral("parentId"), parentId},
                {QStringLiteral("filterId"), filterId}};
    }
};

using ECNRGoodsFiliterConditionList = QList<ECNRGoodsFiliterCondition>;
// The shared list: one object, held by the manager, the filter page's view model and each tab.
using ECNRGoodsFiliterConditionListPtr = std::shared_ptr<ECNRGoodsFiliterConditionList>;

// The list as the request body carries it.
inline QVariantList ecnrFiliterConditionsBody(const ECNRGoodsFiliterConditionList &conditions)
{
    QVariantList body;
    body.reserve(conditions.size());
    for (const ECNRGoodsFiliterCondition &condition : conditions)
        body << condition.toVariantMap();
    return body;
}
