/*
 * Carries the buyer's fields as gadget properties, so they can be read and written by name; the
 * nickname's class info lists two key spellings for it.
 */
#pragma once
// The buyer a settlement answer names. Value type, any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECSettlementBuyerInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.nickName", "nickname|nickName")
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(QString memberLevelName MEMBER memberLevelName)
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(QString phone MEMBER phone)

public:
    qint64 wid = 0;
    QString memberLevelName;
    QString nickName;
    QString phone;

    // Compares the base part and all fields, including any added later.
    bool operator==(const ECSettlementBuyerInfoModel &) const = default;
};
