#pragma once
// "设备管理", the e-commerce printer page: the printer connected now (with a test print) and
// the printers a Bluetooth search found (tap one to connect it; "搜索新设备" searches again).
// All Bluetooth work goes through the shared ECBluetoothManager; the page follows its printer
// and its Bluetooth state, and closes when Bluetooth is switched off. On a machine without a
// Bluetooth adapter the found-printers section says so. GUI thread; owned by the navigation
// stack.

#include "QNBaseTableViewController.h"

#include <QTimer>

#include <memory>

class ECPrinterManager;

class ECDeviceManagerViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    // The loading indicator of a search or a connection never outlasts these.
    static constexpr int kSearchIndicatorMs = 6000;
    static constexpr int kConnectIndicatorMs = 10000;
    struct Args
    {
    };
    static ECDeviceManagerViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}


    Q_INVOKABLE explicit ECDeviceManagerViewController(QWidget *parent = nullptr);
    ~ECDeviceManagerViewController() override;

    ECPrinterManager *printerMgr();

    void queryBluetoothDevice();
    void addAllObserveAction();
    void testPrintFunction();
    void delayAction();
    // The placeholder of the found-printers section for the current Bluetooth state.
    static QString placeholderText();

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    // Tests: shorter bounds for the loading indicator.
    void setIndicatorBoundsForTesting(int searchMs, int connectMs);

protected:
    void viewDidLoad() override;
    void hideEvent(QHideEvent *event) override;

private:
    void onHeaderAction(qint64 type);

    std::unique_ptr<ECPrinterManager> m_printerMgr;
    QTimer m_searchTimer;
    QTimer m_connectTimer;
    bool m_closing = false;
};
