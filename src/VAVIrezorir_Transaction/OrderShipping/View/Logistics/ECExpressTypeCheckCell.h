#pragma once
// One entry of the company picker: the company's display name and, on the chosen entry, a
// check mark. The city-delivery page's list of outside delivery companies uses the same row.
// Reused by its table; GUI thread.

#include "ECOrderLogisticsCheckCell.h"

class ECExpressTypeCheckCell : public ECOrderLogisticsInternal::ECOrderLogisticsCheckCell
{
    Q_OBJECT
public:
    explicit ECExpressTypeCheckCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr)
        : ECOrderLogisticsCheckCell(style, reuseIdentifier, parent)
    {
    }
    static ECExpressTypeCheckCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<ECExpressTypeCheckCell>(tableView);
    }
};
