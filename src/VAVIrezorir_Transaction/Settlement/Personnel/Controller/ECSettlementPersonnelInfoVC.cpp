#include "ECSettlementPersonnelInfoVC.h"

ECSettlementPersonnelInfoVC::ECSettlementPersonnelInfoVC(QWidget *parent)
    : ECSettlementBaseSubViewController(parent)
{
}
