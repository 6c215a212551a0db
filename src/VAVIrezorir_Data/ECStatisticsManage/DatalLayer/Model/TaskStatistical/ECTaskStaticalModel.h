#pragma once
// One guide task of the task statistics page and its figures, as the server words and formats
// them (nothing is reformatted on the device). Values filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECTaskStaticalCellModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString title;
    QString value;

    bool operator==(const ECTaskStaticalCellModel &) const = default;
};

struct ECTaskStaticalModel;
using ECTaskStaticalModelPtr = std::shared_ptr<ECTaskStaticalModel>;

struct ECTaskStaticalModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 taskId MEMBER taskId)
    Q_PROPERTY(QString taskName MEMBER taskName)
    Q_PROPERTY(QString taskTime MEMBER taskTime)
    Q_PROPERTY(QString taskTarget MEMBER taskTarget)
    Q_PROPERTY(QString taskCompleteDesc MEMBER taskCompleteDesc)
    Q_PROPERTY(qint64 completeRate MEMBER completeRate)
    Q_PROPERTY(QList<ECTaskStaticalCellModel> data MEMBER data)

public:
    qint64 taskId = 0;
    QString taskName;
    QString taskTime;
    QString taskTarget;
    QString taskCompleteDesc;
    qint64 completeRate = 0;
    QList<ECTaskStaticalCellModel> data;

    static ECTaskStaticalModelPtr modelWithJson(const QJsonValue &json);
};
