#include "AMCheckMerchantViewModel.h"

#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNUserDefaults.h"

#include <QJsonObject>

namespace {

// Lenient integer of a JSON value (number, numeric text or bool); 0 otherwise.
qint64 integerOf(const QJsonValue &value)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? qint64(number) : 0;
    }
    return 0;
}

bool boolOf(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isString()) {
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("yes") || integerOf(value) != 0;
    }
    return integerOf(value) != 0;
}

std::optional<qint64> accountType(const QVariantMap &account)
{
    const QVariant value = account.value(QStringLiteral("type"));
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<qint64>(qint64(number)) : std::nullopt;
}

} // namespace

void AMCheckMerchantViewModel::checkBusiness()
{
    if (!QNNetworkGlobal::sharedInstance().bosId().isEmpty())
        return;
    requestCheckMerchantStatus();
}

void AMCheckMerchantViewModel::requestCheckMerchantStatus()
{
    const auto account = AMSelAccountModel::selectedAccount();
    if (!account)
        return;
    const auto type = accountType(*account);
    if (type.value_or(0) == 0)
        return;
    const QVariant stored = QNUserDefaults::idForKey(QString::fromLatin1(AMSolutionDateKey));
    if (stored.isValid() && !stored.isNull()) {
        const QDateTime last = stored.toDateTime();
        if (last.isValid() && !dateComparewithDate(last))
            return;
    }
    // answer unjudged: only the switch "result" and the number "errorType" decide; nothing is shown
    AMNetworkService::checkMerchantStatusWithSolutionId(
        QNModelMapper::textOf(account->value(QStringLiteral("solutionId"))), QNModelMapper::textOf(account->value(QStringLiteral("packId"))), type,
        [](bool success, const PZNetworkResponseModel &response) {
            if (!success)
                return; // nothing stored: the next activation asks again
            QNUserDefaults::setID(QNClock::now(), QString::fromLatin1(AMSolutionDateKey));
            const QJsonObject data = response.data.toObject();
            const qint64 errorType = integerOf(data.value(QStringLiteral("errorType")));
            const QJsonValue result = data.value(QStringLiteral("result"));
            const bool hasResult = !result.isUndefined() && !result.isNull();
            const bool tolerated = errorType == 0 || errorType == 6 || errorType == 7 || errorType == 8;
            if (hasResult && !tolerated && !boolOf(result)) {
                QNNotificationCenter::defaultCenter().postNotificationName(
                    QNAccountLogoutNotificationName, data.value(QStringLiteral("message")).toString());
                return;
            }
            // Read the account again: it may have changed while the request ran.
            const auto current = AMSelAccountModel::selectedAccount();
            if (current) {
                QVariantMap record = *current;
                record.insert(QStringLiteral("isEffective"), hasResult && boolOf(result));
                AMSelAccountModel::saveSelectedAccount(record, AMSelAccountModel::staticLibraryName());
            }
            QNNotificationCenter::defaultCenter().postNotificationName(QNAccountCheckMerchantStatus);
        });
}

bool AMCheckMerchantViewModel::dateComparewithDate(const QDateTime &date)
{
    return QNClock::nowMs() - date.toMSecsSinceEpoch() > qint64(86400) * 1000;
}

#include "moc_AMCheckMerchantViewModel.cpp"
