#include "ECCouponsManageOverdueCell.h"

ECCouponsManageOverdueCell::ECCouponsManageOverdueCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECCouponsManageCardCell(style, reuseIdentifier, parent)
{
}

#include "moc_ECCouponsManageOverdueCell.cpp"
