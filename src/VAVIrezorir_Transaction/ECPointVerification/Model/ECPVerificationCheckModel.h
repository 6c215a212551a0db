#pragma once
// The verification record a code check returns: one self-pickup order (a pickup code) or the
// orders a batch code stands for, with its goods lines and its information rows. The rows are
// grouped into table sections as they arrive (a row whose upSpacing is above 0 opens a section;
// when the first row opens one, the goods stand alone in an empty first section). Created per
// successful check and handed to the verification page, which owns it; held as
// ECPVerificationCheckModelPtr. Main thread.

#include "ECPVericationGoodModel.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QJsonArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>

struct ECPVerificationCheckModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString selfPickupOrderId MEMBER selfPickupOrderId)
    Q_PROPERTY(qint64 selfPickupOrderStatus MEMBER selfPickupOrderStatus)
    Q_PROPERTY(QString selfPickupOrderStatusName MEMBER selfPickupOrderStatusName)
    Q_PROPERTY(QString selfPickupCode MEMBER selfPickupCode)
    Q_PROPERTY(QString selfPickupStartTime READ selfPickupStartTime WRITE setSelfPickupStartTime)
    Q_PROPERTY(QJsonArray keyValues READ keyValuesJson WRITE setKeyValuesJson)
    Q_PROPERTY(QList<ECPVericationGoodModel> selfPickupGoodsList READ selfPickupGoodsList WRITE setSelfPickupGoodsList)
    Q_PROPERTY(QStringList selfPickupOrderIdList MEMBER selfPickupOrderIdList)
    Q_PROPERTY(bool enableHandle MEMBER enableHandle)
    Q_PROPERTY(bool hasRight READ hasRight)
    Q_PROPERTY(bool isBatch MEMBER isBatch)
    Q_CLASSINFO("qn.key.selfPickupOrderStatus", "selfPickupOrderStatus|orderStatus")
    Q_CLASSINFO("qn.key.selfPickupOrderStatusName", "orderStatusName|selfPickupOrderStatusName")

public:
    QString orderNo;
    QString selfPickupOrderId;
    qint64 selfPickupOrderStatus = 0;
    QString selfPickupOrderStatusName;
    QString selfPickupCode;
    QStringList selfPickupOrderIdList; // every self-pickup order a batch code stands for
    bool enableHandle = false; // may be verified although a line has an after-sale (it is then cancelled)
    bool isBatch = false;      // set by the check: the record came from the batch request

    QString selfPickupStartTime() const { return m_selfPickupStartTime; }
    // Stores the epoch stamp (seconds, or milliseconds from 11 digits on) written as
    // "yyyy.MM.dd HH:mm:ss" in local time; an empty stamp stays empty.
    void setSelfPickupStartTime(const QString &stamp);

    const QList<QNCommonCellModelPtr> &keyValues() const { return m_keyValues; }
    // Stores the rows and appends their sections to keyValuesSection.
    void setKeyValues(const QList<QNCommonCellModelPtr> &rows);
    // The rows grouped into sections (the same row objects as keyValues).
    QList<QNCommonCellSection> keyValuesSection;
    // The mapper's side of keyValues: object elements become rows, anything else is skipped.
    QJsonArray keyValuesJson() const;
    void setKeyValuesJson(const QJsonArray &rows);

    const QList<ECPVericationGoodModel> &selfPickupGoodsList() const { return m_selfPickupGoodsList; }
    // Stores the lines; hasRight is whether one has rightsStatus 1 (an after-sale in progress).
    void setSelfPickupGoodsList(const QList<ECPVericationGoodModel> &list);
    bool hasRight() const { return m_hasRight; }

    // The sections of `rows`: a new one at every row with upSpacing above 0; the rows ahead of
    // the first such row form the first section, which is empty when the first row opens one.
    static QList<QNCommonCellSection> sectionsOfKeyValues(const QList<QNCommonCellModelPtr> &rows);

    bool operator==(const ECPVerificationCheckModel &) const = default;

private:
    QString m_selfPickupStartTime;
    QList<QNCommonCellModelPtr> m_keyValues;
    QList<ECPVericationGoodModel> m_selfPickupGoodsList;
    bool m_hasRight = false;
};

using ECPVerificationCheckModelPtr = std::shared_ptr<ECPVerificationCheckModel>;
Q_DECLARE_METATYPE(ECPVerificationCheckModel)
