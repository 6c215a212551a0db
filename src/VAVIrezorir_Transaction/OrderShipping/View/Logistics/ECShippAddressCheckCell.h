#pragma once
// One entry of the sender-address picker: the address and, on the chosen entry, a check mark.
// Reused by its table; GUI thread.

#include "ECOrderLogisticsCheckCell.h"

class ECShippAddressCheckCell : public ECOrderLogisticsInternal::ECOrderLogisticsCheckCell
{
    Q_OBJECT
public:
    explicit ECShippAddressCheckCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr)
        : ECOrderLogisticsCheckCell(style, reuseIdentifier, parent)
    {
    }
    static ECShippAddressCheckCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<ECShippAddressCheckCell>(tableView);
    }
};
