#pragma once
// The condition keys the customer list query accepts under `queryParameter`: the filter pages
// write them into the list's query dictionary and the list service sends that dictionary as it
// is. The record names the keys and their types; `queryKeys()` lists them for the code that
// writes or clears conditions. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct ECMyCustomerQueryParameterModel : QNBaseModel
{
    Q_GADGET
    // id lists
    Q_PROPERTY(QList<qint64> channelIdList MEMBER channelIdList)
    Q_PROPERTY(QList<qint64> tagIdList MEMBER tagIdList)
    Q_PROPERTY(QList<qint64> membershipRankList MEMBER membershipRankList)
    Q_PROPERTY(QList<qint64> tuikeRankIdList MEMBER tuikeRankIdList)
    Q_PROPERTY(QList<qint64> customerIdentityList MEMBER customerIdentityList)
    // card and keyword
    Q_PROPERTY(qint64 cardType MEMBER cardType)
    Q_PROPERTY(qint64 searchKey MEMBER searchKey)
    Q_PROPERTY(QString searchKeyWord MEMBER searchKeyWord)
    // person
    Q_PROPERTY(qint64 gender MEMBER gender)
    Q_PROPERTY(qint64 age MEMBER age)
    Q_PROPERTY(qint64 provinceCode MEMBER provinceCode)
    Q_PROPERTY(qint64 cityCode MEMBER cityCode)
    Q_PROPERTY(qint64 income MEMBER income)
    Q_PROPERTY(qint64 education MEMBER education)
    // dates, milliseconds since 1970
    Q_PROPERTY(qint64 customerStartTime MEMBER customerStartTime)
    Q_PROPERTY(qint64 customerEndTime MEMBER customerEndTime)
    Q_PROPERTY(qint64 membershipStartTime MEMBER membershipStartTime)
    Q_PROPERTY(qint64 membershipEndTime MEMBER membershipEndTime)
    Q_PROPERTY(qint64 startConsumeTime MEMBER startConsumeTime)
    Q_PROPERTY(qint64 endConsumeTime MEMBER endConsumeTime)
    // ranges
    Q_PROPERTY(qint64 startPoint MEMBER startPoint)
    Q_PROPERTY(qint64 endPoint MEMBER endPoint)
    Q_PROPERTY(qint64 startBalance MEMBER startBalance)
    Q_PROPERTY(qint64 endBalance MEMBER endBalance)
    Q_PROPERTY(qint64 startTotalRechargeNum MEMBER startTotalRechargeNum)
    Q_PROPERTY(qint64 endTotalRechargeNum MEMBER endTotalRechargeNum)
    Q_PROPERTY(qint64 startTotalRechargeAmount MEMBER startTotalRechargeAmount)
    Q_PROPERTY(qint64 endTotalRechargeAmount MEMBER endTotalRechargeAmount)
    Q_PROPERTY(qint64 startConsumeNum MEMBER startConsumeNum)
    Q_PROPERTY(qint64 endConsumeNum MEMBER endConsumeNum)
    Q_PROPERTY(qint64 startConsumeAmount MEMBER startConsumeAmount)
    Q_PROPERTY(qint64 endConsumeAmount MEMBER endConsumeAmount)
    Q_PROPERTY(qint64 startAverageOrderPrice MEMBER startAverageOrderPrice)
    Q_PROPERTY(qint64 endAverageOrderPrice MEMBER endAverageOrderPrice)
    Q_PROPERTY(qint64 startRightSafeguardNum MEMBER startRightSafeguardNum)
    Q_PROPERTY(qint64 endRightSafeguardNum MEMBER endRightSafeguardNum)
    Q_PROPERTY(qint64 startRightSafeguardAmount MEMBER startRightSafeguardAmount)
    Q_PROPERTY(qint64 endRightSafeguardAmount MEMBER endRightSafeguardAmount)
    // kinds
    Q_PROPERTY(qint64 membership MEMBER membership)
    Q_PROPERTY(qint64 tuike MEMBER tuike)
    Q_PROPERTY(qint64 fans MEMBER fans)
    Q_PROPERTY(qint64 generalCustomer MEMBER generalCustomer)

public:
    // `searchKey` of a search by text (the customer's nickname or phone in `searchKeyWord`).
    static constexpr qint64 SearchByText = 8;

    QList<qint64> channelIdList;
    QList<qint64> tagIdList;
    QList<qint64> membershipRankList;
    QList<qint64> tuikeRankIdList;
    QList<qint64> customerIdentityList;
    qint64 cardType = 0;
    qint64 searchKey = 0;
    QString searchKeyWord;
    qint64 gender = 0;
    qint64 age = 0;
    qint64 provinceCode = 0;
    qint64 cityCode = 0;
    qint64 income = 0;
    qint64 education = 0;
    qint64 customerStartTime = 0;
    qint64 customerEndTime = 0;
    qint64 membershipStartTime = 0;
    qint64 membershipEndTime = 0;
    qint64 startConsumeTime = 0;
    qint64 endConsumeTime = 0;
    qint64 startPoint = 0;
    qint64 endPoint = 0;
    qint64 startBalance = 0;
    qint64 endBalance = 0;
    qint64 startTotalRechargeNum = 0;
    qint64 endTotalRechargeNum = 0;
    qint64 startTotalRechargeAmount = 0;
    qint64 endTotalRechargeAmount = 0;
    qint64 startConsumeNum = 0;
    qint64 endConsumeNum = 0;
    qint64 startConsumeAmount = 0;
    qint64 endConsumeAmount = 0;
    qint64 startAverageOrderPrice = 0;
    qint64 endAverageOrderPrice = 0;
    qint64 startRightSafeguardNum = 0;
    qint64 endRightSafeguardNum = 0;
    qint64 startRightSafeguardAmount = 0;
    qint64 endRightSafeguardAmount = 0;
    qint64 membership = 0;
    qint64 tuike = 0;
    qint64 fans = 0;
    qint64 generalCustomer = 0;

    bool operator==(const ECMyCustomerQueryParameterModel &) const = default;

    // Every condition key, in declaration order (the shared row height is none).
    static QStringList queryKeys();
};

Q_DECLARE_METATYPE(ECMyCustomerQueryParameterModel)
