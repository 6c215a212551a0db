/*
 * Remembers for each user, in the persisted defaults, that the tip was closed; reading and writing
 * build the same key.
 */
#include "ECTransactionDetailsPageViewModel.h"

#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
const QString kTransactionTipsKey = QStringLiteral("EC_CUSTOMER_TRANSACTIONDETAIL_UNSHOW_NEARONEYEAR_TIPS_KEY");
} // namespace

ECTransactionDetailsPageViewModel::ECTransactionDetailsPageViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECTransactionDetailsPageViewModel::getSaveKey()
{
    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    const QString wid = user ? QNModelMapper::textOf(user->value(QStringLiteral("wid"))) : QString();
    // A wid of 123 gives "123&&" followed by the tips key. Without a stored user or wid the prefix
    // is "(null)", so all such sessions share one flag.
    return QStringLiteral("%1&&%2").arg(wid.isEmpty() ? QStringLiteral("(null)") : wid, kTransactionTipsKey);
}

bool ECTransactionDetailsPageViewModel::unShowNearOneTips() const { return QNUserDefaults::boolForKey(getSaveKey()); }

void ECTransactionDetailsPageViewModel::closeShowNearOneTips() { QNUserDefaults::setBool(true, getSaveKey()); }

#include "moc_ECTransactionDetailsPageViewModel.cpp"
