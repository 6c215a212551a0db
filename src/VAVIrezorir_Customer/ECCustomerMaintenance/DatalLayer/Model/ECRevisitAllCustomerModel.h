#pragma once
// One customer of a revisit task: who it is, its phone (empty when none is bound), when it was
// last revisited and the titles of the tasks it belongs to. genderIcon and taskContent are
// derived by fillDerived() once the record is read. Value type; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>

struct ECRevisitAllCustomerModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 customerWid MEMBER customerWid)
    Q_PROPERTY(QString customerNick MEMBER customerNick)
    Q_PROPERTY(qint64 customerGender MEMBER customerGender)
    Q_PROPERTY(QString customerPhone MEMBER customerPhone)
    Q_PROPERTY(QString headUrl MEMBER headUrl)
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString lastRevisitTime MEMBER lastRevisitTime)
    Q_PROPERTY(QStringList relateCyclicQuest MEMBER relateCyclicQuest)

public:
    qint64 customerWid = 0;
    QString customerNick;
    qint64 customerGender = 0;
    QString customerPhone;
    QString headUrl;
    qint64 cyclicQuestId = 0;
    // Null when the server sent none.
    QString lastRevisitTime;
    QStringList relateCyclicQuest;

    // Picture name of the gender mark; empty for anything but 1 and 2.
    QString genderIcon;
    // One "· title" line per related task.
    QString taskContent;
    // The row height once measured (0: not yet), kept with the row.
    double cellHeight = 0;

    void fillDerived()
    {
        if (customerGender == 1)
            genderIcon = QStringLiteral("EC_customer_male_icon");
        else if (customerGender == 2)
            genderIcon = QStringLiteral("EC_customer_female_icon");
        else
            genderIcon.clear();
        taskContent.clear();
        for (qsizetype i = 0; i < relateCyclicQuest.size(); ++i)
            taskContent += (i == 0 ? QStringLiteral("· %1") : QStringLiteral("\n· %1")).arg(relateCyclicQuest.at(i));
    }

    bool operator==(const ECRevisitAllCustomerModel &) const = default;
};

// The "data" of a page of a revisit task's customers.
struct ECRevisitAllCustomerPageModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECRevisitAllCustomerModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECRevisitAllCustomerModel> pageList;
    qint64 totalCount = 0;
};

using ECRevisitAllCustomerModelPtr = std::shared_ptr<ECRevisitAllCustomerModel>;

Q_DECLARE_METATYPE(ECRevisitAllCustomerModel)
