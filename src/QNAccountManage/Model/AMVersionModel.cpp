#include "AMVersionModel.h"

#include "QNModelMapper.h"
#include "QNUserDefaults.h"

std::optional<AMVersionModel> AMVersionModel::versionModel()
{
    const auto stored = QNUserDefaults::dictForKey(QString::fromLatin1(AMVersionModelKey));
    if (!stored)
        return std::nullopt;
    return QNModelMapper::map<AMVersionModel>(*stored);
}

void AMVersionModel::saveVersion(const AMVersionModel &model)
{
    removeVersion();
    QVariantMap record = QNModelMapper::toJson(model).toVariantMap();
    record.remove(QStringLiteral("cellHeight"));
    QNUserDefaults::setDict(record, QString::fromLatin1(AMVersionModelKey));
}

void AMVersionModel::removeVersion()
{
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMVersionModelKey));
}

#include "moc_AMVersionModel.cpp"
