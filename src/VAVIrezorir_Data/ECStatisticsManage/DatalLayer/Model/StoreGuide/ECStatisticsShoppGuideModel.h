/*
 * Carries one set of guide figures as public data that the meta-object exposes by name.
 * modelWithJson maps the answer onto those properties and then sets what has none: isVip and the
 * two key-value lists. Filling the struct through its properties alone therefore leaves these
 * three at their defaults and an empty sales ranking without its dash. ECStatisticsShopperModel
 * keeps one of these beside the top customer and its own copy of the store setting.
 */
#pragma once
// The guide performance figures of one fiscal period: the store's (store page), one guide's
// (detail page) or the session guide's own (own page). Amounts, counts and rankings are texts
// shown as sent; rates are percentages. Filled from an answer's data by modelWithJson, which
// also reads the keys the server sends under older names. Main thread.

#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Declared ahead so that the pointer alias exists before the struct, whose modelWithJson returns
// it.
struct ECStatisticsShoppGuideModel;
using ECStatisticsShoppGuideModelPtr = std::shared_ptr<ECStatisticsShoppGuideModel>;

struct ECStatisticsShoppGuideModel : QNBaseModel
{
    // Supplies the staticMetaObject that modelWithJson hands to the mapper. A property's name ties
    // its field to the JSON, so renaming one changes what is read. MEMBER writes straight to the
    // field, with no setter to check or convert a value's meaning.
    Q_GADGET
    Q_PROPERTY(qint64 shopGuideSetting MEMBER shopGuideSetting)
    Q_PROPERTY(qint64 ecPackageId MEMBER ecPackageId)
    Q_PROPERTY(bool inThisCycle MEMBER inThisCycle)
    Q_PROPERTY(QString salesPerformanceAmount MEMBER salesPerformanceAmount)
    Q_PROPERTY(QString sellingProgramAmount MEMBER sellingProgramAmount)
    Q_PROPERTY(QString saleAmount MEMBER saleAmount)
    Q_PROPERTY(QString deliveryAmount MEMBER deliveryAmount)
    Q_PROPERTY(QString saleAmountRanking MEMBER saleAmountRanking)
    Q_PROPERTY(QString achievementRanking MEMBER achievementRanking)
    Q_PROPERTY(QString deductAmount MEMBER deductAmount)
    Q_PROPERTY(QString awardShoppingNum MEMBER awardShoppingNum)
    Q_PROPERTY(QString awardShoppingRate MEMBER awardShoppingRate)
    Q_PROPERTY(QString salesCommission MEMBER salesCommission)
    Q_PROPERTY(QString openCardCommission MEMBER openCardCommission)
    Q_PROPERTY(QString rechargeCommission MEMBER rechargeCommission)
    Q_PROPERTY(QString getFansCommission MEMBER getFansCommission)
    Q_PROPERTY(QString goodsCommission MEMBER goodsCommission)
    Q_PROPERTY(QString serviceClientNum MEMBER serviceClientNum)
    Q_PROPERTY(QString getFansPeopleNum MEMBER getFansPeopleNum)
    Q_PROPERTY(QString getGapFans MEMBER getGapFans)
    Q_PROPERTY(QString getFansRanking MEMBER getFansRanking)
    Q_PROPERTY(QString openCardNum MEMBER openCardNum)
    Q_PROPERTY(QString openCardGapNum MEMBER openCardGapNum)
    Q_PROPERTY(QString openCardRanking MEMBER openCardRanking)
    Q_PROPERTY(QString achieveRecharge MEMBER achieveRecharge)
    Q_PROPERTY(QString rechargeGapAmount MEMBER rechargeGapAmount)
    Q_PROPERTY(QString rechargeRanking MEMBER rechargeRanking)
    Q_PROPERTY(QString recharge MEMBER recharge)
    Q_PROPERTY(QString paymentPeopleNum MEMBER paymentPeopleNum)
    Q_PROPERTY(QString paymentOrderNum MEMBER paymentOrderNum)
    Q_PROPERTY(QString needPaymentAmount MEMBER needPaymentAmount)
    Q_PROPERTY(QString averageCustomerPrice MEMBER averageCustomerPrice)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(QString getFansTargetNum MEMBER getFansTargetNum)
    Q_PROPERTY(QString openCardTargetNum MEMBER openCardTargetNum)
    Q_PROPERTY(QString rechargeTargetAmount MEMBER rechargeTargetAmount)
    Q_PROPERTY(QString rePurchasePeopleNum MEMBER rePurchasePeopleNum)
    Q_PROPERTY(QString shareProfitAmount MEMBER shareProfitAmount)
    Q_PROPERTY(QString perCapitaAward MEMBER perCapitaAward)
    Q_PROPERTY(QString deductAmountAvg MEMBER deductAmountAvg)
    Q_PROPERTY(double sellingCompleteRate MEMBER sellingCompleteRate)
    Q_PROPERTY(double saleAmountRate MEMBER saleAmountRate)
    Q_PROPERTY(double deliveryAmountRate MEMBER deliveryAmountRate)
    Q_PROPERTY(double getFansCompleteRate MEMBER getFansCompleteRate)
    Q_PROPERTY(double openCardCompleteRate MEMBER openCardCompleteRate)
    Q_PROPERTY(double rechargeRate MEMBER rechargeRate)
    Q_PROPERTY(double rePurchasePeopleNumRate MEMBER rePurchasePeopleNumRate)
    Q_PROPERTY(double relateRate MEMBER relateRate)
    Q_PROPERTY(double discountRate MEMBER discountRate)
    Q_PROPERTY(double servicePaymentRate MEMBER servicePaymentRate)
    Q_PROPERTY(double rewardGrowthRate MEMBER rewardGrowthRate)
    Q_PROPERTY(double averagPeopleRate MEMBER averagPeopleRate)
    Q_PROPERTY(QStringList storePerformDesc MEMBER storePerformDesc)
    Q_PROPERTY(QStringList serviceClientDesc MEMBER serviceClientDesc)
    Q_PROPERTY(QStringList statiaTaskAwardDesc MEMBER statiaTaskAwardDesc)
    Q_PROPERTY(QStringList guidePerformDesc MEMBER guidePerformDesc)
    Q_PROPERTY(QStringList guideTaskAwardDesc MEMBER guideTaskAwardDesc)
    Q_PROPERTY(QStringList royaltyAwardDesc MEMBER royaltyAwardDesc)
    Q_PROPERTY(QStringList achievementDesc MEMBER achievementDesc)
    Q_PROPERTY(QStringList customerQualityDesc MEMBER customerQualityDesc)

public:
    // 0 sales target and commission, 1 commission only, 2 sales target only, other neither.
    qint64 shopGuideSetting = 0;
    // Stays 0 when no package is mapped. As 0 is not among the VIP packages, isVip then stays
    // false in any scene.
    qint64 ecPackageId = 0;
    // The store is on a VIP package outside scene 1: only then the store page ranks its guides.
    bool isVip = false;
    // False both when the server says so and when nothing was mapped.
    bool inThisCycle = false;

