#include "QNShippingAddressVC.h"

#include "PZButton.h"
#include "QNConsigneeStyle.h"
#include "QNDeliverParams.h"
#include "QNDispatch.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNShippingAddressAddVC.h"
#include "QNShippingAddressTVCell.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>

namespace {
// Delivered parameters (from a route or an opener) may set only these fields.
void applyAddressDeliveredParams(QObject *page, QNShippingAddressViewModel *vm)
{
    const std::optional<QVariantMap> params = QNDeliverParams::qnDeliverParams(page);
    if (!params)
        return;
    const std::pair<const char *, QString *> fields[] = {{"customerWid", &vm->customerWid},
                                                         {"productId", &vm->productId},
                                                         {"productInstanceId", &vm->productInstanceId},
                                                         {"productVersionId", &vm->productVersionId}};
    for (const auto &[key, field] : fields) {
        const auto it = params->constFind(QString::fromLatin1(key));
        if (it != params->cend())
            *field = it->toString();
    }
}
} // namespace

QNShippingAddressVC::QNShippingAddressVC(QWidget *parent) : QNBaseGeneralTableController(0, parent)
{
    setWindowTitle(QStringLiteral("收货地址"));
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
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNShippingAddressViewModel>(this);
    return m_viewModel.get();
}

void QNShippingAddressVC::viewDidLoad()
{
    // Before the base starts the first refresh, so that request already carries them.
    applyAddressDeliveredParams(this, viewModel());
    QNBaseGeneralTableController::viewDidLoad();
    const QBrush background(UIColor_PZ::shex(QString::fromLatin1(QNConsigneeStyle::kPageBackground)));
    UIView_PZ::setBackgroundColor(this, background);
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::white);
    UIView_PZ::setBackgroundColor(table, background);

    QPointer<QNShippingAddressVC> self(this);
    m_bottomView = PZButton::bottomButtonView(QStringLiteral("新增收货地址"), [self](PZButton *, int) {
        if (self)
            self->openAddPage();
    });
    m_bottomView->setParent(this);
    m_bottomView->show();
    layoutBottomView();
}

void QNShippingAddressVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomView();
}

void QNShippingAddressVC::layoutBottomView()
{
    if (!m_bottomView)
        return;
    const QRectF bar = PZButton::frameOf(m_bottomView);
    const int barHeight = bar.height() > 0 ? qRound(bar.height()) : m_bottomView->height();
    m_bottomView->setGeometry(0, height() - barHeight, width(), barHeight);
    m_bottomView->raise();
}

void QNShippingAddressVC::openAddPage()
{
    QPointer<QNShippingAddressVC> self(this);
    auto *add = new QNShippingAddressAddVC(viewModel()->customerWid, [self] {
        // The first-page request carries no cursor; the stored one is simply not sent.
        if (self)
            self->tableHeaderBeginRefreshing();
    });
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->pushViewController(add, true);
    else
        delete add;
}

int QNShippingAddressVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *QNShippingAddressVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<QNShippingAddressTVCell>(table);
    const QNShippingAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    if (address)
        cell->updateWithAddressInfoModel(*address, address == viewModel()->selectedMode);
    return cell;
}

double QNShippingAddressVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNShippingAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    if (!address)
        return QNConsigneeStyle::kAddressRowHeight;
    // Measured once per row; the row keeps the height.
    QNBaseModelPtr row = viewModel()->dataList().at(indexPath.row);
    if (row->cellHeight <= 0)
        row->cellHeight = QNShippingAddressTVCell::heightForAddress(address->fullAddress, UIScreen_PZ::width());
    return row->cellHeight;
}

void QNShippingAddressVC::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QNShippingAddressModelPtr address = viewModel()->addressAt(indexPath.row);
    if (!address)
        return;
    viewModel()->selectedMode = address;
    table->reloadData();
    // Copied first: the block may close pages and the list with them.
    const QNShippingAddressModel chosen = *address;
    if (m_selectAddressBlock)
        m_selectAddressBlock(chosen);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void QNShippingAddressVC::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // Queued after the base's own finishing step, which ran the table's generic empty state:
    // this page shows its own in its place.
    QNDispatch::async(this, [this] {
        QNTableView *table = tableView();
        table->setEmptyDataSetSource(nullptr);
        table->setEmptyDataSetDelegate(nullptr);
        table->reloadEmptyDataSet();
        if (viewModel()->dataList().isEmpty()) {
            UIView_PZ::showEmptyViewWithImage(table, QNImageAsset::imageNamed(QStringLiteral("qn_image_address_empty")),
                                              QStringLiteral("还没有收货地址诶"), PZEmptyStatusToTop::top120);
            if (m_bottomView)
                m_bottomView->raise();
        } else {
            UIView_PZ::hideEmptyView(table);
        }
    });
}
