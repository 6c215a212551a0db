#pragma once
// An exchange card or a stored-value card offered with a counter-billing confirm order; the
// chosen ones travel back in the request. Value; main thread (the validity text formats with
// the local time zone).

#include "ECDecimal.h"
#include "ECSettlementRecordJson.h"
#include "QNBaseModel.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct ECOBStoreValueCardModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString giftCardNo MEMBER giftCardNo)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(bool enableSelect MEMBER enableSelect)
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(ECDecimal balance MEMBER balance)
    Q_PROPERTY(ECDecimal faceValue MEMBER faceValue)
    Q_PROPERTY(qint64 expireDateType MEMBER expireDateType)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 expDate MEMBER expDate)
    Q_PROPERTY(QStringList reasonList MEMBER reasonList)
    Q_PROPERTY(QVariant selectedIndex READ selectedIndexValue WRITE setSelectedIndexValue)
    Q_PROPERTY(QString adaptShowDateInterval READ adaptShowDateInterval WRITE setAdaptShowDateInterval)
    Q_PROPERTY(qint64 giftCardType MEMBER giftCardType)

public:
    QString giftCardNo;
    qint64 type = 0;
    bool enableSelect = false;
    bool isValid = false;
    bool isSelected = false;
    QString name;
    ECDecimal balance;
    ECDecimal faceValue;
    qint64 expireDateType = 0; // 3: never expires
    qint64 startDate = 0;      // Unix time, seconds or milliseconds
    qint64 expDate = 0;
    QStringList reasonList;
    std::optional<qint64> selectedIndex;
    qint64 giftCardType = 0;

    // Selectable only when usable and offered for choice.
    bool canSelect() const { return isValid && enableSelect; }

    // "永久有效" for a card that never expires, else "yyyy.MM.dd-yyyy.MM.dd"; worked out on the
    // first read and then kept, as is a text stored before.
    QString adaptShowDateInterval() const;
    void setAdaptShowDateInterval(const QString &text) { m_adaptShowDateInterval = text; }

    QVariant selectedIndexValue() const { return ECSettlementRecordJson::variantOf(selectedIndex); }
    void setSelectedIndexValue(const QVariant &value) { selectedIndex = ECSettlementRecordJson::integerFrom(value); }

    bool operator==(const ECOBStoreValueCardModel &other) const;

private:
    mutable QString m_adaptShowDateInterval;
};

Q_DECLARE_METATYPE(ECOBStoreValueCardModel)
