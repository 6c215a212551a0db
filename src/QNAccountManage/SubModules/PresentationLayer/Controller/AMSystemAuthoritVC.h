#pragma once
// "系统权限管理": a header saying why permissions are asked for, then the seven device
// permissions, each with its state as the platform reports it now. States are read afresh
// whenever a row is drawn; the list reloads only when the page's own Bluetooth central reports
// its state (made when the Bluetooth row is first read, it lives as long as the page). A tap
// on a row's state or arrow opens the permission's detail page with what the row showed.
// GUI thread; owned by its navigation stack.

#include "QNBaseTableViewController.h"

#include <QStringList>

#include <memory>

class AMSystemAuthoritTVCell;
namespace platform {
class BluetoothCentral;
}

class AMSystemAuthoritVC : public QNBaseTableViewController
{
    Q_OBJECT
public:
    explicit AMSystemAuthoritVC(QWidget *parent = nullptr);
    ~AMSystemAuthoritVC() override;

    QStringList dataArray() const;
    QWidget *headerView() const { return m_headerView; }
    AMSystemAuthoritTVCell *cellAt(int row);
    platform::BluetoothCentral *bluetoothManager() const { return m_bluetoothManager.get(); }
    // The value the row's state source gives now (made granted-or-not by the model's rule).
    int authoritValueAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void initUI();
    void centralManagerDidUpdateState();
    platform::BluetoothCentral *ensureBluetoothManager();

    QWidget *m_headerView = nullptr;
    std::unique_ptr<platform::BluetoothCentral> m_bluetoothManager;
};
