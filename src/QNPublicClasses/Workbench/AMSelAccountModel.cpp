/*
 * Keeps the account chosen last in user defaults and reads it back, either as a raw dictionary or
 * mapped to a model. Both save overloads end in writeChoice, which sets the record together with
 * the values derived from it, so readers of the module name, the pid or the in-force flag need not
 * load the whole record. The model overload clears the earlier choice first, while the dictionary
 * overload overwrites in place. Missing text keys read back as empty strings.
 */
#include "AMSelAccountModel.h"

#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNUserDefaults.h"

#include <QJsonObject>

namespace {
// Sets all four keys inside one setComplexUserDefault call, so the derived values are taken from
// the same record they are stored with.
bool writeChoice(const QVariantMap &record, const QString &staticLibraryName)
{
    const QVariant pid = record.value(QStringLiteral("pid"));
    return QNUserDefaults::setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) {
        helper.key(QString::fromLatin1(AMSelAccountModelKey)).dictionaryVal(record);
        helper.key(QString::fromLatin1(QNStaticLibraryName)).stringVal(staticLibraryName);
        // A record without a pid writes an empty text, which replaces the pid of the account
        // chosen before.
        helper.key(QString::fromLatin1(AMAccountPid)).stringVal(pid.isNull() ? QString() : pid.toString());
        helper.key(QString::fromLatin1(AMSolutionOverdue)).boolVal(record.value(QStringLiteral("isEffective")).toBool());
    });
}
} // namespace

AMSelAccountModel AMSelAccountModel::fromRecord(const QVariantMap &record)
{
    return QNModelMapper::map<AMSelAccountModel>(record);
}

QVariantMap AMSelAccountModel::toRecord() const
{
    QVariantMap record = QNModelMapper::toJson(*this).toVariantMap();
    // The row height is the list's cache, not part of the account.
    record.remove(QStringLiteral("cellHeight"));
    return record;
}

bool AMSelAccountModel::saveSelectedAccount(const AMSelAccountModel &account)
{
    // Clearing comes first, so the permission codes of the earlier account do not carry over to
    // the new one.
    removeAccount();
    return writeChoice(account.toRecord(), staticLibraryNameForBizSign(account.bizSign));
}

bool AMSelAccountModel::saveSelectedAccount(const QVariantMap &record, const QString &staticLibraryName)
{
    return writeChoice(record, staticLibraryName);
}

std::optional<QVariantMap> AMSelAccountModel::selectedAccount()
{
    return QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
}

std::optional<AMSelAccountModel> AMSelAccountModel::selectedAccountModel()
{
    const auto stored = selectedAccount();
    if (!stored)
        return std::nullopt;
    return fromRecord(*stored);
}

void AMSelAccountModel::removeAccount()
{
    QNUserDefaults::setComplexUserDefault([](QNUserDefaultsComplexHelper &helper) {
        helper.removeKey(QString::fromLatin1(AMJurisdictionKeys));
        helper.removeKey(QString::fromLatin1(AMSelAccountModelKey));
    });
}

// Gives an empty name both for an empty sign and for one the table does not hold.
QString AMSelAccountModel::staticLibraryNameForBizSign(const QString &bizSign)
{
    if (bizSign.isEmpty())
        return {};
    return QNGlobalVariable::sharedQNGlobalVariable().bizSignDict().value(bizSign);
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

#include "moc_AMSelAccountModel.cpp"
