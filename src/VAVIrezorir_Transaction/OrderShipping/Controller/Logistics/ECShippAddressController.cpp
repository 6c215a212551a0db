/*
 * Shows sender addresses as check rows on top of the shared picker base, which supplies the
 * paging, row filling and leaving. The view model is the source of rows, while
 * defaultShippAddressModel decides the check mark and is overwritten by a tap. Cell and height
 * both go through rowTitle, so the text measured is the text drawn.
 */
#include "ECShippAddressController.h"

#include "ECShippAddressCheckCell.h"
#include "QNString.h"

ECShippAddressController::ECShippAddressController(QWidget *parent)
    : ECOrderLogisticsPickerController(parent)
{
}

ECShippAddressController::~ECShippAddressController() = default;

ECShippAddressViewModel *ECShippAddressController::viewModel()
{
    return pagedViewModel<ECShippAddressViewModel>();
}

void ECShippAddressController::setViewModel(const std::shared_ptr<ECShippAddressViewModel> &model)
{
    adoptViewModel(model);
}

void ECShippAddressController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("选择发货地址"));
    ECOrderLogisticsPickerController::viewDidLoad();
}

QString ECShippAddressController::rowTitle(const ECShippAddressModel &address)
{
    return QNString::isNullString(address.address) ? QString() : address.address;
}

QNTableViewCell *ECShippAddressController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECShippAddressCheckCell *cell = ECShippAddressCheckCell::cellFromTableView(table);
    const ECShippAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    // A row with no entry is filled with an empty title and no check. The test for an empty ID
    // keeps two addresses without IDs from matching each other.
    fillCheckRow(cell, indexPath, address ? rowTitle(*address) : QString(),
                 address && !defaultShippAddressModel.ID.isEmpty() && address->ID == defaultShippAddressModel.ID);
    return cell;
}

double ECShippAddressController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    return checkRowHeight(table, viewModel()->addressAt(indexPath.row), &ECShippAddressController::rowTitle);
}

void ECShippAddressController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const ECShippAddressModelPtr entry = viewModel()->addressAt(indexPath.row);
    if (!entry)
        return;
    // Copied by value, so the block receives the tapped address even if it reloads or changes the
    // list.
    const ECShippAddressModel address = *entry;
    defaultShippAddressModel = address;
    if (selectShippAddressModelBlock)
        selectShippAddressModelBlock(address);
    leaveWithChoice();
}

#include "moc_ECShippAddressController.cpp"
