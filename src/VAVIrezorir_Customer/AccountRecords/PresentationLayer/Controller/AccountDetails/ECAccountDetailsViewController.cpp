/*
 * Feeds a one-section table from a lazily made view model and puts a summary panel above its rows.
 * Ledger style, customer id and store are kept in the page and passed on to the view model:
 * viewModel() seeds a new one from the page and the setters update it, so the values may arrive in
 * either order. The end of the first load sets m_headerShown and reloads, after which the header
 * callbacks stop answering with nothing and fill the panel from headerMArr.
 */
#include "ECAccountDetailsViewController.h"

#include "ECAccountDetailCell.h"
#include "ECAccountDetailsHeaderView.h"
#include "ECCustomerDetailStyle.h"
#include "QNTableView.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECAccountDetailsViewController::ECAccountDetailsViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECAccountDetailsViewController::~ECAccountDetailsViewController()
{
    // The panel may sit in the table's pool; it goes with the page.
    delete m_headerView.data();
}

ECAccountDetailsViewModel *ECAccountDetailsViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECAccountDetailsViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
        m_viewModel->currencySign = m_store.currencySign;
        if (m_cellStyle <= 2)
            m_viewModel->style = m_cellStyle;
    }
    return m_viewModel.get();
}

void ECAccountDetailsViewController::setCellStyle(quint64 style)
{
    m_cellStyle = style;
    static const char *const titles[] = {"储值账户明细", "荐友账户明细", "积分明细"};
    // Checked before titles is indexed, as the array ends at 2: style 2 titles the page "积分明细",
    // while 3 returns with title and view model unchanged.
    if (style > 2)
        return;
    setWindowTitle(QString::fromUtf8(titles[style]));
    viewModel()->style = style;
}

void ECAccountDetailsViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    viewModel()->queryWid = wid;
}

ECAccountDetailsHeaderView *ECAccountDetailsViewController::headerView()
{
    if (!m_headerView) {
        m_headerView = new ECAccountDetailsHeaderView(this);
        // Kept by the table's pool between reloads instead of being deleted.
        m_headerView->setProperty("qnReuseIdentifier", QStringLiteral("ECAccountDetailsHeaderView"));
        // Made at zero size and hidden; tableViewViewForHeaderInSection gives it its real geometry
        // when the table asks for it.
        m_headerView->setGeometry(0, 0, 0, 0);
        m_headerView->hide();
    }
    return m_headerView;
}

void ECAccountDetailsViewController::setHeaderViewIsHidden()
{
    // Must precede the reload: the two header callbacks read the flag while the table rebuilds and
    // would otherwise report no header again.
    m_headerShown = true;
    tableView()->reloadData();
}

void ECAccountDetailsViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // The panel waits for the first load, whatever its outcome.
    if (!m_headerShown)
        setHeaderViewIsHidden();
}

ECAccountDetailCell *ECAccountDetailsViewController::cellAt(int row)
{
    return qobject_cast<ECAccountDetailCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

int ECAccountDetailsViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECAccountDetailsViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                const QNIndexPath &indexPath)
{
    auto *cell = ECAccountDetailCell::cellFromTableView(table, m_cellStyle);
    // Style and sign go in before the record, so they are in place when setBaseModel runs; a row
    // with no record skips that call.
    cell->cellStyle = m_cellStyle;
    cell->setCurrencySign(m_store.currencySign);
    if (const auto record = viewModel()->recordAt(indexPath.row))
        cell->setBaseModel(record);
    return cell;
}

double ECAccountDetailsViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECAccountDetailCell::cellHeightWithStyle(m_cellStyle);
}

double ECAccountDetailsViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    if (!m_headerShown)
        return 0;
    // This is the band the table reserves, 63 for points and 96 for the two accounts; the panel's
    // own height is computed separately by viewHeight, so a layout change concerns both.
    return m_cellStyle == 2 ? 63 : 96;
}

QWidget *ECAccountDetailsViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    if (!m_headerShown)
        return nullptr;
    ECAccountDetailsHeaderView *header = headerView();
    const auto &items = viewModel()->headerMArr;
    header->setGeometry(0, 0, int(ECCustomerDetailStyle::screenWidth()), int(ECAccountDetailsHeaderView::viewHeight(items)));
    header->dataFill(items);
    return header;
}

ECAccountDetailsViewController *ECAccountDetailsViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECAccountDetailsViewController>(from, args, animated);
}

ECAccountDetailsViewController::Args ECAccountDetailsViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("cellStyle", args.cellStyle);
    map.take("queryWid", args.queryWid);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECAccountDetailsViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECAccountDetailsViewController::setArgs(const Args &args)
{
    // Absent fields leave earlier values alone: Args holding just queryWid 7 keeps cellStyle at 0
    // on a new page.
    if (args.cellStyle)
        setCellStyle(*args.cellStyle);
    if (args.queryWid)
        setQueryWid(*args.queryWid);
    if (args.store) {
        // Stored before viewModel() is called, because a view model made at this point takes its
        // sign from m_store; cells read m_store when they are filled.
        m_store = *args.store;
        viewModel()->currencySign = m_store.currencySign;
    }
}

#include "moc_ECAccountDetailsViewController.cpp"
