#include "AMUserInfoModel.h"

#include "QNUserDefaults.h"

std::optional<AMUserInfoModel> AMUserInfoModel::userInfo()
{
    const auto record = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    if (!record)
        return std::nullopt;
    auto text = [&](const char *key) {
        const QVariant value = record->value(QString::fromLatin1(key));
        if (value.typeId() == QMetaType::Double) // a JSON number: no "1.0e+06" for an id
            return QString::number(qint64(value.toDouble()));
        return value.isNull() ? QString() : value.toString();
    };
    return AMUserInfoModel{text("wid"), text("token"), text("signSalt")};
}

void AMUserInfoModel::saveUserInfoDictionary(const QVariantMap &record)
{
    QNUserDefaults::setDict(record, QString::fromLatin1(AMUserInfoModelKey));
}
