#pragma once
// The paged list inside the address sheet: starts from the page the sheet already holds, then
// loads further pages by cursor as the user scrolls; pulling refreshes from the start. A row
// tap or its edit control hands the row's address to the sheet's blocks. A child of the sheet;
// GUI thread.

#include "ECExpressAddressListViewModel.h"
#include "ECOBExpressCell.h"
#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class ECExpressAddressListViewController : public QNBaseGeneralTableController, public ExpressCellDelegate
{
    Q_OBJECT
public:
    using CellBlock = std::function<void(const ECSelectExpressModel &model)>;

    Q_INVOKABLE explicit ECExpressAddressListViewController(QWidget *parent = nullptr);
    ~ECExpressAddressListViewController() override;

    ECExpressAddressListViewModel *viewModel() override;
    CellBlock didEditCellBlock;
    CellBlock didSelectCellBlock;

    void editInfo(const ECSelectExpressModel &model) override;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString noDataShowDetailContent() override { return QString(); }
    QPixmap noDataShowImage() override { return QPixmap(); }

private:
    std::unique_ptr<ECExpressAddressListViewModel> m_viewModel;
};
