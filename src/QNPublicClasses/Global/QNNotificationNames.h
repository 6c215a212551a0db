#pragma once
// Names of the notifications modules exchange, spelled as every module spells them.

#include <QString>

inline const QString QNAccountLoginNotificationName = QStringLiteral("QNAccountLoginNotificationName");
inline const QString QNAccountChangeNotificationName = QStringLiteral("QNAccountChangeNotificationName");
inline const QString QNAccountLogoutNotificationName = QStringLiteral("QNAccountLogoutNotificationName");
// The merchant check stored a new validity of the chosen account; workbenches refresh.
inline const QString QNAccountCheckMerchantStatus = QStringLiteral("QNAccountCheckMerchantStatus");
inline const QString DidChangeEnvironmentConfigurationNotification =
    QStringLiteral("DidChangeEnvironmentConfigurationNotification");
// Server instructions the e-commerce router target relays to the page waiting for them.
inline const QString ECOBBalanceCheckStatusNotificationKey = QStringLiteral("ECOBBalanceCheckStatusNotificationKey");
inline const QString CheckOpenMemberRechargePayStatusKey = QStringLiteral("CheckOpenMemberRechargePayStatusKey");
inline const QString ECSettlementSelectCustomerScanCodeKey = QStringLiteral("ECSettlementSelectCustomerScanCodeKey");
inline const QString TransactionExternalPass = QStringLiteral("TransactionExternalPass");
