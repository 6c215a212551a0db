/*
 * Runs a two-section table: section 0 lists the connected printer, section 1 the printers found.
 * Both lists live in the printer manager; queryBluetoothDevice refills them and reloads the table.
 * Header buttons start a search or a test print, and a tap on a found row starts a connection
 * whose outcome comes back through signals of the shared Bluetooth manager. Two single-shot timers
 * put an upper limit on how long the loading indicator stays up for a search or a connection.
 */
#include "ECDeviceManagerViewController.h"
#include "QNPageOpen.h"

#include "ECBluetoothManager.h"
#include "ECDeviceManageCell.h"
#include "ECDeviceMgrHeaderView.h"
#include "ECPrinterManager.h"
#include "ECPrinterStyle.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"

#include <QPointer>

ECDeviceManagerViewController *ECDeviceManagerViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECDeviceManagerViewController>(from, args, animated);
}

ECDeviceManagerViewController::ECDeviceManagerViewController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(kSearchIndicatorMs);
    connect(&m_searchTimer, &QTimer::timeout, this, &ECDeviceManagerViewController::delayAction);
    // A connection reports only its success through the printer; the indicator must not stay
    // up when it fails or never answers.
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setInterval(kConnectIndicatorMs);
    connect(&m_connectTimer, &QTimer::timeout, this, &ECDeviceManagerViewController::hideLoading);
}

ECDeviceManagerViewController::~ECDeviceManagerViewController() = default;

// Creates the manager on first use and keeps it for the life of the page. The table callbacks read
// their lists through here, so they work whichever of them runs first.
ECPrinterManager *ECDeviceManagerViewController::printerMgr()
{
    if (!m_printerMgr)
        m_printerMgr = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(this);
    return m_printerMgr.get();
}

void ECDeviceManagerViewController::setIndicatorBoundsForTesting(int searchMs, int connectMs)
{
    m_searchTimer.setInterval(searchMs);
    m_connectTimer.setInterval(connectMs);
}

void ECDeviceManagerViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("设备管理"));
    queryBluetoothDevice();
    addAllObserveAction();
}

void ECDeviceManagerViewController::queryBluetoothDevice()
{
    // The completion may run after the page is gone, so it holds a guarded pointer instead of
    // this.
    QPointer<ECDeviceManagerViewController> self(this);
    printerMgr()->queryBluetoothDeviceWithComplete([self] {
        if (!self)
            return;
        self->hideLoading();
        self->tableView()->reloadData();
    });
    // The lists were refilled at once (the held printer; no found ones yet).
    tableView()->reloadData();
}

// Meant to run once, from viewDidLoad: a second call would connect the lambdas again and handle
// each signal twice. The page is the context object, so the connections end with it although the
// shared manager lives on.
void ECDeviceManagerViewController::addAllObserveAction()
{
    ECBluetoothManager *connection = ECBluetoothManager::sharedshareInstance();
    connect(connection, &ECBluetoothManager::printerChanged, this, [this] {
        // The timer is stopped along with the indicator; left running, it could fire later and
        // take down an indicator that belongs to another action.
        m_connectTimer.stop();
        hideLoading();
        // The lists still show the state before the change, so they are queried again for the
        // table to show the new printer.
        queryBluetoothDevice();
    });
    connect(connection, &ECBluetoothManager::connectPrinterFailed, this, [this] {
        m_connectTimer.stop();
        hideLoading();
    });
    connect(connection, &ECBluetoothManager::isBluetoothOpenChanged, this, [this](bool open) {
        if (open || m_closing)
            return;
        // Set once and never cleared: if Bluetooth is switched on and off again while the alert is
        // up, no second alert is stacked and the page is not popped twice.
        m_closing = true;
        QPointer<ECDeviceManagerViewController> self(this);
        QNAlertView::ask(
            [self](int) {
                if (!self)
                    return;
                if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                    nav->popViewControllerAnimated(true);
            },
            QStringLiteral("蓝牙已关闭，请重新打开"), QString(), QString(), {QStringLiteral("确定")});
    });
}

