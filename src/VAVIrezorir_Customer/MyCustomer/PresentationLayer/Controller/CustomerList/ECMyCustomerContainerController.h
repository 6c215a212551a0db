#pragma once
// The customers tab of "我的客户": a bar with the search, sort and filter buttons over an area
// that holds the customer list as a child page. The buttons drive the embedded list (its own
// title view and bar items are not on screen here); the sort button is selected while a sort
// option other than the first is in force, the filter button while conditions are set, as the
// list reports them. Makes the list on first use. GUI thread.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>

class ECMyCustomerViewController;
class QPushButton;

class ECMyCustomerContainerController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMyCustomerContainerController(QWidget *parent = nullptr);
    ~ECMyCustomerContainerController() override;

    qint64 customerListType() const { return m_customerListType; }
    void setCustomerListType(qint64 type) { m_customerListType = type; }
    // The store of the tab page, handed on to the list.
    void setStore(const ECStoreContext &store) { m_store = store; }

    ECMyCustomerViewController *listVC();
    QWidget *listView() const { return m_listView; }
    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *sortButton() const { return m_sortButton; }
    QPushButton *filterButton() const { return m_filterButton; }

    void searchAction(QPushButton *button);
    // The sort menu drops over the list area, 10 below its top edge.
    void sequenceAction(QPushButton *button);
    void filterAction(QPushButton *button);

protected:
    void viewDidLoad() override;

private:
    void setUp();

    qint64 m_customerListType = 0;
    ECStoreContext m_store;
    QPointer<ECMyCustomerViewController> m_listVC;
    QWidget *m_listView = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_sortButton = nullptr;
    QPushButton *m_filterButton = nullptr;
};
