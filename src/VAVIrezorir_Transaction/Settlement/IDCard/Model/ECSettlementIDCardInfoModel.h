#pragma once
// One stored identity card of a customer, as the card list answers it, and the one way the
// settlement shows a card number: masked. The number itself stays in the record (the list
// hands back only the record's id) and is never logged. Value; main thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>

struct ECSettlementIDCardInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.Id", "id")
    Q_PROPERTY(QString Id MEMBER Id)
    Q_PROPERTY(QString idcardName MEMBER idcardName)
    Q_PROPERTY(QString idcardNumber MEMBER idcardNumber)
    Q_PROPERTY(QString idcardFrontUrl MEMBER idcardFrontUrl)
    Q_PROPERTY(QString idcardBackUrl MEMBER idcardBackUrl)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(bool authenticated MEMBER authenticated)

public:
    QString Id;
    QString idcardName;
    QString idcardNumber;
    QString idcardFrontUrl;
    QString idcardBackUrl;
    bool isDefault = false;
    bool authenticated = false;
    // Set on the device: the card the settlement already carries.
    bool isSelected = false;

    // The first three and the last four characters with eleven asterisks between, whatever
    // the length in between; a number too short to keep seven characters shows no character
    // of it at all (one asterisk per character), so a short or mistyped number never leaks.
    static QString maskedNumber(const QString &number);

    bool operator==(const ECSettlementIDCardInfoModel &) const = default;
};

// The hand-back of the ID-card pages: {"idCardId"} of a chosen or stored card, or the typed
// "idCardName", "idCardNo", "idCardFrontUrl", "idCardBackUrl" of a new one. Travels in page
// parameters as a QVariant holding exactly this type, which only code inside the app can make.
using ECSettlementIDCardHandBack = std::function<void(const QVariantMap &card)>;

Q_DECLARE_METATYPE(ECSettlementIDCardInfoModel)
