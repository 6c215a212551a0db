#pragma once
// One revisit task of the signed-in guide as the task list shows it: its title, its period and
// whether customers are assigned to it (only then does it open). Value type; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECCustomerRevisitModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool hasCustomers MEMBER hasCustomers)
    Q_PROPERTY(QString cyclicQuestTime MEMBER cyclicQuestTime)

public:
    qint64 cyclicQuestId = 0;
    QString title;
    bool hasCustomers = false;
    QString cyclicQuestTime;

    bool operator==(const ECCustomerRevisitModel &) const = default;
};

// The paging part of the maintenance lists' answers; a missing or null count reads 0.
struct ECCusmainListTotal : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    qint64 totalCount = 0;

    bool operator==(const ECCusmainListTotal &) const = default;
};

// The "data" of a revisit task page.
struct ECCustomerRevisitPageModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECCustomerRevisitModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECCustomerRevisitModel> pageList;
    qint64 totalCount = 0;
};

using ECCustomerRevisitModelPtr = std::shared_ptr<ECCustomerRevisitModel>;

Q_DECLARE_METATYPE(ECCustomerRevisitModel)
Q_DECLARE_METATYPE(ECCusmainListTotal)
