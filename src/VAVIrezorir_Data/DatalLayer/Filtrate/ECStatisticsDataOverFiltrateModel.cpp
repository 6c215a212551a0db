/*
 * Turns the server's periods into models and keeps three kinds of text in step with the dates. The
 * setters derive the day texts, and the transform then composes the display text from them, so it
 * has to run last. Copies take the same path through JSON, which makes them independent of the
 * model they came from.
 */
#include "ECStatisticsDataOverFiltrateModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>

namespace {
const QString &dataOverFiltrateDayFormat()
{
    static const QString format = QStringLiteral("yyyy.MM.dd");
    return format;
}

// A key the server sent with a value: only those run the date setters, as a field left out
// keeps its (empty) day text.
bool dataOverFiltrateHasValue(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    return !value.isUndefined() && !value.isNull();
}
} // namespace

void ECStatisticsDataOverFiltrateModel::setBeginDate(qint64 value)
{
    beginDate = value;
    beginDateStr = QNString::dateWithTimeInterval(value, dataOverFiltrateDayFormat());
}

void ECStatisticsDataOverFiltrateModel::setEndDate(qint64 value)
{
    endDate = value;
    endDateStr = QNString::dateWithTimeInterval(value, dataOverFiltrateDayFormat());
}

bool ECStatisticsDataOverFiltrateModel::modelCustomTransformFromDictionary(const QJsonObject &)
{
    // dateType 0 is also the default, so a period sent without a type shows its name. A custom
    // period from 2024.03.01 to 2024.03.07 reads "2024.03.01 - 2024.03.07"; with one day text
    // missing, disDateStr stays as it was.
    if (dateType == kDateTypeToday || dateType == kDateTypeYesterday)
        disDateStr = name;
    else if (!beginDateStr.isEmpty() && !endDateStr.isEmpty())
        disDateStr = QStringLiteral("%1 - %2").arg(beginDateStr, endDateStr);
    return true;
}

ECStatisticsDataOverFiltrateModelPtr ECStatisticsDataOverFiltrateModel::copyModel() const
{
    return modelWithJson(toJson());
}

QJsonObject ECStatisticsDataOverFiltrateModel::toJson() const
{
    return QNModelMapper::toJson(*this);
}

ECStatisticsDataOverFiltrateModelPtr ECStatisticsDataOverFiltrateModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsDataOverFiltrateModel>();
    if (!json.isObject())
        return model;
    const QJsonObject object = json.toObject();
    QNModelMapper::mapInto(model.get(), ECStatisticsDataOverFiltrateModel::staticMetaObject, object);
    // The properties are plain members, so mapping does not run the setters; each date is passed
    // through its own setter to derive the day text, which replaces one sent directly. A date of 0
    // counts as a value.
    if (dataOverFiltrateHasValue(object, QStringLiteral("beginDate")))
        model->setBeginDate(model->beginDate);
    if (dataOverFiltrateHasValue(object, QStringLiteral("endDate")))
        model->setEndDate(model->endDate);
    model->modelCustomTransformFromDictionary(object);
    return model;
}

QList<ECStatisticsDataOverFiltrateModelPtr> ECStatisticsDataOverFiltrateModel::modelsWithJson(const QJsonValue &array)
{
    QList<ECStatisticsDataOverFiltrateModelPtr> periods;
    // toArray gives an empty array for anything else, so such input yields an empty list.
    for (const QJsonValue &period : array.toArray()) {
        if (period.isObject())
            periods.append(modelWithJson(period));
    }
    return periods;
}

#include "moc_ECStatisticsDataOverFiltrateModel.cpp"
