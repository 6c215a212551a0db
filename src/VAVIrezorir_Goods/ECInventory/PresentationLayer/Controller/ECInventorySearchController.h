#pragma once
// The product search "搜索单品": a search bar ("请输入单品名称/单品条码", no empty searches) above
// the results list; the bar's search hands the text, as typed, to the results; the scan icon
// opens the code scan, whose code comes back through setScanKey(). Opened with open(), with no
// parameters. GUI thread; owns its results list as a child page.

#include "ECInventorySearchPage.h"
#include "ECStoreContext.h"

#include <QPointer>
#include <QString>

class ECInventorySearchListController;

class ECInventorySearchController : public ECInventorySearchPage
{
    Q_OBJECT
public:
    // Opened by the product list; it takes nothing.
    struct Args
    {
        ECStoreContext store;
    };
    static ECInventorySearchController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { store = args.store; }
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECInventorySearchController(QWidget *parent = nullptr);
    ~ECInventorySearchController() override;

    ECInventorySearchListController *listViewController();

    // A scanned code: the results list searches for it; the bar's text stays as it was.
    void setScanKey(const QString &scanKey);
    void openScan();

protected:
    void viewDidLoad() override;
    void searchFor(const QString &text) override;

private:
    QPointer<ECInventorySearchListController> m_listViewController;
};
