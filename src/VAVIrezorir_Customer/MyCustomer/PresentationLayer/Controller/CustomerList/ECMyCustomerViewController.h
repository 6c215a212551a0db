#pragma once
// The customer list: a guide's own customers ("我的客户", list type 1) or the store's customers
// ("客户管理", list type 2), ten at a time with pull-down refresh and pull-up paging. A sort menu
// drops down from the navigation title; the filter page and the search page open from the
// navigation bar; the batch bar under the table switches to batch choice (at most 20
// customers) for sending coupons or tagging; a row tap opens the customer's detail. Opened by
// class name (the router's actions, a customer group with "viewModel.crowdIdList" and "title")
// or embedded in the customer tab page, which drives its sort, filter and search from its own
// buttons. The search result list and the send-to-customers list derive from it and replace
// the hooks below.
//
// The filter page edits a copy of the list's conditions: only its "筛选" and "重置" hand them
// back, so a filter closed without either leaves the list's query as it was. The sort menu
// empties the conditions only when a row is chosen in it. Rows are the view model's shared
// objects; the chosen list holds the same objects. Owns its view model, the filter page and the
// batch bar. GUI thread.

#include "ECStoreContext.h"
#include "ECCustomerBatchChoice.h"
#include "ECCustomerFiliterController.h"
#include "ECMyCustomerPageListModel.h"
#include "ECMyCustomerViewModel.h"
#include "ECNavTitleView.h"
#include "QNBaseGeneralTableController.h"
#include "QNFilterViewController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECBatchProcessingView;
class ECMyCustomerCell;
class QAbstractButton;
class QNBarButtonItem;

class ECMyCustomerViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
    // What openers may set by name: the list type, the batch and appointment modes, the plain
    // title of a group's list, and the view model's group and task.
    Q_PROPERTY(qint64 customerListType READ customerListType WRITE setCustomerListType)
    Q_PROPERTY(bool isBatch READ isBatch WRITE setIsBatch)
    Q_PROPERTY(bool isAppointCustomer READ isAppointCustomer WRITE setIsAppointCustomer)
    Q_PROPERTY(bool isAppointCustomerForCoupon READ isAppointCustomerForCoupon WRITE setIsAppointCustomerForCoupon)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(ECMyCustomerViewModel *viewModel READ viewModel)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> customerListType;
        std::optional<bool> isBatch;
        std::optional<bool> isAppointCustomer;
        std::optional<bool> isAppointCustomerForCoupon;
        std::optional<QString> title;
        std::optional<QVariantList> crowdIdList; // "viewModel.crowdIdList"
        std::optional<qint64> cyclicQuestId; // "viewModel.cyclicQuestId"
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECMyCustomerViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr double kRowHeight = 140;
    static constexpr double kToastSeconds = 2;

    Q_INVOKABLE explicit ECMyCustomerViewController(QWidget *parent = nullptr);
    ~ECMyCustomerViewController() override;

    ECMyCustomerViewModel *viewModel() override;

    qint64 customerListType() const { return m_customerListType; }
    // Forwarded to the view model; also the title ("客户管理" for 2, else "我的客户").
    void setCustomerListType(qint64 type);
    // The store the list works for, from the page holding it (a page opened by itself has it in its Args).
    void setStore(const ECStoreContext &store) { m_store = store; }
    bool isBatch() const { return m_isBatch; }
    void setIsBatch(bool batch);
    bool isAppointCustomer() const { return m_isAppointCustomer; }
    void setIsAppointCustomer(bool appointed);
    bool isAppointCustomerForCoupon() const { return m_isAppointCustomerForCoupon; }
    void setIsAppointCustomerForCoupon(bool appointed);
    // The plain title a customer group's list shows in place of the sort title.
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // Told, after the filter page hands its conditions back, whether any condition is set; and,
    // after a sort row is chosen, whether it is another than the first. Set by the tab page.
    std::function<void(bool hasConditions)> filterFinishedBlock;
    std::function<void(bool sorted)> sortFinishedBlock;

    // The parts a user acts on.
    ECNavTitleView *navTitleView() const { return m_navTitleView; }
    QAbstractButton *searchButton() const;
    QAbstractButton *filterButton() const;
    // The filter button's picture now: lit while the view model's conditions hold a value.
    QString filterImageName() const { return m_filterImageName; }
    ECBatchProcessingView *batchProcessingView() const { return m_batchProcessingView; }
    ECCustomerFiliterController *filiterViewController() const { return m_filiterViewController; }
    QNFilterViewController *sortMenu() const { return m_sortMenu; }
    ECMyCustomerCell *cellAt(int row);

    const QStringList &sortDataList() const { return m_sortDataList; }
    qint64 sortSelectedIndex() const { return m_sortSelectedIndex; }
    const ECMyCustomerRows &selectedCustomerArr() const { return m_choice.chosen(); }
    ECCustomerBatchChoice &choice() { return m_choice; }

    // Actions of the navigation bar, the title and the tab page's buttons.
    virtual void searchAction();
    virtual void filterAction();
    // The sort menu, opening `topDistance` below the top of the screen.
    void sortActionWithTopDis(double topDistance);
    // Every event is accepted and changes nothing (a batch tagging's reload among them).
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    // Hooks of the derived lists.
    virtual void refreshSubData() {}
    virtual void getFiliterBarButton(QNBarButtonItem *filterItem) { Q_UNUSED(filterItem); }
    // After a refresh from the first page: the choice is emptied.
    virtual void resetSubViewData();
    // After a row's choice changed.
    virtual void getSelectedCustomer();
    // The chosen list taken back (from the chosen-customer sheet or the coupon page).
    virtual void formatCustomerList(const ECMyCustomerRows &list);

    // Every row to `state`; the chosen rows (state 2) become the choice in row order.
    void changeCellBtnSelectStatus(quint64 state);
    void setSelectCustomerCount(qint64 count);
    void onClickCancelBtnAction();
    void resetSortTitleView();
    void resetFiliterDataSource();
    // The bar items as they are now (search rightmost, then the filter); rebuilt after a sort
    // choice, after the filter hands its conditions back and when batch mode ends.
    void layoutRightBarButtons();

    // Table answers.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // A list read again from its first page mostly brings the same customers: a row whose
    // customer came back equal (made anew, same fields) keeps its cell as drawn.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;

protected:
    ECStoreContext m_store; // handed in the Args or by the page holding the list
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // The bar's action buttons for the page's rights: "送优惠券", then "打标签".
    virtual QStringList batchButtonTitles() const;
    void toast(const QString &message) const;

private:
    void buildBatchBar();
    void enterBatch();
    void batchButtonAction(quint64 index);
    void showSelectedList();
    void openSendCoupons(const ECMyCustomerRows &chosen);
    void filterHandedBack(const QVariantMap &query, bool committed);
    void chooseSort(qint64 index);
    void reloadRowOf(const ECMyCustomerRow &row);
    bool hasConditions() const;
    QString titleText() const;

    std::unique_ptr<ECMyCustomerViewModel> m_viewModel;
    qint64 m_customerListType = 0;
    bool m_isBatch = false;
    bool m_isAppointCustomer = false;
    bool m_isAppointCustomerForCoupon = false;
    QString m_title;
    QPointer<ECNavTitleView> m_navTitleView;
    QPointer<QNBarButtonItem> m_rightItem;
    QPointer<QNBarButtonItem> m_searchBarButton;
    QPointer<QNBarButtonItem> m_filiterBarButton;
    QString m_filterImageName;
    QPointer<QNFilterViewController> m_sortMenu;
    QPointer<ECCustomerFiliterController> m_filiterViewController;
    QPointer<QWidget> m_sendCouponsViewController;
    ECBatchProcessingView *m_batchProcessingView = nullptr;
    QStringList m_sortDataList;
    qint64 m_sortSelectedIndex = 0;
    ECCustomerBatchChoice m_choice;
};
