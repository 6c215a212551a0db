#pragma once
// The view model of the customer recharge page. The page takes an amount and sends nothing, so
// this has no request of its own (the list base's load asks it and gets nothing). Owned by its
// page; main thread.

#include "QNBaseViewModel.h"

class ECMyCustomerRechargeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMyCustomerRechargeViewModel(QObject *parent = nullptr)
        : QNBaseViewModel(parent)
    {
    }
};
