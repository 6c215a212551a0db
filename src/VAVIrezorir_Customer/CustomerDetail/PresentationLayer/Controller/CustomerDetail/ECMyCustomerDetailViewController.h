#pragma once
// The customer detail page: one outer table with the customer (avatar, name, phone), the
// membership rows, the trading figures, the account block (balance, pending amount, points,
// coupons: each opens its ledger) and, as its last row, the child tabs (behaviour, tags,
// revisits, promoter, bookings, guide information) side by side under a tab title bar. The outer
// table and the tab under the finger share one vertical scroll: the outer table moves until the
// title bar reaches the top and docks there; then the tabs move; a tab back at its top posts
// "leaveTop" and the outer table moves again.
//
// Opened by class name with {"queryWid", "customerListType"} (numbers; nothing else is read), or
// through guideCustomDetail() after checking that the signed-in guide still serves the customer.
// The header row opens the basic information, a membership row the member detail, the trading
// header the transactions, the phone button records a call and dials, "客户备注" the remarks.
// A bar at the bottom offers the actions the user's permissions allow (send coupons, consumption,
// recharge, modify points, tag, send message); "发消息" opens a conversation and then shows the
// customer-service tab of the root tab bar. The permissions only choose the buttons: the gateway
// refuses what the user may not do.
// The tabs of other features are made by class name (the class registry), so the page builds and
// runs without them: a tab whose class is not registered shows the empty placeholder tab.
// GUI thread; owned by the navigation stack; owns its tabs.

#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QStringList>

#include "ECCustomerDetailChildViewController.h"
#include "ECStoreContext.h"
#include "ECCustomerDetailContentCell.h"

#include "ECMyCustomerDetailViewModel.h"
#include "QNGeneralButtonsView.h"
#include "QNPageMenuView.h"
#include <QVariantMap>
#include <optional>

class ECMyCustomerDetailViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)
    Q_PROPERTY(qint64 customerListType READ customerListType WRITE setCustomerListType)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
        std::optional<qint64> customerListType;
        std::optional<ECStoreContext> store; // the store the customer is shown for
    };
    static ECMyCustomerDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECMyCustomerDetailViewController(QWidget *parent = nullptr);
    ~ECMyCustomerDetailViewController() override;

    // Checks that the signed-in guide is still bound to the customer (loading shown on `from`),
    // then pushes the detail page from `from` with the customer's id; otherwise a toast ("已解绑"
    // or the server's message). `customerWid` is a number or its decimal text.
    static void guideCustomDetail(QWidget *from, const QVariant &customerWid, const ECStoreContext &store);

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 queryWid);
    qint64 customerListType() const { return m_customerListType; }
    void setCustomerListType(qint64 customerListType);

    ECMyCustomerDetailViewModel *viewModel() override;

    bool canScroll() const { return m_canScroll; }
    ECCustomerDetailContentCell *contentCell() const { return m_contentCell; }
    QNPageMenuView *titleView();
    ECCustomerDetailPageContentView *pageContentView() const { return m_pageContentView; }
    QStringList titleArr() const { return m_titleArr; }
    QList<ECCustomerDetailChildViewController *> contentVCs() const;
    int currentTabIndex() const { return m_currentTabIndex; }
    // The docking offset: the top of the last section (-1 without sections).
    int dockingOffset();

    ECCustomerDetailChildViewController *behaviorVC();
    ECCustomerDetailChildViewController *labelVC();
    ECCustomerDetailChildViewController *revisitRecordVC();
    ECCustomerDetailChildViewController *distributionVC();
    ECCustomerDetailChildViewController *bookingInfoVC();
    ECCustomerDetailChildViewController *opensVC();

    // "reloadData" loads the customer again and rebuilds the sections; other types are ignored.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    // Records the call, then dials `phone` from this page (also when the record failed).
    void callActionWithCustomerPhone(const QString &phone);
    // Opens what an account item stands for (its operation code); other codes open nothing.
    // What a tap on an account item opens: codes 0–2 the ledger of that style, 3 the coupons
    // list, both by class name with the customer's id; other codes nothing. `params` is not read.
    void gotoDetailWithOperation(quint64 operation, const QVariantMap &params);
    // The bottom bar's action for a tapped button.
    void bottomBtnAction(const QNGeneralButtonsModel &model);
    // Opens a conversation with the customer; on success shows the root tab bar's "客服".
    void sendMessageAction();

    // The bottom action bar; null until the first answer, and for a user without actions.
    QNGeneralButtonsView *bottomBtnView() const { return m_bottomBtnView; }
    // The root tab bar's index of "客服": 2 for a shopping guide (who has "应用"), else 1.
    static int customerServiceTabIndex(bool isGuide) { return isGuide ? 2 : 1; }

    // The outer table's half of the shared scroll.
    void scrollViewDidScroll(QNTableView *scrollView);
    void changeScrollStatus();

    // The first load is the page's own, not a pulled refresh.
    void tableHeaderBeginRefreshing() override {}

    // Table answers.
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createUI();
    void ensureBottomBtnView();
    void layoutOuterTable();
    void loadGeneralInfo();
    void addBarButtonItems();
    ECCustomerDetailContentCell *createBottomTableViewCell(QNTableView *tableView);
    // A tab page made with its Args, hidden until selected.
    template<class Tab>
    ECCustomerDetailChildViewController *makeTab(const typename Tab::Args &args);
    void selectTab(int index, bool animated);
    void setPaging(bool paging);

    qint64 m_queryWid = 0;
    qint64 m_customerListType = 0;
    ECStoreContext m_store; // handed in the Args and on to the pages opened from here
    std::unique_ptr<ECMyCustomerDetailViewModel> m_viewModel;
    bool m_canScroll = true;
    bool m_paging = false;
    bool m_remarksButtonAdded = false;
    int m_currentTabIndex = 0;
    QStringList m_titleArr{QStringLiteral("行为轨迹"), QStringLiteral("标签"), QStringLiteral("导购信息")};
    QList<QPointer<ECCustomerDetailChildViewController>> m_contentVCs;
    QPointer<ECCustomerDetailContentCell> m_contentCell;
    QPointer<QNPageMenuView> m_titleView;
    QPointer<QNGeneralButtonsView> m_bottomBtnView;
    bool m_bottomBtnViewChecked = false;
    QPointer<ECCustomerDetailPageContentView> m_pageContentView;
    QPointer<ECCustomerDetailChildViewController> m_behaviorVC;
    QPointer<ECCustomerDetailChildViewController> m_labelVC;
    QPointer<ECCustomerDetailChildViewController> m_revisitRecordVC;
    QPointer<ECCustomerDetailChildViewController> m_distributionVC;
    QPointer<ECCustomerDetailChildViewController> m_bookingInfoVC;
    QPointer<ECCustomerDetailChildViewController> m_opensVC;
};
