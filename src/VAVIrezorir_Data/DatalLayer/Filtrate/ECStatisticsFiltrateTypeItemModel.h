#pragma once
// One option of a statistics filter group: a chip of the filter sheet. The chosen option of each
// group is handed to the statistics pages, which send `value` under `requestKey`. Held and passed
// as a shared pointer because the group compares its chosen option by identity. Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>

#include <memory>

struct ECStatisticsFiltrateTypeItemModel;
using ECStatisticsFiltrateTypeItemModelPtr = std::shared_ptr<ECStatisticsFiltrateTypeItemModel>;

struct ECStatisticsFiltrateTypeItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QJsonValue value MEMBER value)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString requestKey MEMBER requestKey)
    Q_PROPERTY(bool isUnlimited MEMBER isUnlimited)
    Q_PROPERTY(bool isSelect MEMBER isSelect)
    Q_PROPERTY(bool isUse MEMBER isUse)

public:
    // The value sent for the group, as the server wrote it (number or text).
    QJsonValue value;
    qint64 type = 0;
    QString name;
    // The group's request key, written when the sheet collects its choices.
    QString requestKey;
    bool isUnlimited = false;
    bool isSelect = false;
    // False: shown greyed and refused.
    bool isUse = false;

    bool operator==(const ECStatisticsFiltrateTypeItemModel &) const = default;

    // Never null; anything but an object gives an empty option.
    static ECStatisticsFiltrateTypeItemModelPtr modelWithJson(const QJsonValue &json);
};
