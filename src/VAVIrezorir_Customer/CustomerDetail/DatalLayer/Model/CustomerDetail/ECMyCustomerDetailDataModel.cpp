/*
 * Turns the loosely typed nested entries into typed records, keeping their order.
 */
#include "ECMyCustomerDetailDataModel.h"

QList<ECMyCustomerDetailSubSetModel> ECMyCustomerDetailSubSetModel::subSetModels() const
{
    QList<ECMyCustomerDetailSubSetModel> models;
    for (const QVariant &entry : subSet) {
        // Convertibility alone could admit another type, so the exact type is required too: two
        // records and one string yield two results.
        if (entry.canConvert<ECMyCustomerDetailSubSetModel>() && entry.metaType() == QMetaType::fromType<ECMyCustomerDetailSubSetModel>())
            models.append(entry.value<ECMyCustomerDetailSubSetModel>());
    }
    return models;
}

#include "moc_ECMyCustomerDetailDataModel.cpp"
