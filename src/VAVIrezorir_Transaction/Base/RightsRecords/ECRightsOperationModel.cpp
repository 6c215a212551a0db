#include "ECRightsOperationModel.h"

#include "ECTransactionGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

QStringList ECRightsOperationModel::permissionTokens()
{
    // Every record of a list page asks while it is mapped: the codes are decrypted and split
    // once per stored text, not once per record.
    static QMutex cacheMutex;
    static std::optional<QString> cachedStored;
    static QStringList cachedTokens;
    const QString key = QString::fromLatin1(AMJurisdictionKeys);
    const std::optional<QString> stored = QNUserDefaults::strForKey(key);
    QMutexLocker lock(&cacheMutex);
    if (cachedStored == stored)
        return cachedTokens;
    const QString text = QNUserDefaults::decryptStrForKey(key).value_or(QString());
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    QStringList tokens;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const QString token = part.trimmed();
        if (!token.isEmpty())
            tokens.append(token);
    }
    cachedStored = stored;
    cachedTokens = tokens;
    return tokens;
}

QStringList ECRightsOperationModel::requiredCodes() const
{
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    QStringList codes;
    for (const QString &part : permissionCode.split(separators, Qt::SkipEmptyParts)) {
        const QString code = part.trimmed();
        if (!code.isEmpty())
            codes.append(code);
    }
    return codes;
}

bool ECRightsOperationModel::isPermitted(const QStringList &tokens) const
{
    // A joined code ("a;b") asks for each of its codes; each must be one whole stored code.
    const QStringList codes = requiredCodes();
    return std::all_of(codes.cbegin(), codes.cend(), [&](const QString &code) { return tokens.contains(code); });
}

QList<ECRightsOperationModel> ECRightsOperationModel::keptForUser(const QList<ECRightsOperationModel> &operations)
{
    QList<ECRightsOperationModel> kept;
    if (operations.isEmpty())
        return kept;
    const QStringList tokens = permissionTokens();
    for (const ECRightsOperationModel &operation : operations) {
        if (!operation.isPermitted(tokens))
            continue;
        if (operation.operationType == OfflineTransferType
            && !ECTransactionGlobalVariable::sharedECTransactionGlobalVariable().hasRightOfflinetransfer())
            continue;
        kept.append(operation);
    }
    return kept;
}

#include "moc_ECRightsOperationModel.cpp"
