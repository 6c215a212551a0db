#include "ECOrderBeatchLogisticsOrderModel.h"

#include "ECShipRecordRows.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <optional>

namespace {
// The stored permission text lists whole codes, separated by ";" (as the server's list is
// stored) or ",". A code grants only when it is one of them: "work.order#all" inside
// "zoDud#work.order#allDelivery" grants nothing.
QSet<QString> beatchPermissionTokens(const QString &stored)
{
    // An operation's code is mostly one token: read without the split.
    if (!stored.contains(u';') && !stored.contains(u',')) {
        const QString token = stored.trimmed();
        return token.isEmpty() ? QSet<QString>() : QSet<QString>{token};
    }
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    QSet<QString> tokens;
    for (const QString &piece : stored.split(separators, Qt::SkipEmptyParts)) {
        const QString token = piece.trimmed();
        if (!token.isEmpty())
            tokens.insert(token);
    }
    return tokens;
}
QSet<QString> beatchGrantedTokens()
{
    return beatchPermissionTokens(ECOrderBeatchLogisticsOrderModel::storedPermissions());
}

thread_local ECOrderBeatchLogisticsOrderModel::PermissionsOnce *t_permissionsOnce = nullptr;
} // namespace

ECOrderBeatchLogisticsOrderModel::PermissionsOnce::PermissionsOnce() : m_outer(t_permissionsOnce)
{
    t_permissionsOnce = this;
}

ECOrderBeatchLogisticsOrderModel::PermissionsOnce::~PermissionsOnce()
{
    t_permissionsOnce = m_outer;
}

QString ECOrderBeatchLogisticsOrderModel::storedPermissions()
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}

QString ECOrderBeatchLogisticsOrderModel::expectDeliveryTime() const
{
    if (QNString::isEmpty(m_expectDeliveryTime))
        return QStringLiteral("等待配送");
    return m_expectDeliveryTime;
}

void ECOrderBeatchLogisticsOrderModel::setOperationList(const QList<ECOrderOpListModel> &operations)
{
    QList<ECOrderOpListModel> kept;
    kept.reserve(operations.size());
    // The stored string is deciphered at most once per write, and only when a code needs it.
    std::optional<QSet<QString>> granted;
    for (const ECOrderOpListModel &operation : operations) {
        if (operation.permissionCode.isEmpty()) {
            kept.append(operation);
            continue;
        }
        if (!granted) {
            if (PermissionsOnce *once = t_permissionsOnce) {
                if (!once->m_granted)
                    once->m_granted = beatchGrantedTokens();
                granted = once->m_granted;
            } else {
                granted = beatchGrantedTokens();
            }
        }
        // The usual code is one token, looked up as it is.
        const QString &code = operation.permissionCode;
        if (!code.contains(u';') && !code.contains(u',')) {
            const QString token = code.trimmed();
            if (!token.isEmpty() && granted->contains(token))
                kept.append(operation);
            continue;
        }
        // A code that itself lists several is taken whole: every one of them must be granted.
        const QSet<QString> needed = beatchPermissionTokens(code);
        if (!needed.isEmpty() && granted->contains(needed))
            kept.append(operation);
    }
    m_operationList = kept;
}

QJsonArray ECOrderBeatchLogisticsOrderModel::keyValuesJson() const
{
    return ECShipRecordRows::toJson(keyValues);
}

void ECOrderBeatchLogisticsOrderModel::setKeyValuesJson(const QJsonArray &rows)
{
    keyValues = ECShipRecordRows::fromJson(rows);
}

QJsonArray ECOrderBeatchLogisticsOrderModel::parcelKeyValuesJson() const
{
    return ECShipRecordRows::toJson(parcelKeyValues);
}

void ECOrderBeatchLogisticsOrderModel::setParcelKeyValuesJson(const QJsonArray &rows)
{
    parcelKeyValues = ECShipRecordRows::fromJson(rows);
}

#include "moc_ECOrderBeatchLogisticsOrderModel.cpp"
