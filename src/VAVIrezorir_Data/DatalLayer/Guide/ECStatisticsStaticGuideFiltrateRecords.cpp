#include "ECStatisticsStaticGuideFiltrateCycleModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECStatisticsStaticGuideFiltrateYearModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

ECStatisticsStaticGuideFiltrateCycleModelPtr ECStatisticsStaticGuideFiltrateCycleModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>();
    if (json.isObject())
        QNModelMapper::mapInto(model.get(), staticMetaObject, json.toObject());
    return model;
}

ECStatisticsStaticGuideFiltrateCycleModelPtr ECStatisticsStaticGuideFiltrateYearModel::cycleNamed(const QString &cycleName) const
{
    for (const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle : cycleDetailVoList) {
        if (cycle->cycleName == cycleName)
            return cycle;
    }
    return nullptr;
}

ECStatisticsStaticGuideFiltrateYearModelPtr ECStatisticsStaticGuideFiltrateYearModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsStaticGuideFiltrateYearModel>();
    if (!json.isObject())
        return model;
    const QJsonObject object = json.toObject();
    QNModelMapper::mapInto(model.get(), staticMetaObject, object);
    for (const QJsonValue &cycle : object.value(QStringLiteral("cycleDetailVoList")).toArray()) {
        if (cycle.isObject())
            model->cycleDetailVoList.append(ECStatisticsStaticGuideFiltrateCycleModel::modelWithJson(cycle));
    }
    return model;
}

ECStatisticsStaticGuideFiltrateModelPtr ECStatisticsStaticGuideFiltrateModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsStaticGuideFiltrateModel>();
    if (!json.isObject())
        return model;
    const QJsonObject object = json.toObject();
    for (const QJsonValue &year : object.value(QStringLiteral("fiscalYearList")).toArray()) {
        if (year.isObject())
            model->fiscalYearList.append(ECStatisticsStaticGuideFiltrateYearModel::modelWithJson(year));
    }
    // The server names its choice; the sheet compares choices by identity, so they must be the
    // list's own objects.
    const QJsonObject chosenYear = object.value(QStringLiteral("selectYearModel")).toObject();
    const QString yearName = chosenYear.value(QStringLiteral("fiscalYear")).toString();
    for (const ECStatisticsStaticGuideFiltrateYearModelPtr &year : model->fiscalYearList) {
        if (!yearName.isEmpty() && year->fiscalYear == yearName) {
            model->selectYearModel = year;
            break;
        }
    }
    if (model->selectYearModel) {
        QJsonObject chosenCycle = object.value(QStringLiteral("selectCycleModel")).toObject();
        if (chosenCycle.isEmpty())
            chosenCycle = chosenYear.value(QStringLiteral("selectCycleModel")).toObject();
        const QString cycleName = chosenCycle.value(QStringLiteral("cycleName")).toString();
        if (!cycleName.isEmpty())
            model->selectYearModel->selectCycleModel = model->selectYearModel->cycleNamed(cycleName);
    }
    return model;
}
