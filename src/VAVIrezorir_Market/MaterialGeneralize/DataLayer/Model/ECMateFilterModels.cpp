/*
 * Builds the filter records from JSON in two steps: the mapper fills the declared properties, then
 * the nested lists, which are not properties, are filled by hand.
 */
#include "ECMateFilterModels.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// A missing or non-array value gives an empty list, because toArray then returns an empty array.
template<class T>
QList<std::shared_ptr<T>> mapShared(const QJsonValue &array)
{
    QList<std::shared_ptr<T>> list;
    for (const QJsonValue &element : array.toArray()) {
        if (element.isObject())
            list.append(std::make_shared<T>(QNModelMapper::map<T>(element.toObject())));
    }
    return list;
}
} // namespace

ECMateFilterModelPtr ECMateFilterModel::modelWithJson(const QJsonValue &data)
{
    auto model = std::make_shared<ECMateFilterModel>();
    // The result is never null, so callers can read its lists without a test.
    if (!data.isObject())
        return model;
    const QJsonObject object = data.toObject();
    QNModelMapper::mapInto(model.get(), ECMateFilterModel::staticMetaObject, object);
    for (const QJsonValue &element : object.value(QStringLiteral("filterList")).toArray()) {
        if (!element.isObject())
            continue;
        auto item = std::make_shared<ECMateFilterItemModel>(QNModelMapper::map<ECMateFilterItemModel>(element.toObject()));
        // Needs its own step, as filterValueList has no Q_PROPERTY for the mapper to find.
        item->filterValueList = mapShared<ECMateFilterItemValueInfoModel>(element.toObject().value(QStringLiteral("filterValueList")));
        model->filterList.append(item);
    }
    // An answer carries sections or rows; the list whose key is absent simply stays empty.
    model->pageList = mapShared<ECMateFilterCellValueInfoModel>(object.value(QStringLiteral("pageList")));
    return model;
}

#include "moc_ECMateFilterModels.cpp"
