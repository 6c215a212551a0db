#pragma once
// Ships one period of an express cycle purchase ("商品发货"): the logistics form as table header,
// the rows (cycle, current period with its picker, delivery times, receiver), the order's notice
// as table footer and "发货" in a bottom bar. Opened with a package id ("deliveryOrderId") it sends
// that package again ("重新发单"): only that period is offered and the retry request is used.
// After success the order pages below are told which order changed and the page goes back.
// Without a period to ship nothing is sent and the page says why.
// Pushed by class name from the order-operation table with "orderNo", "filterType", "indexPath"
// and "cycleTypeName" only: re-send mode (the package id) comes from in-app callers through
// open()/setArgs, never from a by-name parameter map. Owns its view models and the form;
// completions do nothing once it is gone. GUI thread.

#include "ECOrderCycleSendGoodsViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"
#include "QNFilterViewController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class ECOrderLogisticsController;
class ECOrderSendGoodsViewModel;
class ECQueryDeliveryDetailViewModel;
class ECRetryExpressOrderViewModel;
class QNCommonCell;
class QNCommonCircularAffirmButton;

class ECOrderSendGoodsCycleController : public QNBaseGeneralTableController
{
    Q_OBJECT

public:
    struct Args
    {
        QString orderNo;
        QVariant filterType;
        std::optional<QNIndexPath> indexPath;
        QString cycleTypeName;
        // The package to send again; empty for a first shipment.
        QString deliveryOrderId;
    };
    static ECOrderSendGoodsCycleController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "filterType", "indexPath", "cycleTypeName". Every
    // other key is ignored, whatever the page holds under that name.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderSendGoodsCycleController(int style = 1, QWidget *parent = nullptr);
    ~ECOrderSendGoodsCycleController() override;

    QString orderNo;
    QVariant filterType; // the opener's, handed back
    QString cycleTypeName;
    QString deliveryOrderId; // set: re-send that package

    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath()); }
    void setIndexPath(const QNIndexPath &path) { m_indexPath = path; }

    ECOrderCycleSendGoodsViewModel *viewModel() override;
    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    ECOrderSendGoodsViewModel *sendGoodsViewModel();
    ECRetryExpressOrderViewModel *retryExpressOrderViewModel();
    ECOrderLogisticsController *logisticsController();
    QWidget *logisticsView() const { return m_logisticsView; }
    QNCommonCircularAffirmButton *sendGoodBtn() const { return m_sendGoodBtn; }
    QWidget *bottomBar() const { return m_bottomBar; }
    QNFilterViewController *cyclePurchaseFilterViewController() const { return m_filter; }

    void loadDeliveryDetail();
    void sendAction();
    void sendGoods();
    void retryExpressOrder();
    void refreshOrderList();
    void loadNoticeMessage();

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
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void upDataAndUI();
    void addLogisticsView();
    void addSendGoodsButton();
    void layoutPage();
    void showPeriodPicker();
    void finished(const QString &message);
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;

    std::optional<QNIndexPath> m_indexPath;
    std::unique_ptr<ECOrderCycleSendGoodsViewModel> m_viewModel;
    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    std::unique_ptr<ECOrderSendGoodsViewModel> m_sendGoodsViewModel;
    std::unique_ptr<ECRetryExpressOrderViewModel> m_retryExpressOrderViewModel;
    QPointer<ECOrderLogisticsController> m_logisticsController;
    QPointer<QNFilterViewController> m_filter;
    QWidget *m_logisticsView = nullptr;
    QWidget *m_bottomBar = nullptr;
    QNCommonCircularAffirmButton *m_sendGoodBtn = nullptr;
    std::unique_ptr<QNCommonCell> m_measureCell;
};
