#pragma once
// Asks the account server at most once a day whether the chosen merchant's business account is
// still valid, and ends the session or marks the account when it is not. The time of the last
// completed check ("AMSolutionDate") survives restarts and logouts. Class operations; main thread.

#include "QNBaseViewModel.h"
#include "QNPersistedKeys.h"

#include <QDateTime>

class AMCheckMerchantViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using QNBaseViewModel::QNBaseViewModel;

    // Merchants with a store (session bosId) are checked by the store-status request instead.
    static void checkBusiness();
    static void requestCheckMerchantStatus();
    // True when strictly more than a day (86400 s) has passed since `date` (QNClock time).
    static bool dateComparewithDate(const QDateTime &date);
};
