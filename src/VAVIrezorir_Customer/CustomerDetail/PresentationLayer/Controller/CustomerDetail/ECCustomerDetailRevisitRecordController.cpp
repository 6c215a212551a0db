/*
 * Fills the table with one cell per record of the view model and keeps the customer id the same in
 * page and model, whichever exists first. The model is built on first use: its creation copies the
 * page's id, and the setter writes both. Hand-over parameters are parsed into Args and reach the
 * page through that same setter.
 */
#include "ECCustomerDetailRevisitRecordController.h"

#include "ECMyCustomerDetailRevisitRecordCell.h"
#include "ECMyCustomerDetailRevisitRecordViewModle.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECCustomerDetailRevisitRecordController::ECCustomerDetailRevisitRecordController(QWidget *parent)
    : ECCustomerDetailChildViewController(0, parent)
{
}

ECCustomerDetailRevisitRecordController::~ECCustomerDetailRevisitRecordController() = default;

void ECCustomerDetailRevisitRecordController::setQueryWid(qint64 queryWid)
{
    m_queryWid = queryWid;
    // This call may be what builds the model. It then copies m_queryWid, already set above, and
    // the assignment merely repeats the value.
    viewModel()->queryWid = queryWid;
}

ECMyCustomerDetailRevisitRecordViewModle *ECCustomerDetailRevisitRecordController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerDetailRevisitRecordViewModle>(this);
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

void ECCustomerDetailRevisitRecordController::viewDidLoad()
{
    ECCustomerDetailChildViewController::viewDidLoad();
    initParams();
}

void ECCustomerDetailRevisitRecordController::initParams()
{
    tableView()->setTableFooterView(tableViewSpaceView());
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECCustomerDetailRevisitRecordController::operationCallback(const QVariantMap &params)
{
    // A map without the key reads as an empty string, so it does nothing, like other operation
    // types.
    if (params.value(QStringLiteral("operationType")).toString() == QLatin1String("reloadData"))
        loadData(true);
}

void ECCustomerDetailRevisitRecordController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    // Runs for each finished first-page load, ahead of the base's own handling; a finished further
    // page leaves the header as it is.
    if (isHeader)
        hideRefreshHeader();
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
}

QNTableViewCell *ECCustomerDetailRevisitRecordController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                         const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECMyCustomerDetailRevisitRecordCell>(table);
    cell->setBaseModel(viewModel()->recordAt(indexPath.row));
    return cell;
}

double ECCustomerDetailRevisitRecordController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kRowHeight;
}

ECCustomerDetailRevisitRecordController::Args ECCustomerDetailRevisitRecordController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // args.queryWid stays empty unless the map supplies it, which lets setArgs tell "not given"
    // from an id.
    map.take("queryWid", args.queryWid);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCustomerDetailRevisitRecordController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECCustomerDetailRevisitRecordController::setArgs(const Args &args)
{
    // The test is on the optional, not on its value: a 0 that was handed over is applied as well.
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECCustomerDetailRevisitRecordController.cpp"
