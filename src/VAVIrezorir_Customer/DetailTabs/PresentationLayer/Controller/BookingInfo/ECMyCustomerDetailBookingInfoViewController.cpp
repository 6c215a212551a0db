/*
 * Shows one customer's bookings as a table whose section header carries the summary figures. The
 * two arrive separately: rows are read from the view model's dataList, while the summary is
 * requested once from viewDidLoad and kept in m_summary. The header is filled again when the table
 * asks for it or a summary arrives, so the figures outlive any single header view. The customer
 * needs to be set before the view loads, since setting it sends no request.
 */
#include "ECMyCustomerDetailBookingInfoViewController.h"

#include "ECCustomerDetailTabsStyle.h"
#include "ECMyCustomerDetailBookingInfoCell.h"
#include "ECMyCustomerDetailBookingInfoHeader.h"
#include "QNLog.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// Tags the header when it is made and finds it again in the table, so both places must use this
// one value.
const QString kBookingHeaderReuse = QStringLiteral("ECMyCustomerDetailBookingInfoHeader");
} // namespace

ECMyCustomerDetailBookingInfoViewController::ECMyCustomerDetailBookingInfoViewController(QWidget *parent)
    : ECCustomerDetailChildViewController(0, parent)
{
}

// Defined here because the header only forward-declares the cell type, and deleting m_templateCell
// needs the complete type.
ECMyCustomerDetailBookingInfoViewController::~ECMyCustomerDetailBookingInfoViewController() = default;

// m_queryWid is stored first, since viewModel() may create the model during this call and seeds it
// from that field; the assignment after it serves a model that already exists.
void ECMyCustomerDetailBookingInfoViewController::setQueryWid(qint64 queryWid)
{
    m_queryWid = queryWid;
    viewModel()->queryWid = queryWid;
}

ECMyCustomerDetailBookingInfoViewModel *ECMyCustomerDetailBookingInfoViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerDetailBookingInfoViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

QNBaseTableViewCell *ECMyCustomerDetailBookingInfoViewController::cell()
{
    if (!m_templateCell)
        m_templateCell = std::make_unique<ECMyCustomerDetailBookingInfoCell>();
    return m_templateCell.get();
}

void ECMyCustomerDetailBookingInfoViewController::viewDidLoad()
{
    ECCustomerDetailChildViewController::viewDidLoad();
    createUI();
    loadSummary();
}

void ECMyCustomerDetailBookingInfoViewController::createUI()
{
    tableView()->setTableFooterView(tableViewSpaceView());
}

void ECMyCustomerDetailBookingInfoViewController::loadSummary()
{
    showLoading();
    // The answer can arrive after the tab is gone, so the callbacks hold a guarded pointer instead
    // of this.
    QPointer<ECMyCustomerDetailBookingInfoViewController> self(this);
    viewModel()->queryCustomerBookGeneralInfoSuccessBlock(
        [self](const ECMyCustomerDetailBookingInfoHeaderDataModel &summary) {
            if (!self)
                return;
            self->hideLoading();
            self->m_summary = summary;
            // No header may exist yet; headerView() then fills it from m_summary when the table
            // first asks.
            if (self->m_headerView)
                self->fillHeader(self->m_headerView);
        },
        [self](const QString &) {
            // The header keeps its zeros or its last figures.
            if (self)
                self->hideLoading();
        });
}

ECMyCustomerDetailBookingInfoHeader *ECMyCustomerDetailBookingInfoViewController::headerView()
{
    // The pointer turns null when the table deletes the view, and a new one is then built.
    if (!m_headerView) {
        auto *header = new ECMyCustomerDetailBookingInfoHeader;
        QNTableView::setHeaderFooterReuseIdentifier(header, kBookingHeaderReuse);
        m_headerView = header;
    }
    // Filled on each call, since a view handed back by the table can hold older figures.
    fillHeader(m_headerView);
    return m_headerView;
}

void ECMyCustomerDetailBookingInfoViewController::fillHeader(ECMyCustomerDetailBookingInfoHeader *header) const
{
    const QString &sign = m_store.currencySign;
    if (m_summary)
        header->dataFill(*m_summary, sign);
    else
        header->showNoFigures(sign);
}

int ECMyCustomerDetailBookingInfoViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECMyCustomerDetailBookingInfoViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                           const QNIndexPath &indexPath)
{
    auto *bookingCell = QNBaseTableViewCell::cellFromTableView<ECMyCustomerDetailBookingInfoCell>(tableView);
    if (const ECMyCustomerDetailBookingRow booking = viewModel()->rowAt(indexPath.row))
        bookingCell->setBaseModel(booking);
    return bookingCell;
}

double ECMyCustomerDetailBookingInfoViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECCustomerDetailTabsStyle::kBookingHeaderHeight;
}

QWidget *ECMyCustomerDetailBookingInfoViewController::tableViewViewForHeaderInSection(QNTableView *tableView, int)
{
    // The table hands back the view it keeps while the header is out of sight.
    if (auto *kept = qobject_cast<ECMyCustomerDetailBookingInfoHeader *>(
            tableView->dequeueReusableHeaderFooterViewWithIdentifier(kBookingHeaderReuse)))
        m_headerView = kept;
    return headerView();
}

void ECMyCustomerDetailBookingInfoViewController::scrollViewWillBeginDragging(QNTableView *tableView)
{
    ECCustomerDetailChildViewController::scrollViewWillBeginDragging(tableView);
    QNLog(QStringLiteral("接触屏幕"));
}

// The store is always filled in here, so applying these Args replaces m_store, whereas queryWid
// stays empty unless it was handed over.
ECMyCustomerDetailBookingInfoViewController::Args ECMyCustomerDetailBookingInfoViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMyCustomerDetailBookingInfoViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMyCustomerDetailBookingInfoViewController::setArgs(const Args &args)
{
    // An empty field changes nothing: Args holding just queryWid 42 leave the store, and so the
    // currency sign, as they were.
    if (args.store)
        m_store = *args.store;
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECMyCustomerDetailBookingInfoViewController.cpp"
