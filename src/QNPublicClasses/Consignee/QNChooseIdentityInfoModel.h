#pragma once
// One identity record of a customer: the consignee's name and resident ID-card number, with
// the addresses of the uploaded photos of both sides of the card. Every text field is optional:
// a null QString is absent. JSON keys are the field names; numbers and booleans read as their
// decimal text. Shared by reference between the identity pages; main thread.

#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct QNChooseIdentityInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString idCardId MEMBER idCardId)
    Q_PROPERTY(QString idCardName MEMBER idCardName)
    Q_PROPERTY(QString idCardNumber MEMBER idCardNumber)
    Q_PROPERTY(QString idCardFrontUrl MEMBER idCardFrontUrl)
    Q_PROPERTY(QString idCardBackUrl MEMBER idCardBackUrl)
    Q_PROPERTY(QString isDefault MEMBER isDefault)
    Q_PROPERTY(QString authenticated MEMBER authenticated)

public:
    QString idCardId;
    QString idCardName;
    QString idCardNumber; // as the server sends it; personal data, never logged in the clear
    QString idCardFrontUrl;
    QString idCardBackUrl;
    QString isDefault;     // "1" / "0"; read through isDefaultIdentity()
    QString authenticated; // "1" / "0"; read through isAuthenticated()

    bool operator==(const QNChooseIdentityInfoModel &) const = default;

    static QNChooseIdentityInfoModel fromJson(const QJsonObject &json);
    // Elements that are not objects are skipped.
    static QList<QNChooseIdentityInfoModel> listFromJson(const QJsonArray &array);

    // The flags as truth values of text (blanks, a sign and zeros skipped, then 1-9, Y or T).
    bool isDefaultIdentity() const;
    bool isAuthenticated() const;
};
Q_DECLARE_METATYPE(QNChooseIdentityInfoModel)

using QNChooseIdentityInfoModelPtr = std::shared_ptr<QNChooseIdentityInfoModel>;
