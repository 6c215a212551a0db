#pragma once
// One value of the prescription list's filter condition: one tab. `value` is kept as the JSON
// value came (number or text), because the list sends it back unchanged as "medicalStatus" and
// the review callback compares it as an object. The item's permission code is carried, not
// evaluated. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariant>

#include <memory>

struct ECPrescriptionsTypesItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QString permissionCode MEMBER permissionCode)

public:
    QString name; // the tab title
    QVariant value; // the tab's filter value; null when the server sent none
    QString permissionCode;

    bool operator==(const ECPrescriptionsTypesItemModel &) const = default;
};

using ECPrescriptionsTypesItemModelPtr = std::shared_ptr<ECPrescriptionsTypesItemModel>;
