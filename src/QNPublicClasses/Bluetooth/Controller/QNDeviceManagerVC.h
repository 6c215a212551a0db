#pragma once
// The account centre's Bluetooth printer page ("设备管理"): asks for Bluetooth permission,
// reacts to the radio's state, lists the connected printer and the printers in range, connects
// one on a tap, reconnects the last printer by itself and offers test prints through a hook
// (1 receipt, 2 label) that the account centre's subclass fills; the page prints nothing by
// itself. Works on the printer link directly. GUI thread; owned by the navigation stack.

#include "QNBaseViewController.h"
#include "QNDeviceManagerViewModel.h"
#include "QNTableView.h"

#include <functional>
#include <memory>

class PZButton;

class QNDeviceManagerVC : public QNBaseViewController, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(qint64 type)>;

    Q_INVOKABLE explicit QNDeviceManagerVC(QWidget *parent = nullptr);
    ~QNDeviceManagerVC() override;

    ActionBlock actionBlock() const { return m_actionBlock; }
    void setActionBlock(ActionBlock block) { m_actionBlock = std::move(block); }

    QNTableView *mainTableView();
    QNDeviceManagerViewModel *viewModel();

    // Restarts the search for printers (the loading indicator for at most 3 s).
    void scanPerpheral();
    void autoConnectLastPeripheral();
    // The test-print sheet: "小票" or "标签" to the hook.
    void testPrintDataAction();
    // What the radio's state asks of the page.
    void bluetoothStateDidChange(int state);

    // The header button of a section ("打印测试" / "搜索新设备").
    PZButton *headerButton(int section) const;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasConnectedSection();
    const QList<platform::BluetoothPeripheral> &listOfSection(int section);
    // The list of available printers is empty: its footer tells the user to search.
    bool showsNoDeviceHint(int section);
    void alertAndClose(const QString &message);

    ActionBlock m_actionBlock;
    QNTableView *m_mainTableView = nullptr;
    std::unique_ptr<QNDeviceManagerViewModel> m_viewModel;
};
