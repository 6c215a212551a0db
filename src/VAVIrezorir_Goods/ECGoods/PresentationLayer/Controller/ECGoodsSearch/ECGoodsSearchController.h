#pragma once
// The goods search "搜索商品": a search bar above the result list. The keyboard's search key
// sends the bar's text, exactly as typed, to the list once it holds anything but blanks; a text
// of blanks only puts the keyboard away. Opened with open() by the goods management page,
// with no parameters. GUI thread; owns its result list as a child page.

#include "QNBaseViewController.h"
#include "ECStoreContext.h"

#include <QPointer>

class ECGoodsSearchListController;
class QNCommonSearchBar;

class ECGoodsSearchController : public QNBaseViewController
{
    Q_OBJECT
public:
    // Opened by the goods management page; it takes nothing.
    struct Args
    {
        ECStoreContext store;
    };
    static ECGoodsSearchController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { store = args.store; }
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECGoodsSearchController(QWidget *parent = nullptr);
    ~ECGoodsSearchController() override;

    QNCommonSearchBar *searchBar() const { return m_searchBar; }
    QWidget *listView() const { return m_listView; }
    ECGoodsSearchListController *listViewController();

    void searchAction();
    void searchBarSearchButtonClicked(QNCommonSearchBar *searchBar);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPage();

    QNCommonSearchBar *m_searchBar = nullptr;
    QWidget *m_listView = nullptr;
    QPointer<ECGoodsSearchListController> m_listViewController;
};
