/*
 * Turns the server's JSON into prescription forms and narrows their operations to those the user
 * may be offered. Both factories go through the model mapper, whose writes pass through
 * setOperationList, so a freshly mapped form already has its operations filtered and its footer
 * flag set.
 */
#include "ECPrescriptionsModel.h"

#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

void ECPrescriptionsModel::setOperationList(const QList<ECOrderOpListModel> &operations)
{
    QList<ECOrderOpListModel> kept;
    kept.reserve(operations.size());
    // Deciphered at most once per write, and only when an operation carries a code.
    std::optional<QString> permissions;
    for (const ECOrderOpListModel &operation : operations) {
        // A failed lookup is stored as an empty text, not as nullopt, so the next operation with a
        // code does not decipher again.
        if (!operation.permissionCode.isEmpty() && !permissions)
            permissions = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
        // Whole codes: a code inside a longer stored one grants nothing.
        if (operation.isPermitted(permissions.value_or(QString())))
            kept.append(operation);
    }
    m_operationList = kept;
    m_showListOpFooter = !m_operationList.isEmpty();
}

ECPrescriptionsModelPtr ECPrescriptionsModel::modelWithJson(const QJsonValue &json)
{
    return std::make_shared<ECPrescriptionsModel>(QNModelMapper::map<ECPrescriptionsModel>(json.toObject()));
}

QList<ECPrescriptionsModelPtr> ECPrescriptionsModel::modelsWithJson(const QJsonValue &array)
{
    QList<ECPrescriptionsModelPtr> models;
    for (const QJsonValue &element : array.toArray()) {
        if (element.isObject())
            models.append(modelWithJson(element));
    }
    return models;
}

#include "moc_ECPrescriptionsModel.cpp"
