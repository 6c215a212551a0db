/*
 * Shows a list that it does not store: the row count, the titles and the taps all go to the shared
 * QNPrintSetupManager by row index. That list can change between two calls, so both the cell and
 * the tap compare the index with the current size before using it.
 */
#include "AMPrintSetupVC.h"

#include "AMAccountCentreStyle.h"
#include "AMPrintSetupTVCell.h"
#include "QNPrintSetupManager.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

AMPrintSetupVC::AMPrintSetupVC(QWidget *parent) : QNBaseTableViewController(0, parent)
{
    setWindowTitle(QStringLiteral("打印设置"));
}

void AMPrintSetupVC::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    QNTableView *table = tableView();
    table->setTableHeaderViewHeight(AMAccountCentreStyle::kTopInset);
    UIView_PZ::setBackgroundColor(this, QBrush(AMAccountCentreStyle::pageColor()));
    UIView_PZ::setBackgroundColor(table, QBrush(AMAccountCentreStyle::pageColor()));
    // The viewport is a widget of its own behind the rows, so it needs the colour as well as the
    // table.
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(AMAccountCentreStyle::pageColor()));
}

int AMPrintSetupVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(QNPrintSetupManager::sharedManager().items().size());
}

QNTableViewCell *AMPrintSetupVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // A title and an arrow, the top line hidden on the first row.
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMPrintSetupTVCell>(table);
    const auto &items = QNPrintSetupManager::sharedManager().items();
    // A row past the end, after the list has become shorter, gets an empty title instead of a read
    // out of range.
    cell->updateTitle(indexPath.row < items.size() ? items.at(indexPath.row).title : QString());
    // Set both ways on each call, so a cell that had its line hidden as row 0 shows it again in
    // another row.
    cell->topLineView()->setHidden(indexPath.row == 0);
    return cell;
}

double AMPrintSetupVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return UIScreen_PZ::rateHeight(54);
}

void AMPrintSetupVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &items = QNPrintSetupManager::sharedManager().items();
    // With three entries, rows 0 to 2 go on, while -1 and 3 do nothing.
    if (indexPath.row < 0 || indexPath.row >= items.size())
        return;
    // A copy: an action may register more entries.
    const std::function<void()> action = items.at(indexPath.row).actionBlock;
    // An entry may have no action, and calling an empty std::function would throw.
    if (action)
        action();
}

#include "moc_AMPrintSetupVC.cpp"