    // The texts from here on start empty, which keeps a missing figure apart from a sent "0". Code
    // that wants to calculate with one has to parse it first.
    QString salesPerformanceAmount;
    QString sellingProgramAmount;
    QString saleAmount;
    QString deliveryAmount;
    // Becomes "-" in modelWithJson when it is empty after mapping, so a page can show it without a
    // check of its own.
    QString saleAmountRanking;
    // Gets no dash, unlike saleAmountRanking: without a value it stays empty, and the reader has
    // to handle that.
    QString achievementRanking;
    QString deductAmount;
    QString awardShoppingNum;
    QString awardShoppingRate;
    QString salesCommission;
    QString openCardCommission;
    QString rechargeCommission;
    QString getFansCommission;
    QString goodsCommission;
    QString serviceClientNum;
    QString getFansPeopleNum;
    // Falls back to "deductTargetFansPeopleNum" when its own key is missing or null.
    QString getGapFans;
    QString getFansRanking;
    QString openCardNum;
    // Falls back to "deductTargetOpenCardNum" in the same way.
    QString openCardGapNum;
    QString openCardRanking;
    QString achieveRecharge;
    // Has no older key, unlike the follower and card gaps above.
    QString rechargeGapAmount;
    QString rechargeRanking;
    QString recharge;
    QString paymentPeopleNum;
    QString paymentOrderNum;
    QString needPaymentAmount;
    QString averageCustomerPrice;
    QString name;
    QString imgUrl;
    QString storeName;
    QString getFansTargetNum;
    QString openCardTargetNum;
    QString rechargeTargetAmount;
    QString rePurchasePeopleNum;
    QString shareProfitAmount;
    QString perCapitaAward;
    QString deductAmountAvg;

    // The rates are numbers starting at 0, so a missing rate looks the same as a real 0 percent,
    // while a missing text stays empty.
    double sellingCompleteRate = 0;
    double saleAmountRate = 0;
    double deliveryAmountRate = 0;
    double getFansCompleteRate = 0;
    double openCardCompleteRate = 0;
    double rechargeRate = 0;
    // Falls back to "rePurchasePeopleRate". With a null here and 12.5 under the older key it
    // becomes 12.5; with a 0 here the 0 is kept.
    double rePurchasePeopleNumRate = 0;
    double relateRate = 0;
    double discountRate = 0;
    double servicePaymentRate = 0;
    double rewardGrowthRate = 0;
    double averagPeopleRate = 0;

    // Explanation entries with "<b>"/"</b>" marks, as sent.
    QStringList storePerformDesc;
    QStringList serviceClientDesc;
    // The spelling is part of the property name used for mapping, so it has to change together
    // with the key it reads, if at all.
    QStringList statiaTaskAwardDesc;
    QStringList guidePerformDesc;
    QStringList guideTaskAwardDesc;
    QStringList royaltyAwardDesc;
    QStringList achievementDesc;
    QStringList customerQualityDesc;

    // Not a property, because modelWithJson converts the rows itself after the mapping. Rows keep
    // the server's order, and a missing or non-array value leaves the list empty. Each entry is a
    // shared pointer, so copying the list does not copy the rows.
    QList<QNCommonCellModelPtr> achievementKeyValues;
    // Filled by the same helper as achievementKeyValues, from its own key.
    QList<QNCommonCellModelPtr> customerQualityKeyValues;

    // Null for anything but an object. `sceneType` is the store's scene when the answer came:
    // packages 10, 11, 13 and 14 are VIP except in scene 1.
    static ECStatisticsShoppGuideModelPtr modelWithJson(const QJsonValue &json, qint64 sceneType);
};
