#pragma once
// The sub-row of the amount list: what its layout holds and nothing else. GUI thread; owned and
// reused by its table.

#include "QNBaseTableViewCell.h"

class ECDimensionViewSubCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECDimensionViewSubCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    static ECDimensionViewSubCell *cellFromTableView(QNTableView *tableView);
};
