#pragma once
// One whole-order discount permission as the server answers it (the operator's own role, or the
// store manager's with the number that can authorise), and, once the editor has filled them in,
// the rate or amount chosen under it. The same record goes back to the server with the chosen
// discount, so whose permission it is (`entireOrderWid`, `roleType`, `roleList`) travels
// unchanged. Value; main thread.

#include "QNBaseModel.h"

#include <QJsonArray>
#include <QMetaType>
#include <QString>

struct ECWholeOrderDiscountRoleInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 roleType MEMBER roleType)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString zone MEMBER zone)
    Q_PROPERTY(qint64 entireOrderWid MEMBER entireOrderWid)
    Q_PROPERTY(double discount MEMBER discount)
    Q_PROPERTY(double reducePrice MEMBER reducePrice)
    Q_PROPERTY(QJsonArray roleList MEMBER roleList)
    Q_PROPERTY(qint64 entireOrderReduceType MEMBER entireOrderReduceType)
    Q_PROPERTY(double usedDiscount MEMBER usedDiscount)
    Q_PROPERTY(double usedReduceAmount MEMBER usedReduceAmount)

public:
    static constexpr qint64 OperatorRole = 1;
    static constexpr qint64 StoreManagerRole = 2;

    qint64 roleType = 0;
    QString phone;
    QString zone;
    qint64 entireOrderWid = 0;
    double discount = 0;    // deepest rate allowed, tenth scale; absent reads 0
    double reducePrice = 0; // largest amount off
    QJsonArray roleList;    // the server's role objects, sent back as they came
    qint64 entireOrderReduceType = 0; // chosen mode: 0 rate, 1 amount
    double usedDiscount = 0;
    double usedReduceAmount = 0;

    bool operator==(const ECWholeOrderDiscountRoleInfo &) const = default;
};

Q_DECLARE_METATYPE(ECWholeOrderDiscountRoleInfo)
