#pragma once
// One value of a sale attribute (a colour, a size ...), as the category's attribute list sends
// it and as the chosen sale attributes carry it back to the server. A value record: the list of
// its attribute holds it by value, and a value is told apart from its siblings by its `key`
// (the server's handle). Any thread; no state beyond its fields.

#include "QNBaseModel.h"

#include <QString>

struct ECGSSpecificationsValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 attributeId MEMBER attributeId)
    Q_PROPERTY(qint64 attrId MEMBER attrId)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(qint64 isCustomDefined MEMBER isCustomDefined)
    Q_PROPERTY(bool isSelect MEMBER isSelect)

public:
    // Id of the attribute holding the value; the SKU builder sets it from its attribute.
    qint64 attributeId = 0;
    // The server's second attribute id of the value, carried through unchanged.
    qint64 attrId = 0;
    // Handle for deleting the value, and its part of a SKU's custom id.
    QString key;
    // Display text.
    QString value;
    QString imageUrl;
    // Nonzero when the merchant added the value: only such values can be deleted.
    qint64 isCustomDefined = 0;
    // Chosen for the goods.
    bool isSelect = false;

    bool operator==(const ECGSSpecificationsValueModel &) const = default;
};
Q_DECLARE_METATYPE(ECGSSpecificationsValueModel)
