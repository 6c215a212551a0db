#include "ECExpressTypeController.h"

#include "ECExpressTypeCheckCell.h"
#include "ECOrderLogisticsStyle.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPointer>

namespace {
constexpr double kExpressTypeNoneSpace = 0.01;
} // namespace

ECExpressTypeController::ECExpressTypeController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECExpressTypeController::~ECExpressTypeController() = default;

ECExpressTypeViewModel *ECExpressTypeController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = std::shared_ptr<ECExpressTypeViewModel>(
            QNBaseViewModel::viewModelWithVC<ECExpressTypeViewModel>(this).release());
    return m_viewModel.get();
}

void ECExpressTypeController::setViewModel(const std::shared_ptr<ECExpressTypeViewModel> &model)
{
    m_viewModel = model;
    if (m_viewModel)
        m_viewModel->setRequestVCName(QNBaseViewModel::requestVCNameForPage(this));
}

ECOrderLogisticsViewModel *ECExpressTypeController::logisticsViewModel()
{
    if (!m_logisticsViewModel)
        m_logisticsViewModel = QNBaseViewModel::viewModelWithVC<ECOrderLogisticsViewModel>(this);
    return m_logisticsViewModel.get();
}

void ECExpressTypeController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("选择物流公司"));
    viewModel()->expressChannel = expressChannel;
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

void ECExpressTypeController::tableHeaderBeginRefreshing()
{
    if (!viewModel()->hasLoaded)
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

QString ECExpressTypeController::rowTitle(const ECExpressesModel &company)
{
    if (QNString::isNullString(company.companyName))
        return QString();
    return company.dispalyName();
}

int ECExpressTypeController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECExpressTypeController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECExpressTypeCheckCell *cell = ECExpressTypeCheckCell::cellFromTableView(table);
    const ECExpressesModelPtr company = viewModel()->expressAt(indexPath.row);
    cell->indexPath = indexPath;
    cell->cellTitleLabel()->setText(company ? rowTitle(*company) : QString());
    cell->setIsCheck(company && defaultExpresModel && company->expressesID() == defaultExpresModel->expressesID());
    return cell;
}

double ECExpressTypeController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const ECExpressesModelPtr company = viewModel()->expressAt(indexPath.row);
    if (!company)
        return ECOrderLogisticsStyle::kCheckRowHeight;
    if (company->cellHeight <= 0)
        company->cellHeight = ECExpressTypeCheckCell::heightForTitle(table->viewport()->width(), rowTitle(*company));
    return company->cellHeight;
}

double ECExpressTypeController::tableViewHeightForHeaderInSection(QNTableView *, int) { return kExpressTypeNoneSpace; }

QWidget *ECExpressTypeController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

double ECExpressTypeController::tableViewHeightForFooterInSection(QNTableView *, int) { return kExpressTypeNoneSpace; }

QWidget *ECExpressTypeController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECExpressTypeController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const ECExpressesModelPtr entry = viewModel()->expressAt(indexPath.row);
    if (!entry || m_checkingQuota)
        return;
    const ECExpressesModel company = *entry;
    if (company.billTypeId != ECExpressesModel::BillTypeQuota) {
        acceptExpress(company);
        return;
    }
    // Numbers from a quota: only while some are left.
    m_checkingQuota = true;
    showLoading();
    logisticsViewModel()->setExpressesModel(company);
    QPointer<ECExpressTypeController> self(this);
    logisticsViewModel()->queryExpressQuantitySuccessBlock(
        [self, company](const QJsonValue &) {
            if (!self)
                return;
            self->m_checkingQuota = false;
            self->hideLoading();
            const auto &quota = self->logisticsViewModel()->quantityModel;
            if (quota && quota->quantity > 0) {
                self->acceptExpress(company);
                return;
            }
            QNSVP::showSVPWithType(ECOrderLogisticsStyle::kToastBelowCentre, QStringLiteral("单号剩余量0"),
                                   ECOrderLogisticsStyle::kToastSeconds, true, nullptr);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->m_checkingQuota = false;
            QNSVP::showSVPWithType(ECOrderLogisticsStyle::kToastBelowCentre, message,
                                   ECOrderLogisticsStyle::kToastSeconds, true, nullptr);
            self->hideLoading();
        });
}

void ECExpressTypeController::acceptExpress(const ECExpressesModel &company)
{
    defaultExpresModel = company;
    if (selectExpresModelBlock)
        selectExpresModelBlock(company);
    tableView()->reloadData();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}
