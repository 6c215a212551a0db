#pragma once
// "搜索客户": a text field for a customer's nickname or phone number with a search button and a
// scan button over the search result list (ECSearchCustomerListViewController), embedded as a
// child page. The page sends no request itself: it hands its parameters and the typed text to
// the list, shows the list's filter button in its own navigation bar, and looks a scanned
// customer up to open the detail. With `from` 1 it is where customers are chosen for a coupon
// or goods send; in task mode (`isAppointCustomerForCoupon`) it is "任务客户", the task's
// appointed customers without a search area.
// Opened by the customer list page (typed), by the router by class name ("aggregation",
// "customerListType", "from", ...), by the coupon page (kept and pushed again) and as the base
// of the send-goods page. GUI thread; owns its list.

#include "ECStoreContext.h"
#include "ECSendCouponsPageListModel.h"
#include "QNBaseViewController.h"
#include "QNPageOpen.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class ECSearchCustomerListViewController;
class QLineEdit;
class QPushButton;

class ECSearchCustomerViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kSearchViewHeight = 50;

    // What an opener hands over; keys left unset keep the page's own values.
    struct Args
    {
        std::optional<qint64> customerListType;
        std::optional<quint64> from;
        std::optional<QList<qint64>> crowdIdList;
        std::optional<qint64> cyclicQuestId;
        bool aggregation = false;
        bool isAppointCustomerForCoupon = false;
        std::optional<ECStoreContext> store; // the store the page works for
    };

    Q_INVOKABLE explicit ECSearchCustomerViewController(QWidget *parent = nullptr);
    ~ECSearchCustomerViewController() override;

    static ECSearchCustomerViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    // Crowd ids as a list hands them on: the numbers among them.
    static QList<qint64> crowdIdsOf(const QVariantList &ids);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params)
    {
        return qnHandOffParameters(this, params);
    }
    void setArgs(const Args &args);

    qint64 customerListType() const { return m_customerListType; }
    void setCustomerListType(qint64 type);
    quint64 from() const { return m_from; }
    void setFrom(quint64 from);
    QList<qint64> crowdIdList() const { return m_crowdIdList; }
    void setCrowdIdList(const QList<qint64> &ids);
    qint64 cyclicQuestId() const { return m_cyclicQuestId; }
    void setCyclicQuestId(qint64 id);
    bool aggregation() const { return m_aggregation; }
    void setAggregation(bool aggregation) { m_aggregation = aggregation; }
    bool isAppointCustomerForCoupon() const { return m_isAppointCustomerForCoupon; }
    void setIsAppointCustomerForCoupon(bool on) { m_isAppointCustomerForCoupon = on; }
    // The coupon page's chosen coupons, handed on to the list (empty until set); read back by
    // the coupon page when it reappears.
    ECSendCouponsRows selectCouponsMArr() const;
    void setSelectCouponsMArr(const ECSendCouponsRows &coupons);

    // Made on first use and kept for the page's life. A subclass makes its own kind.
    ECSearchCustomerListViewController *listViewController();

    QWidget *searchView() const { return m_searchView; }
    QLineEdit *searchBarTextFild() const { return m_searchBarTextFild; }
    QPushButton *searchBtn() const { return m_searchBtn; }
    QPushButton *scanBtn() const { return m_scanBtn; }
    QWidget *bgView() const { return m_bgView; }

    void onClickSearchBtnAction();
    bool textFieldShouldReturn();
    void onClickScanBtnAction();

    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    virtual ECSearchCustomerListViewController *makeListViewController();
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The page's layout; task mode lets the list cover the search area.
    virtual void viewDidLayoutSubviews();
    // Task mode: the task's customers fill the page, with no search area.
    virtual bool isTaskMode() const { return m_isAppointCustomerForCoupon; }
    void showFilterItem();

private:
    void createSearchView();

    qint64 m_customerListType = 0;
    quint64 m_from = 0;
    QList<qint64> m_crowdIdList;
    qint64 m_cyclicQuestId = 0;
    bool m_aggregation = false;
    bool m_isAppointCustomerForCoupon = false;
    QPointer<ECSearchCustomerListViewController> m_listViewController;
    QWidget *m_searchView = nullptr;
    QLineEdit *m_searchBarTextFild = nullptr;
    QPushButton *m_searchBtn = nullptr;
    QPushButton *m_scanBtn = nullptr;
    QWidget *m_bgView = nullptr;
    ECStoreContext m_store; // handed in the Args
};
