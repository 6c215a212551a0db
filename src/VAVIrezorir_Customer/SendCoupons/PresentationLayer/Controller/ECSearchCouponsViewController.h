#pragma once
// "搜索券": a search field over a coupon list that behaves as one tab of the sending page (rows,
// choice, bottom areas and sending), filtered by the searched name and by the tab that was current
// on the sending page. A blank text searches nothing. Made and pushed by the sending page, which
// hands over, in this order, from, cyclicQuestId, selectedCustomerArr (its own list), isAppointCustomer
// and tabType; each reaches the list at once. GUI thread; owns its list.

#include "ECStoreContext.h"
#include "ECSendCouponsViewController.h"
#include "QNBaseViewController.h"

#include <QPointer>

class ECSearchCouponsListViewController;
class QNCommonSearchBar;

class ECSearchCouponsViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSearchCouponsViewController(QWidget *parent = nullptr);
    ~ECSearchCouponsViewController() override;

    quint64 from() const { return m_from; }
    void setFrom(quint64 from);
    void setStore(const ECStoreContext &store);
    qint64 cyclicQuestId() const { return m_cyclicQuestId; }
    void setCyclicQuestId(qint64 id);
    qint64 tabType() const { return m_tabType; }
    void setTabType(qint64 type);
    void setSelectedCustomerArr(const ECSendCouponsCustomerList &customers);
    bool isAppointCustomer() const { return m_isAppointCustomer; }
    void setIsAppointCustomer(bool on);

    QNCommonSearchBar *searchBar() const { return m_searchBar; }
    QWidget *listView() const { return m_listView; }
    // Made on first use.
    ECSearchCouponsListViewController *listViewController();

    void searchAction();
    void searchBarSearchButtonClicked() { searchAction(); }

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The search bar on top, the list under it; a page laid out before it loaded is placed again.
    void layoutViews();

private:
    quint64 m_from = 0;
    ECStoreContext m_store;
    qint64 m_cyclicQuestId = 0;
    qint64 m_tabType = 0;
    bool m_isAppointCustomer = false;
    QNCommonSearchBar *m_searchBar = nullptr;
    QWidget *m_listView = nullptr;
    QPointer<ECSearchCouponsListViewController> m_listViewController;
};
