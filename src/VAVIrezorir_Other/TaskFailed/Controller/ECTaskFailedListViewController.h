#pragma once
// The failed sends of one coupon-sending task, "失败明细": one card per failed send with the
// customer, the coupon and the reason. A send is made again row by row ("重新发放") or, in batch
// mode, for up to 20 chosen rows of at most 10 customers ("批量重发"); a batch that partly fails
// again leads to the list of those sends. A second instance in search mode looks up one
// customer by number. Rows touched by a resend are found again by their id. GUI thread.

#include "ECTaskFailedListViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QList>
#include <QPointer>
#include <QSet>

#include <memory>
#include <QStringList>
#include <QVariantMap>

class ECTaskFailedBatchBottomView;
class ECTaskFailedCell;
class ECTaskFailedListFilterController;
class QLineEdit;
class QNBarButtonItem;
class QPushButton;

class ECTaskFailedListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 mainTaskId READ mainTaskId WRITE setMainTaskId)
public:
    static constexpr int kMaxRetryCustomers = 10;
    static constexpr int kMaxRetryRows = 20;
    // The task whose failed sends are listed.
    struct Args
    {
        qint64 mainTaskId = 0;
    };
    static ECTaskFailedListViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("mainTaskId"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);


    Q_INVOKABLE explicit ECTaskFailedListViewController(QWidget *parent = nullptr);
    ~ECTaskFailedListViewController() override;

    qint64 mainTaskId() const { return m_mainTaskId; }
    void setMainTaskId(qint64 id) { m_mainTaskId = id; }
    bool isSearch() const { return m_isSearch; }
    void setIsSearch(bool isSearch) { m_isSearch = isSearch; }
    bool isBatch() const { return m_isBatch; }
    bool isShowFailedResult() const { return m_isShowFailedResult; }
    const QVariantList &filterList() const { return m_filterList; }
    const QList<qint64> &retryMutArr() const { return m_retryMutArr; }
    const QSet<qint64> &retryCustomerMutSet() const { return m_retryCustomerMutSet; }

    ECTaskFailedListViewModel *viewModel() override;
    ECTaskFailedBatchBottomView *bottomView();
    // Made on first use and kept for the page's life, with its groups and choices.
    ECTaskFailedListFilterController *filterViewController();
    void jumpToFilterVC();
    QLineEdit *searchBarTextFild() const { return m_searchBarTextFild; }
    QPushButton *searchBtn() const { return m_searchBtn; }
    // The navigation-bar buttons of the mode in force (null when the mode has none).
    QAbstractButton *searchButton() const;
    QAbstractButton *filterButton() const;
    QAbstractButton *cancelBatchButton() const;
    QString filterImageName() const { return m_filterImageName; }
    ECTaskFailedCell *visibleCell(int row) const;

    void reloadWithIsBatch(bool isBatch);
    void reloadRetryNumber();
    void addBarButtonItems();
    void jumpToSearchVC();
    void searchAction();
    // The limit checks, then a batch choice (with a cell) or a single resend (without one).
    void formatRetryArr(qint64 subTaskId, ECTaskFailedCell *cell);
    // Sends the chosen ids; `subTaskId` names the row of a single resend (0 in batch mode).
    void retrySendCoupon(qint64 subTaskId);
    void showAlertControllerWithFailureCouponList(const QList<ECTaskFailureCouponModel> &list, qint64 subTaskId);

    // Table answers.
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;
    // New conditions (filter, search, leaving batch mode) while a refresh runs ask again.
    void tableHeaderBeginRefreshing() override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutPage();
    void clearChoice();
    void addSearchStrip();

    qint64 m_mainTaskId = 0;
    bool m_isSearch = false;
    bool m_isBatch = false;
    bool m_isShowFailedResult = false;
    bool m_shownOnce = false;
    // One resend at a time: a second tap while the first is under way would send the coupons twice.
    bool m_retryInFlight = false;
    QVariantList m_filterList;
    QList<qint64> m_retryMutArr;
    QSet<qint64> m_retryCustomerMutSet;
    QString m_filterImageName;
    std::unique_ptr<ECTaskFailedListViewModel> m_viewModel;
    QPointer<ECTaskFailedBatchBottomView> m_bottomView;
    QPointer<ECTaskFailedListFilterController> m_filterViewController;
    QPointer<QWidget> m_searchBgView;
    QPointer<QLineEdit> m_searchBarTextFild;
    QPointer<QPushButton> m_searchBtn;
    QPointer<QNBarButtonItem> m_barItem;
    QPointer<QNBarButtonItem> m_searchItem;
    QPointer<QNBarButtonItem> m_filterItem;
    QPointer<QNBarButtonItem> m_cancelItem;
};
