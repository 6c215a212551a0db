#pragma once
// The delivery types a counter-billing confirm order offers, with their delivery times and the
// self-pickup contact settings. Values; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ECOBFixedDeliveryDatetimeResponseVoListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)

public:
    QString name; // shown
    QString code; // sent back as the choice

    bool operator==(const ECOBFixedDeliveryDatetimeResponseVoListModel &) const = default;
};

struct ECOBDeliveryDatetimeListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QStringList time MEMBER time)

public:
    QString date;
    QStringList time; // the date's time slots

    bool operator==(const ECOBDeliveryDatetimeListModel &) const = default;
};

struct ECOBDeliverySelfPickUpVoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString customSelfPickUpSiteName MEMBER customSelfPickUpSiteName)
    Q_PROPERTY(QString customSelfMobileName MEMBER customSelfMobileName)
    Q_PROPERTY(bool isMustShowMobile MEMBER isMustShowMobile)
    Q_PROPERTY(QString customSelfMobileValue READ customSelfMobileValue WRITE setCustomSelfMobileValue)
    Q_PROPERTY(QString customSelfUserName MEMBER customSelfUserName)
    Q_PROPERTY(QString customSelfUserValue MEMBER customSelfUserValue)
    Q_PROPERTY(bool isMustSelfUserName MEMBER isMustSelfUserName)
    Q_PROPERTY(bool isShowSelfUserName MEMBER isShowSelfUserName)
    Q_PROPERTY(QString locationName MEMBER locationName)
    Q_PROPERTY(bool isShowLocationName MEMBER isShowLocationName)

public:
    QString customSelfPickUpSiteName;
    QString customSelfMobileName; // label of the pickup phone row
    bool isMustShowMobile = false;
    QString customSelfUserName; // label of the pickup person row
    QString customSelfUserValue;
    bool isMustSelfUserName = false;
    bool isShowSelfUserName = false;
    QString locationName;
    bool isShowLocationName = false;
    // Derived from the phone, then replaced by the cashier's edits.
    QString adaptShowZone;  // "+86"
    QString adaptShowPhone; // the number without its area code
    // The phone as the order carries it, composed by the check before collection.
    QString adaptFullPhone;

    QString customSelfMobileValue() const { return m_customSelfMobileValue; }
    // "0086-138…" gives zone "+86" and the number; a bare number gives zone "+86".
    void setCustomSelfMobileValue(const QString &value);

    bool operator==(const ECOBDeliverySelfPickUpVoModel &) const = default;

private:
    QString m_customSelfMobileValue;
};

struct ECOBDeliveryTypeListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(QString deliveryTypeName MEMBER deliveryTypeName)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(ECOBDeliverySelfPickUpVoModel selfPickUpVo MEMBER selfPickUpVo)
    Q_PROPERTY(bool requiredCustomDatetime MEMBER requiredCustomDatetime)
    Q_PROPERTY(qint64 deliveryDatetimeType MEMBER deliveryDatetimeType)
    Q_PROPERTY(QList<ECOBFixedDeliveryDatetimeResponseVoListModel> fixedDeliveryDatetimeResponseVoList READ
                   fixedDeliveryDatetimeResponseVoList WRITE setFixedDeliveryDatetimeResponseVoList)
    Q_PROPERTY(QList<ECOBDeliveryDatetimeListModel> deliveryDatetimeList MEMBER deliveryDatetimeList)
    Q_PROPERTY(QStringList selectedDatetimeList MEMBER selectedDatetimeList)

public:
    qint64 deliveryType = 0; // 1 merchant delivery, 2 city delivery, 3 self-pickup
    QString deliveryTypeName;
    bool isDefault = false;
    bool isSelected = false;
    ECOBDeliverySelfPickUpVoModel selfPickUpVo;
    bool requiredCustomDatetime = false;
    qint64 deliveryDatetimeType = 0; // 1 a fixed choice, 2 a date and a time slot
    QList<ECOBDeliveryDatetimeListModel> deliveryDatetimeList;
    QStringList selectedDatetimeList; // one code (type 1), or a date and a time (type 2)
    QStringList fixDateTimeList;      // the fixed choices' names, in order

    const QList<ECOBFixedDeliveryDatetimeResponseVoListModel> &fixedDeliveryDatetimeResponseVoList() const
    {
        return m_fixedDeliveryDatetimeResponseVoList;
    }
    void setFixedDeliveryDatetimeResponseVoList(const QList<ECOBFixedDeliveryDatetimeResponseVoListModel> &list);

    bool operator==(const ECOBDeliveryTypeListModel &) const = default;

private:
    QList<ECOBFixedDeliveryDatetimeResponseVoListModel> m_fixedDeliveryDatetimeResponseVoList;
};

Q_DECLARE_METATYPE(ECOBFixedDeliveryDatetimeResponseVoListModel)
Q_DECLARE_METATYPE(ECOBDeliveryDatetimeListModel)
Q_DECLARE_METATYPE(ECOBDeliverySelfPickUpVoModel)
Q_DECLARE_METATYPE(ECOBDeliveryTypeListModel)
