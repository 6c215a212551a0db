#include "AMZoneInfoModel.h"

#include "QNModelMapper.h"
#include "QNUserDefaults.h"

namespace {
const QString kDefaultZone = QStringLiteral("0086");
}

AMZoneInfoModel AMZoneInfoModel::zoneInfo()
{
    const auto stored = QNUserDefaults::dictForKey(QString::fromLatin1(AMAreaDictKey));
    if (!stored) {
        AMZoneInfoModel model;
        model.zoneName = QStringLiteral("中国大陆");
        model.displayName = QStringLiteral("+86");
        model.zone = kDefaultZone;
        return model;
    }
    AMZoneInfoModel model = fromMap(*stored);
    if (model.zone.isEmpty())
        model.zone = kDefaultZone;
    return model;
}

void AMZoneInfoModel::saveZoneInfoModel(const AMZoneInfoModel &model)
{
    QNUserDefaults::setDict(model.toMap(), QString::fromLatin1(AMAreaDictKey));
}

AMZoneInfoModel AMZoneInfoModel::fromMap(const QVariantMap &values)
{
    return QNModelMapper::map<AMZoneInfoModel>(values);
}

QVariantMap AMZoneInfoModel::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("zoneName"), zoneName);
    map.insert(QStringLiteral("displayName"), displayName);
    map.insert(QStringLiteral("zone"), zone);
    return map;
}

#include "moc_AMZoneInfoModel.cpp"
