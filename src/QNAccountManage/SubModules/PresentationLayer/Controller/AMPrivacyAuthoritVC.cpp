/*
 * Shows a rounded two-entry menu and pushes a new page for the tapped row. The default constructor
 * hands its fixed titles to the second constructor, which keeps them in m_dataArray; the row
 * count, cell titles and corners are all taken from that list. The tap handler goes by row number,
 * so the order of the titles and the order of its branches must change together.
 */
#include "AMPrivacyAuthoritVC.h"

#include "AMAccountCentreStyle.h"
#include "AMPrivacyAuthoritTVCell.h"
#include "AMPrivacyPolicyVC.h"
#include "AMSystemAuthoritVC.h"
#include "QNNavigationViewController.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

AMPrivacyAuthoritVC::AMPrivacyAuthoritVC(QWidget *parent)
    : AMPrivacyAuthoritVC(QStringLiteral("隐私权限"), {QStringLiteral("系统权限管理"), QStringLiteral("个人信息处理规则")},
                          parent)
{
}

AMPrivacyAuthoritVC::AMPrivacyAuthoritVC(const QString &, const QStringList &dataArray, QWidget *parent)
    : QNBaseTableViewController(0, parent), m_dataArray(dataArray)
{
}

void AMPrivacyAuthoritVC::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("隐私权限"));
    QNTableView *table = tableView();
    table->setTableHeaderViewHeight(AMAccountCentreStyle::kTopInset);
    UIView_PZ::setBackgroundColor(this, QBrush(AMAccountCentreStyle::pageColor()));
    UIView_PZ::setBackgroundColor(table, QBrush(AMAccountCentreStyle::pageColor()));
    // The viewport is a widget of its own that covers the table's inner area, so it needs the page
    // colour too.
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(AMAccountCentreStyle::pageColor()));
}

AMPrivacyAuthoritTVCell *AMPrivacyAuthoritVC::cellAt(int row)
{
    // Null when the table gives no cell for the row or the cell is of another type.
    return qobject_cast<AMPrivacyAuthoritTVCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

int AMPrivacyAuthoritVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataArray.size());
}

QNTableViewCell *AMPrivacyAuthoritVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMPrivacyAuthoritTVCell>(table);
    // QStringList::at() must not be called out of range, so a row outside the list leaves the
    // title unset.
    if (indexPath.row >= 0 && indexPath.row < m_dataArray.size())
        cell->updateTitle(m_dataArray.at(indexPath.row), indexPath);
    unsigned corners = 0;
    // With the two default titles, row 0 rounds its top corners and row 1 (2 - 1) its bottom ones.
    // A middle row of a longer list passes 0, which replaces whatever corners the cell had.
    if (indexPath.row == 0)
        corners = unsigned(UIRectCorner::topLeft) | unsigned(UIRectCorner::topRight);
    else if (indexPath.row == m_dataArray.size() - 1)
        corners = unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight);
    cell->setRoundedCorners(corners);
    return cell;
}

double AMPrivacyAuthoritVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return UIScreen_PZ::rateHeight(AMAccountCentreStyle::kRowHeight);
}

void AMPrivacyAuthoritVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this);
    // Checked before a page is created, so a tap outside a navigation stack leaves no ownerless
    // page behind.
    if (!navigation)
        return;
    if (indexPath.row == 0)
        navigation->pushViewController(new AMSystemAuthoritVC(), true);
    else if (indexPath.row == 1)
        navigation->pushViewController(new AMPrivacyPolicyVC(), true);
}

#include "moc_AMPrivacyAuthoritVC.cpp"
