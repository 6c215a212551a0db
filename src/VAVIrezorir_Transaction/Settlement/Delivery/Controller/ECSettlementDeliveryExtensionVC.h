#pragma once
// The address, pickup, delivery-time and custom-field module of the settlement pages, in its
// least form: hosted by name, handed the answer, no rows yet (no room taken) and no edits.
// GUI thread; a child of its page.

#include "ECSettlementBaseSubViewController.h"

class ECSettlementDeliveryExtensionVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementDeliveryExtensionVC(QWidget *parent = nullptr);
};
