#pragma once
// The product search "搜索单品": a search bar ("请输入单品名称/单品条码", no empty searches) above
// the results list; the bar's search hands the text, as typed, to the results; the scan icon
// opens the code scan, whose code comes back through setScanKey(). Pushed by class name with no
// parameters. GUI thread; owns its results list as a child page.

#include "ECSearchBarView.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QString>

class ECInventorySearchListController;

class ECInventorySearchController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECInventorySearchController(QWidget *parent = nullptr);
    ~ECInventorySearchController() override;

    ECSearchBarView *searchBar() const { return m_searchBar; }
    QWidget *listView() const { return m_listView; }
    ECInventorySearchListController *listViewController();

    // A scanned code: the results list searches for it; the bar's text stays as it was.
    void setScanKey(const QString &scanKey);
    void openScan();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPage();

    QPointer<ECSearchBarView> m_searchBar;
    QPointer<QWidget> m_listView;
    QPointer<ECInventorySearchListController> m_listViewController;
};
