#pragma once
// One trend line of a chart answer. Setting `data` (pairs [x label, value]) derives `times` and
// `pointValues`; setting `pointValues` raises `maxValue` (never below its current value, so a
// line of negative values keeps 0). Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

struct ECStatisticsLineModel;
using ECStatisticsLineModelPtr = std::shared_ptr<ECStatisticsLineModel>;

struct ECStatisticsLineModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString innerSize MEMBER innerSize)
    Q_PROPERTY(QString memberNum MEMBER memberNum)
    Q_PROPERTY(QVariantList data MEMBER data WRITE setData)
    Q_PROPERTY(QStringList times MEMBER times)
    Q_PROPERTY(QStringList pointValues MEMBER pointValues WRITE setPointValues)
    Q_PROPERTY(double maxValue MEMBER maxValue)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(bool isRate MEMBER isRate)
    Q_PROPERTY(QString colour MEMBER colour)
    Q_PROPERTY(bool isDefault MEMBER isDefault)

public:
    QString name;
    QString innerSize; // legend text in the overview's indicator chart
    QString memberNum; // member count of a customer group
    QVariantList data; // pairs [x label, value]
    QStringList times;
    QStringList pointValues;
    double maxValue = 0;
    QString type;
    bool isRate = false;
    QString colour; // six hex digits without "#"; empty: the consumer's default
    bool isDefault = false;

    // A pair with one element adds a label without a value; an empty pair or an entry that is
    // no list adds nothing. A value that is no text is written as text, with two decimals
    // ("%.2f") when that text holds a ".".
    void setData(const QVariantList &pairs);
    void setPointValues(const QStringList &values);

    bool operator==(const ECStatisticsLineModel &) const = default;

    // Anything but an object gives null. When the answer carries "data", the labels, values
    // and maximum derived from it win over any sent directly.
    static ECStatisticsLineModelPtr modelWithJson(const QJsonValue &data);
};
