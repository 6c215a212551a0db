/*
 * Fills the address list page from its view model and reports the tapped address. The customer
 * constructors funnel into one that stores their ids in the view model, which is created on first
 * use and then supplies row contents, heights and the selected record. A tap moves the mark, runs
 * the caller's block and closes the page. The add page is given a block that starts a header
 * refresh here.
 */
#include "QNShippingAddressVC.h"

#include "QNConsigneeStyle.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNShippingAddressAddVC.h"
#include "QNShippingAddressTVCell.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>

QNShippingAddressVC::QNShippingAddressVC(QWidget *parent)
    : QNConsigneeListController(QStringLiteral("收货地址"), QStringLiteral("新增收货地址"), parent)
{
}

QNShippingAddressVC::QNShippingAddressVC(const QString &customerWid, QWidget *parent)
    : QNShippingAddressVC(customerWid, QString(), QString(), QString(), QString(QLatin1String("")), parent)
{
}

QNShippingAddressVC::QNShippingAddressVC(const QString &customerWid, const QString &productId,
                                         const QString &productInstanceId, const QString &productVersionId,
                                         QWidget *parent)
    : QNShippingAddressVC(customerWid, productId, productInstanceId, productVersionId, QString(QLatin1String("")),
                          parent)
{
}

// The shorter customer constructors end here. The parent-only constructor runs first and sets the
// titles, then the ids go into the view model.
QNShippingAddressVC::QNShippingAddressVC(const QString &customerWid, const QString &productId,
                                         const QString &productInstanceId, const QString &productVersionId,
                                         const QString &addressId, QWidget *parent)
    : QNShippingAddressVC(parent)
{
    QNShippingAddressViewModel *vm = viewModel();
    vm->customerWid = customerWid;
    vm->productId = productId;
    vm->productInstanceId = productInstanceId;
    vm->productVersionId = productVersionId;
    vm->addressId = addressId;
}

QNShippingAddressVC::~QNShippingAddressVC() = default;

QNShippingAddressViewModel *QNShippingAddressVC::viewModel()
{
    // Created on the first call, which for the customer constructors happens during construction.
    // Later calls return the same object, so the ids stored in it last as long as the page.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNShippingAddressViewModel>(this);
    return m_viewModel.get();
}

void QNShippingAddressVC::openAddPage()
{
    // The add page keeps this block and may run it after the list page is gone; the guarded
    // pointer then turns the refresh into nothing.
    QPointer<QNShippingAddressVC> self(this);
    auto *add = new QNShippingAddressAddVC(viewModel()->customerWid, [self] {
        // The first-page request carries no cursor; the stored one is simply not sent.
        if (self)
            self->tableHeaderBeginRefreshing();
    });
    // The add page is created without a parent, so when there is no navigation controller to take
    // it, it has to be deleted here.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->pushViewController(add, true);
    else
        delete add;
}

QNTableViewCell *QNShippingAddressVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<QNShippingAddressTVCell>(table);
    const QNShippingAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    // The mark compares record pointers, not address texts: two records with equal contents are
    // still told apart.
    if (address)
        cell->updateWithAddressInfoModel(*address, address == viewModel()->selectedMode);
    return cell;
}

double QNShippingAddressVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // A row without a record gets the fixed height, so dataList() below is only read at an index
    // that addressAt accepted.
    const QNShippingAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    if (!address)
        return QNConsigneeStyle::kAddressRowHeight;
    // Measured once per row; the row keeps the height.
    QNBaseModelPtr row = viewModel()->dataList().at(indexPath.row);
    // Zero or less counts as not measured yet. A row measured at 96 answers 96 from then on
    // without laying out its text again.
    if (row->cellHeight <= 0)
        row->cellHeight = QNShippingAddressTVCell::heightForAddress(address->fullAddress, UIScreen_PZ::width());
    return row->cellHeight;
}

void QNShippingAddressVC::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QNShippingAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    if (!address)
        return;
    // Set before the reload, because the cells compare their record with selectedMode while they
    // are being filled.
    viewModel()->selectedMode = address;
    table->reloadData();
    // Copied first: the block may close pages and the list with them.
    const QNShippingAddressModel chosen = *address;
    if (m_selectAddressBlock)
        m_selectAddressBlock(chosen);
    closeAfterChoice();
}

QList<std::pair<const char *, QString *>> QNShippingAddressVC::deliveredFields()
{
    // Each parameter name is paired with a pointer to the view model field it fills, so the pairs
    // may be used only while this page keeps its view model.
    QNShippingAddressViewModel *vm = viewModel();
    return {{"customerWid", &vm->customerWid},
            {"productId", &vm->productId},
            {"productInstanceId", &vm->productInstanceId},
            {"productVersionId", &vm->productVersionId}};
}

void QNShippingAddressVC::showEmptyState(QNTableView *table)
{
    UIView_PZ::showEmptyViewWithImage(table, QNImageAsset::imageNamed(QStringLiteral("qn_image_address_empty")),
                                      QStringLiteral("还没有收货地址诶"), PZEmptyStatusToTop::top120);
}

#include "moc_QNShippingAddressVC.cpp"
