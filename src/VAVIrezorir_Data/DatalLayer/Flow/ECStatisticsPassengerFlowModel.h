#pragma once
// One statistics indicator of the trade and passenger-flow pages: shown as a tile of the
// indicator pager, its id asked for its trend chart. Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>

#include <memory>

struct ECStatisticsPassengerFlowModel;
using ECStatisticsPassengerFlowModelPtr = std::shared_ptr<ECStatisticsPassengerFlowModel>;

struct ECStatisticsPassengerFlowModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(int flag MEMBER flag)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString rate MEMBER rate WRITE setRate)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString explain MEMBER explain)

public:
    int flag = 0; // -1 falling, anything else rising
    QString name;
    QString ID; // sent as "indexId" by the chart requests
    QString rate; // without any "-": the direction is carried by flag alone
    QString value;
    QString explain;

    void setRate(const QString &text);
    bool isRising() const { return flag != -1; }

    bool operator==(const ECStatisticsPassengerFlowModel &) const = default;

    // Anything but an object gives null.
    static ECStatisticsPassengerFlowModelPtr modelWithJson(const QJsonValue &data);
};
