/*
 * Builds the fiscal-period filter from the server's answer and compares and titles its choices.
 * Parsing runs downwards, the filter creating its years and each year its cycles, and a default is
 * chosen once all years are in place. The chosen year and cycle are the same shared objects as
 * those in the lists, so a change made through one is seen through the other. Null pointers are
 * allowed for choices, but the lists filled here hold none.
 */
#include "ECStatisticsStaticGuideFiltrateCycleModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECStatisticsStaticGuideFiltrateYearModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

ECStatisticsStaticGuideFiltrateCycleModelPtr ECStatisticsStaticGuideFiltrateCycleModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>();
    if (json.isObject())
        QNModelMapper::mapInto(model.get(), staticMetaObject, json.toObject());
    return model;
}

bool ECStatisticsStaticGuideFiltrateYearModel::operator==(const ECStatisticsStaticGuideFiltrateYearModel &other) const
{
    // The cast selects the base's own comparison; without it this operator would call itself
    // endlessly. The list sizes are compared here so that the loop below can index both lists with
    // one counter.
    if (!(static_cast<const QNBaseModel &>(*this) == other) || fiscalYear != other.fiscalYear || isCanClick != other.isCanClick
        || cycleType != other.cycleType || isSelect != other.isSelect || yearBeginDate != other.yearBeginDate
        || yearEndDate != other.yearEndDate || cycleDetailVoList.size() != other.cycleDetailVoList.size()
        || !ECStatisticsStaticGuideFiltrateCycleModel::same(selectCycleModel, other.selectCycleModel))
        return false;
    for (qsizetype i = 0; i < cycleDetailVoList.size(); ++i) {
        // Cycles are compared position by position, so the same cycles in another order make the
        // years unequal.
        if (!ECStatisticsStaticGuideFiltrateCycleModel::same(cycleDetailVoList.at(i), other.cycleDetailVoList.at(i)))
            return false;
    }
    return true;
}

bool ECStatisticsStaticGuideFiltrateYearModel::same(const ECStatisticsStaticGuideFiltrateYearModelPtr &a,
                                                    const ECStatisticsStaticGuideFiltrateYearModelPtr &b)
{
    // The pointer comparison settles the shared-object and both-null cases first; the values are
    // read only when neither side is null.
    return a == b || (a && b && *a == *b);
}

ECStatisticsStaticGuideFiltrateCycleModelPtr ECStatisticsStaticGuideFiltrateYearModel::cycleNamed(const QString &cycleName) const
{
    for (const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle : cycleDetailVoList) {
        // With duplicate names the first in list order wins. The entries are dereferenced
        // unchecked, which relies on the list holding no null, as modelWithJson ensures.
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
    // A negative height means none has been set yet; a height of zero or more is kept.
    if (model->cellHeight < 0)
        model->cellHeight = ECStatisticsStaticGuideFiltrateModel::gridHeight(model->cycleDetailVoList.size());
    return model;
}

double ECStatisticsStaticGuideFiltrateModel::gridHeight(qsizetype count)
{
    // Adding 2 before the integer division rounds the rows up: 7 chips give 9 / 3 = 3 rows and
    // 135, while no chips give 2 / 3 = 0 rows and 0.
    return 45.0 * double((count + 2) / 3);
}

QString ECStatisticsStaticGuideFiltrateModel::titleOf(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    // Null is carried down from model to year to cycle, so a missing link just empties its part:
    // year "2024" without a cycle reads "2024".
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = model ? model->selectYearModel : nullptr;
    const ECStatisticsStaticGuideFiltrateCycleModelPtr cycle = year ? year->selectCycleModel : nullptr;
    const QString title = (year ? year->fiscalYear : QString()) + (cycle ? cycle->cycleName : QString());
    return title.isEmpty() ? QStringLiteral("-") : title;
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
    if (model->cellHeight < 0)
        model->cellHeight = gridHeight(model->fiscalYearList.size());
    // The default is the latest choosable cycle of the latest choosable year that has one (the
    // list's own objects; the sheet compares choices by value, so a copied choice matches too).
    for (auto year = model->fiscalYearList.crbegin(); year != model->fiscalYearList.crend(); ++year) {
        // Walking backwards takes the last entry as the latest, so this relies on the server
        // listing the years in ascending order.
        if (!(*year)->isCanClick)
            continue;
        for (auto cycle = (*year)->cycleDetailVoList.crbegin(); cycle != (*year)->cycleDetailVoList.crend(); ++cycle) {
            // If the last of three years is choosable but none of its cycles is, the search moves
            // on to the second year. Years passed over keep a null selectCycleModel.
            if ((*cycle)->isCanClick) {
                (*year)->selectCycleModel = *cycle;
                model->selectYearModel = *year;
                model->hasDefault = true;
                return model;
            }
        }
        model->hasDefault = false;
    }
    return model;
}
