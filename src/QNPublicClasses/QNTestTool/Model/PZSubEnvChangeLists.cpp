#include "PZSubEnvChangeLists.h"

#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace PZSubEnvChangeLists {

QString useKey() { return QString::fromLatin1(PZSubEnvChangeUseDataListKey); }
QString norKey() { return QString::fromLatin1(PZSubEnvChangeNorDataListKey); }

namespace {
PZSubEnvChangeModelList subEnvModelsOf(const QVariantList &items, bool use)
{
    PZSubEnvChangeModelList models;
    for (const QVariant &item : items) {
        // A hand-edited list may hold other values; they are not headers and are skipped.
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        QVariantMap params = item.toMap();
        params.insert(QStringLiteral("isUse"), use ? 1 : 0);
        auto model = std::make_shared<PZSubEnvChangeModel>(params);
        model->isUse = use;
        models.append(model);
    }
    return models;
}

QVariantList subEnvParamsOf(const PZSubEnvChangeModelList &models)
{
    QVariantList items;
    for (const PZSubEnvChangeModelPtr &model : models)
        items.append(model->sourceParams);
    return items;
}
} // namespace

Lists load()
{
    return {subEnvModelsOf(QNUserDefaults::arrayForKey(useKey()), true),
            subEnvModelsOf(QNUserDefaults::arrayForKey(norKey()), false)};
}

bool holds(const Lists &lists, int section, int row, const PZSubEnvChangeModelPtr &model)
{
    if (!model || section < 0 || section >= int(lists.size()))
        return false;
    const PZSubEnvChangeModelList &list = lists[size_t(section)];
    return row >= 0 && row < list.size() && list.at(row) == model;
}

bool remove(Lists &lists, int section, int row, const PZSubEnvChangeModelPtr &model)
{
    if (!holds(lists, section, row, model))
        return false;
    PZSubEnvChangeModelList &own = lists[size_t(section)];
    own.removeAt(row);
    QNUserDefaults::setArray(subEnvParamsOf(own), model->isUse ? useKey() : norKey());
    return true;
}

bool toggle(Lists &lists, int section, int row, const PZSubEnvChangeModelPtr &model)
{
    if (!holds(lists, section, row, model))
        return false;
    const QString ownKey = model->isUse ? useKey() : norKey();
    const QString otherKey = model->isUse ? norKey() : useKey();
    PZSubEnvChangeModelList &own = lists[size_t(section)];
    own.removeAt(row);
    // The other list is read as stored, so items another writer added since the load stay.
    QVariantList other = QNUserDefaults::arrayForKey(otherKey);
    other.append(model->sourceParams);
    QNUserDefaults::setArray(subEnvParamsOf(own), ownKey);
    QNUserDefaults::setArray(other, otherKey);
    return true;
}

namespace {
// An item as the user sees it: the flag the page adds on load does not tell two items apart.
QVariantMap subEnvShownPart(QVariantMap item)
{
    item.remove(QStringLiteral("isUse"));
    return item;
}
} // namespace

bool saveEdited(const QString &listKey, const PZSubEnvChangeModelPtr &model, const PZSubEnvChangeModelList &dataList,
                const QString &key, const QString &value, const QString &desc)
{
    if (!model || !dataList.contains(model))
        return false;
    // The list is rewritten as it is stored now, not from the page's copy, so items another
    // page or an earlier save wrote since the page loaded are kept; the edited item is the
    // stored one it was loaded from.
    QVariantList items = QNUserDefaults::arrayForKey(listKey);
    const QVariantMap loaded = subEnvShownPart(model->sourceParams);
    for (QVariant &item : items) {
        if (item.typeId() != QMetaType::QVariantMap || subEnvShownPart(item.toMap()) != loaded)
            continue;
        QVariantMap edited = model->sourceParams;
        edited.insert(QStringLiteral("key"), key);
        edited.insert(QStringLiteral("value"), value);
        edited.insert(QStringLiteral("desc"), desc);
        item = edited;
        QNUserDefaults::setArray(items, listKey);
        return true;
    }
    return false;
}

void saveAdded(const QString &listKey, const PZSubEnvChangeModelList &, const QString &key, const QString &value,
               const QString &desc)
{
    // Appended to the list as stored now (see saveEdited).
    QVariantList items = QNUserDefaults::arrayForKey(listKey);
    items.append(QVariantMap{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}, {QStringLiteral("desc"), desc}});
    QNUserDefaults::setArray(items, listKey);
}

} // namespace PZSubEnvChangeLists
