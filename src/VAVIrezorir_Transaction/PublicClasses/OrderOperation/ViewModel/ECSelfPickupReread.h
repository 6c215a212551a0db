#pragma once
// After a self-pickup stock-up or charge-off whose answer was lost: the orders read again
// ("ec/selfPickup/getOrderInfo", one by one) tell whether the change was made, by their
// self-pickup status (1 awaiting stock-up, 2 awaiting verification, 3 verified). Main thread;
// nothing runs after the sender is gone.

#include "ECChangeRequest.h"
#include "QNBaseViewModel.h"

#include <QStringList>

namespace ECSelfPickupReread {

inline constexpr const char *kInfoPath = "ec/selfPickup/getOrderInfo";
inline constexpr qint64 kAwaitingVerification = 2;
inline constexpr qint64 kVerified = 3;

// Made when every order reached `least`, NotMade when one has not, Unknown when one could not be
// read (or there is none to read).
void statusAtLeast(const QNBaseViewModel &sender, const QStringList &orderNos, qint64 least,
                   ECChangeRequest::FoundBlock found);

} // namespace ECSelfPickupReread
