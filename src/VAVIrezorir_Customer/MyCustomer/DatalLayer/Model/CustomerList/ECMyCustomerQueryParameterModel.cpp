#include "ECMyCustomerQueryParameterModel.h"

#include <QMetaProperty>

QStringList ECMyCustomerQueryParameterModel::queryKeys()
{
    static const QStringList keys = [] {
        QStringList names;
        const QMetaObject &mo = staticMetaObject;
        // Own properties only: the inherited row height is no condition.
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
            names << QString::fromLatin1(mo.property(i).name());
        return names;
    }();
    return keys;
}

#include "moc_ECMyCustomerQueryParameterModel.cpp"
