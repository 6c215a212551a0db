#pragma once
// One group of a card template's member-data form: a fixed list of fields (isFieldRepeat 0) or
// a repeatable group whose units are in groupValue, up to maxLimitGroup of them. groupId is the
// server's number as sent (invalid when absent). Value type, any thread.

#include "ECOpenMemeberCardFieldsModel.h"
#include "ECOpenMemeberGroupValueModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

struct ECOpenMemeberCardGroupListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariant groupId MEMBER groupId)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(qint64 isFieldRepeat MEMBER isFieldRepeat)
    Q_PROPERTY(qint64 maxLimitGroup MEMBER maxLimitGroup)
    Q_PROPERTY(QList<ECOpenMemeberCardFieldsModel> fieldList MEMBER fieldList)
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(ECOpenMemeberGroupValueModel groupValue MEMBER groupValue)

public:
    QVariant groupId;
    qint64 type = 0;
    qint64 isFieldRepeat = 0;
    qint64 maxLimitGroup = 0;
    QList<ECOpenMemeberCardFieldsModel> fieldList;
    QString groupName;
    ECOpenMemeberGroupValueModel groupValue;

    bool isRepeatable() const { return isFieldRepeat != 0; }

    bool operator==(const ECOpenMemeberCardGroupListModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemeberCardGroupListModel)
