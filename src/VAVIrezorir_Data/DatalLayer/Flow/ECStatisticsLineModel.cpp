/*
 * Parses a chart line and derives labels, value texts and maximum from its [label, value] pairs.
 * setData feeds setPointValues, which raises the maximum, so a fresh derivation has to start from
 * a reset maxValue.
 */
#include "ECStatisticsLineModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonObject>
#include <QMetaType>

void ECStatisticsLineModel::setData(const QVariantList &pairs)
{
    data = pairs;
    QStringList labels;
    QStringList values;
    for (const QVariant &entry : pairs) {
        if (entry.typeId() != QMetaType::QVariantList && entry.typeId() != QMetaType::QStringList)
            continue;
        const QVariantList pair = entry.toList();
        if (pair.isEmpty())
            continue;
        // The label goes in before the size check, so `times` can end up longer than
        // `pointValues`.
        labels.append(QNModelMapper::textOf(pair.at(0)));
        if (pair.size() < 2)
            continue;
        const QVariant &value = pair.at(1);
        // Text stays exactly as sent, while a number such as 3.14159 becomes "3.14" and 12 stays
        // "12".
        if (value.typeId() == QMetaType::QString) {
            values.append(value.toString());
            continue;
        }
        QString text = QNModelMapper::textOf(value);
        if (text.contains(u'.'))
            text = QNString::decimalNumberWithDouble(QNString::doubleVauleFromString(text));
        values.append(text);
    }
    times = labels;
    setPointValues(values);
}

void ECStatisticsLineModel::setPointValues(const QStringList &values)
{
    pointValues = values;
    for (const QString &value : values) {
        // Compares with the maximum so far: from 0, the values "3.5" and "-2" give 3.5.
        const double reading = QNString::doubleVauleFromString(value);
        if (reading > maxValue)
            maxValue = reading;
    }
}

ECStatisticsLineModelPtr ECStatisticsLineModel::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    const QJsonObject object = data.toObject();
    auto line = std::make_shared<ECStatisticsLineModel>(QNModelMapper::map<ECStatisticsLineModel>(object));
    if (object.contains(QStringLiteral("data"))) {
        // Clears a maximum that was sent or raised during mapping, as setPointValues never lowers
        // it: a sent 100 with data values 3 and 8 ends as 8.
        line->maxValue = 0;
        line->setData(line->data);
    }
    return line;
}

#include "moc_ECStatisticsLineModel.cpp"
