/*
 * Narrows a list of after-sale operations to those the current user may perform. keptForUser reads
 * the stored permission codes once through permissionTokens, then tests each operation with
 * isPermitted; an offline transfer must also pass the right held in the shared transaction state.
 * The order of the input is kept.
 */
#include "ECRightsOperationModel.h"

#include "ECTransactionGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QRegularExpression>

QStringList ECRightsOperationModel::permissionTokens()
{
    // When the stored value cannot be had, the token list ends up empty and only operations
    // without a permission code pass isPermitted.
    const QString text =
        QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    QStringList tokens;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const QString token = part.trimmed();
        if (!token.isEmpty())
            tokens.append(token);
    }
    return tokens;
}

bool ECRightsOperationModel::isPermitted(const QStringList &tokens) const
{
    const QString code = permissionCode.trimmed();
    return code.isEmpty() || tokens.contains(code);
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
