#pragma once
// One saved receiver address of a customer, as the address list answers it: the whole address
// as one line, the receiver and the postal code. Value; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECSelectExpressModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString postalCode MEMBER postalCode)

public:
    QString address;
    QString ID;
    bool isDefault = false;
    QString name;
    QString phone;
    QString postalCode;

    // The row's address line: "address(postalCode)", or the address alone without a code.
    QString addressLine() const
    {
        return postalCode.isEmpty() ? address : QStringLiteral("%1(%2)").arg(address, postalCode);
    }

    bool operator==(const ECSelectExpressModel &) const = default;
};

Q_DECLARE_METATYPE(ECSelectExpressModel)
