#pragma once
// The groups tab of "我的客户": a search button shaped like a search field over the group list.
// The button opens the group search. Makes its list once. GUI thread.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>

class ECCustomerGroupController;
class QPushButton;

class ECMyCustomerGroupContainerController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMyCustomerGroupContainerController(QWidget *parent = nullptr);
    ~ECMyCustomerGroupContainerController() override;

    ECCustomerGroupController *listVC();
    // The store of the tab page, handed on to the list.
    void setStore(const ECStoreContext &store) { m_store = store; }
    QPushButton *searchButton() const { return m_searchButton; }
    QWidget *listView() const { return m_listView; }

    void searchAction(QPushButton *button);

protected:
    void viewDidLoad() override;

private:
    void setUp();

    QPointer<ECCustomerGroupController> m_listVC;
    ECStoreContext m_store;
    QPushButton *m_searchButton = nullptr;
    QWidget *m_listView = nullptr;
};