void ECDeviceManagerViewController::testPrintFunction()
{
    // The result of the print is not shown here; success and failure alike just take the indicator
    // down.
    showLoading();
    QPointer<ECDeviceManagerViewController> self(this);
    printerMgr()->testPrintWithComplete([self](bool) {
        if (self)
            self->hideLoading();
    });
}

void ECDeviceManagerViewController::delayAction()
{
    hideLoading();
}

QString ECDeviceManagerViewController::placeholderText()
{
    if (ECBluetoothManager::sharedshareInstance()->bluetoothState() == platform::BluetoothCentral::Unsupported)
        return QStringLiteral("本机没有可用的蓝牙适配器，无法搜索打印机");
    return QStringLiteral("暂无可用设备");
}

int ECDeviceManagerViewController::numberOfSectionsInTableView(QNTableView *)
{
    return 2;
}

int ECDeviceManagerViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section == 0)
        return int(printerMgr()->linkedList.size());
    // An empty search result still gives one row, which carries the placeholder text. So 0 found
    // printers give 1 row, and 3 give 3.
    return qMax(1, int(printerMgr()->avildLinkList.size()));
}

QNTableViewCell *ECDeviceManagerViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                               const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECDeviceManageCell>(tableView);
    const auto &list = indexPath.section == 0 ? printerMgr()->linkedList : printerMgr()->avildLinkList;
    cell->setPlaceholderText(placeholderText());
    // Row 0 of an empty found list fails this test (0 < 0) and falls to the branch with an empty
    // name, which makes it the placeholder row. The flag passed with a name is true just for the
    // connected section.
    if (indexPath.row < list.size())
        cell->configureBluetoothName(list.at(indexPath.row).name, indexPath.section == 0);
    else
        cell->configureBluetoothName(QString(), false);
    return cell;
}

double ECDeviceManagerViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECPrinterStyle::kRowHeight;
}

double ECDeviceManagerViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    // With no connected printer the first section has no rows either, so a height of 0 makes it
    // vanish altogether.
    if (section == 0 && printerMgr()->linkedList.isEmpty())
        return 0;
    return ECPrinterStyle::kHeaderHeight;
}

QWidget *ECDeviceManagerViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = ECDeviceMgrHeaderView::createFromNib();
    header->setHeaderType(section);
    QPointer<ECDeviceManagerViewController> self(this);
    header->didClickButtonBlock = [self](qint64 type) {
        // Queued: the lists reload the table, which replaces this header while its button is
        // still delivering the tap.
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self, [self, type] { self->onHeaderAction(type); }, Qt::QueuedConnection);
    };
    return header;
}

void ECDeviceManagerViewController::onHeaderAction(qint64 type)
{
    // Type 1 starts a search and any other value a test print. The timer runs beside the query, so
    // the indicator goes at the completion or after kSearchIndicatorMs, whichever comes first.
    if (type == 1) {
        showLoading();
        m_searchTimer.start();
        queryBluetoothDevice();
    } else {
        testPrintFunction();
    }
}

void ECDeviceManagerViewController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // Done before the checks below, so that a tap which is then ignored leaves no row highlighted.
    tableView->deselectRowAtIndexPath(indexPath, true);
    const auto &found = printerMgr()->avildLinkList;
    // The placeholder row can be tapped too: with an empty list, row 0 of section 1 has no printer
    // behind it, and reading found.at(0) would be out of range.
    if (indexPath.section != 1 || found.isEmpty() || indexPath.row >= found.size())
        return;
    showLoading();
    // From here the indicator ends on printerChanged, on connectPrinterFailed, or after
    // kConnectIndicatorMs if neither arrives.
    m_connectTimer.start();
    ECBluetoothManager::sharedshareInstance()->connectPrinter(found.at(indexPath.row));
}

void ECDeviceManagerViewController::hideEvent(QHideEvent *event)
{
    QNBaseTableViewController::hideEvent(event);
    // Scanning ends whenever the page is hidden, which includes being covered by another page and
    // not just being closed.
    ECBluetoothManager::stopScanningPrinters();
}

#include "moc_ECDeviceManagerViewController.cpp"
