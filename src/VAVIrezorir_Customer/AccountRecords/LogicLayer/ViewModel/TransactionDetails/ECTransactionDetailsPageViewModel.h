#pragma once
// The transactions page's one setting: whether the signed-in user closed the near-one-year
// notice, kept in the user defaults under "<user's wid>&&EC_CUSTOMER_TRANSACTIONDETAIL_UNSHOW_
// NEARONEYEAR_TIPS_KEY", so each user decides for themselves and the choice survives restarts.
// Main thread.

#include "QNBaseViewModel.h"

class ECTransactionDetailsPageViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECTransactionDetailsPageViewModel(QObject *parent = nullptr);

    // The stored flag (not a copy): true once this user closed the notice.
    bool unShowNearOneTips() const;
    void closeShowNearOneTips();
    // The signed-in user's key of the flag.
    static QString getSaveKey();
};
