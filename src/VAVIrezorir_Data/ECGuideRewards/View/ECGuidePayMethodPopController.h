#pragma once
// The settle-type sheet: one 70-high row per kind offered, rising from the bottom; a tap closes
// the sheet and then reports the row's position to didSelectItemActionBlock. GUI thread.

#include "ECGuideSettlementAccountModel.h"
#include "ECModalPresentationTableViewController.h"

#include <functional>

class ECGuidePayMethodPopController : public ECModalPresentationTableViewController
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 70;

    explicit ECGuidePayMethodPopController(QWidget *parent = nullptr);

    void setDataSource(const QList<ECGuidePayMethodPopModel> &options);
    // The rows draw their own line, hidden on the last row; the table draws none.
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    std::function<void(int)> didSelectItemActionBlock;
};
