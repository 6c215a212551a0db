#include "ECShippAddressController.h"

#include "ECOrderLogisticsStyle.h"
#include "ECShippAddressCheckCell.h"
#include "QNNavigationViewController.h"
#include "QNString.h"
#include "UIView_Extension.h"

#include <QLabel>

namespace {
constexpr double kShippAddressNoneSpace = 0.01;
} // namespace

ECShippAddressController::ECShippAddressController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECShippAddressController::~ECShippAddressController() = default;

ECShippAddressViewModel *ECShippAddressController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = std::shared_ptr<ECShippAddressViewModel>(
            QNBaseViewModel::viewModelWithVC<ECShippAddressViewModel>(this).release());
    return m_viewModel.get();
}

void ECShippAddressController::setViewModel(const std::shared_ptr<ECShippAddressViewModel> &model)
{
    m_viewModel = model;
    if (m_viewModel)
        m_viewModel->setRequestVCName(QNBaseViewModel::requestVCNameForPage(this));
}

void ECShippAddressController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("选择发货地址"));
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setAutoFillBackground(true);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, ECOrderLogisticsStyle::theme(ECOrderLogisticsStyle::kWhite));
    palette.setColor(QPalette::Base, ECOrderLogisticsStyle::theme(ECOrderLogisticsStyle::kWhite));
    table->setPalette(palette);
    table->viewport()->setPalette(palette);
    QNBaseGeneralTableController::viewDidLoad();
    if (viewModel()->hasLoaded) {
        resetMoreDataView(viewModel()->haveMore);
        table->reloadData();
    }
}

void ECShippAddressController::tableHeaderBeginRefreshing()
{
    if (!viewModel()->hasLoaded)
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

QString ECShippAddressController::rowTitle(const ECShippAddressModel &address)
{
    return QNString::isNullString(address.address) ? QString() : address.address;
}

int ECShippAddressController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECShippAddressController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECShippAddressCheckCell *cell = ECShippAddressCheckCell::cellFromTableView(table);
    const ECShippAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    cell->indexPath = indexPath;
    cell->cellTitleLabel()->setText(address ? rowTitle(*address) : QString());
    cell->setIsCheck(address && !defaultShippAddressModel.ID.isEmpty() && address->ID == defaultShippAddressModel.ID);
    return cell;
}

double ECShippAddressController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const ECShippAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    if (!address)
        return ECOrderLogisticsStyle::kCheckRowHeight;
    if (address->cellHeight <= 0)
        address->cellHeight = ECShippAddressCheckCell::heightForTitle(table->viewport()->width(), rowTitle(*address));
    return address->cellHeight;
}

double ECShippAddressController::tableViewHeightForHeaderInSection(QNTableView *, int) { return kShippAddressNoneSpace; }

QWidget *ECShippAddressController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

double ECShippAddressController::tableViewHeightForFooterInSection(QNTableView *, int) { return kShippAddressNoneSpace; }

QWidget *ECShippAddressController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECShippAddressController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const ECShippAddressModelPtr entry = viewModel()->addressAt(indexPath.row);
    if (!entry)
        return;
    const ECShippAddressModel address = *entry;
    defaultShippAddressModel = address;
    if (selectShippAddressModelBlock)
        selectShippAddressModelBlock(address);
    table->reloadData();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}
