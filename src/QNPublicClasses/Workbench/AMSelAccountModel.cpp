#include "AMSelAccountModel.h"

#include "QNUserDefaults.h"

void AMSelAccountModel::saveSelectedAccount(const QVariantMap &record, const QString &staticLibraryName)
{
    const QVariant pid = record.value(QStringLiteral("pid"));
    QNUserDefaults::setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) {
        helper.key(QString::fromLatin1(AMSelAccountModelKey)).dictionaryVal(record);
        helper.key(QString::fromLatin1(QNStaticLibraryName)).stringVal(staticLibraryName);
        helper.key(QString::fromLatin1(AMAccountPid)).stringVal(pid.isNull() ? QString() : pid.toString());
        helper.key(QString::fromLatin1(AMSolutionOverdue)).boolVal(record.value(QStringLiteral("isEffective")).toBool());
    });
}

std::optional<QVariantMap> AMSelAccountModel::selectedAccount()
{
    return QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
}

void AMSelAccountModel::removeAccount()
{
    QNUserDefaults::setComplexUserDefault([](QNUserDefaultsComplexHelper &helper) {
        helper.removeKey(QString::fromLatin1(AMJurisdictionKeys));
        helper.removeKey(QString::fromLatin1(AMSelAccountModelKey));
    });
}

QString AMSelAccountModel::staticLibraryName()
{
    return QNUserDefaults::strForKey(QString::fromLatin1(QNStaticLibraryName)).value_or(QString());
}

QString AMSelAccountModel::accountPid()
{
    return QNUserDefaults::strForKey(QString::fromLatin1(AMAccountPid)).value_or(QString());
}

bool AMSelAccountModel::isSolutionOverdue()
{
    return QNUserDefaults::boolForKey(QString::fromLatin1(AMSolutionOverdue));
}
