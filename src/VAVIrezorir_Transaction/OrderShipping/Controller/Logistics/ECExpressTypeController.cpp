#include "ECExpressTypeController.h"

#include "ECExpressTypeCheckCell.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QPointer>

ECExpressTypeController::ECExpressTypeController(QWidget *parent)
    : ECOrderLogisticsPickerController(parent)
{
}

ECExpressTypeController::~ECExpressTypeController() = default;

ECExpressTypeViewModel *ECExpressTypeController::viewModel()
{
    return pagedViewModel<ECExpressTypeViewModel>();
}

void ECExpressTypeController::setViewModel(const std::shared_ptr<ECExpressTypeViewModel> &model)
{
    adoptViewModel(model);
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
    ECOrderLogisticsPickerController::viewDidLoad();
}

QString ECExpressTypeController::rowTitle(const ECExpressesModel &company)
{
    if (QNString::isNullString(company.companyName))
        return QString();
    return company.dispalyName();
}

QNTableViewCell *ECExpressTypeController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECExpressTypeCheckCell *cell = ECExpressTypeCheckCell::cellFromTableView(table);
    const ECExpressesModelPtr company = viewModel()->expressAt(indexPath.row);
    fillCheckRow(cell, indexPath, company ? rowTitle(*company) : QString(),
                 company && defaultExpresModel && company->expressesID() == defaultExpresModel->expressesID());
    return cell;
}

double ECExpressTypeController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    return checkRowHeight(table, viewModel()->expressAt(indexPath.row), &ECExpressTypeController::rowTitle);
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
    leaveWithChoice();
}

#include "moc_ECExpressTypeController.cpp"
