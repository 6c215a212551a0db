#include "ECSettlementDeliveryExtensionVC.h"

ECSettlementDeliveryExtensionVC::ECSettlementDeliveryExtensionVC(QWidget *parent)
    : ECSettlementBaseSubViewController(parent)
{
}
