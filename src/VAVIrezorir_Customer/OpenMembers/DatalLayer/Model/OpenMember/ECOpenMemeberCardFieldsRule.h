#pragma once
// The limits of a "date" or "number" field of a card template. Times are milliseconds since
// 1970; startTime 0 means no earliest date, endTime 0 means today. Value type, any thread.

#include "QNBaseModel.h"

#include <QMetaType>

struct ECOpenMemeberCardFieldsRule : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 modifyType MEMBER modifyType)
    Q_PROPERTY(qint64 modifyCount MEMBER modifyCount)
    Q_PROPERTY(qint64 startTime MEMBER startTime)
    Q_PROPERTY(qint64 endTime MEMBER endTime)
    Q_PROPERTY(double minNumber MEMBER minNumber)
    Q_PROPERTY(double maxNumber MEMBER maxNumber)

public:
    qint64 modifyType = 0;
    qint64 modifyCount = 0;
    qint64 startTime = 0;
    qint64 endTime = 0;
    double minNumber = 0;
    double maxNumber = 0;

    // A new rule with the six fields copied.
    ECOpenMemeberCardFieldsRule copy() const { return *this; }

    bool operator==(const ECOpenMemeberCardFieldsRule &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemeberCardFieldsRule)
