/*
 * Walks the chosen levels from street up to province to find the deepest one, and from country
 * down to street to join their names.
 */
#include "QNSTAreaModel.h"

#include "QNString.h"

namespace {
const QString kRegionAllName = QStringLiteral("全部");

// A level's name as it takes part in a joined path: the server's null spellings count as none.
QString regionPathPart(const std::optional<QNAreaModel> &model)
{
    if (!model || QNString::isEmpty(model->name))
        return QString();
    return model->name;
}
} // namespace

std::optional<QNAreaModel> QNSTAreaModel::laststModel() const
{
    for (const auto *level : {&ststreedModel, &stdistrictModel, &stcityModel, &stprovinceModel}) {
        if (*level)
            return *level;
    }
    return std::nullopt;
}

QString QNSTAreaModel::areaName() const
{
    // Unlike laststModel(), this passes over a chosen level whose name is empty: an unnamed street
    // under district "朝阳区" gives "朝阳区".
    for (const auto *level : {&ststreedModel, &stdistrictModel, &stcityModel, &stprovinceModel}) {
        if (*level && !(*level)->name.isEmpty())
            return (*level)->name;
    }
    return kRegionAllName;
}

QString QNSTAreaModel::fullAreaName() const
{
    QString joined;
    // Equal neighbours are not merged: province "北京市", city "北京市" and district "朝阳区" give
    // "北京市北京市朝阳区".
    for (const auto *level : {&stcountryModel, &stprovinceModel, &stcityModel, &stdistrictModel, &ststreedModel})
        joined += regionPathPart(*level);
    return joined.isEmpty() ? kRegionAllName : joined;
}

#include "moc_QNSTAreaModel.cpp"
