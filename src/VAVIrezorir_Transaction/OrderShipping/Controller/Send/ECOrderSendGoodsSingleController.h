#pragma once
// The page "商品发货": ships an order that is not a cycle purchase. Its table header holds the
// goods still to ship (the embedded goods list) above the embedded logistics form; its rows are
// the order's key/value lines of the ship detail; a bottom bar holds "发货". The ship tap checks
// the choice, the form, the after-sale state and asks once more, then sends the ship through
// ECOrderSendGoodsViewModel; on success it tells the order list, the order detail and the
// package page which order moved and goes back (past a shipping page below it too).
// The same page re-ships the goods of an exchange after-sale (exchange mode: no goods list).
//
// Opened by class name from the order-operation table (operations 3 and 6) with "orderNo",
// "filterType" and "indexPath" only: exchange mode, the after-sale record and its status tab
// come from in-app callers through open()/setArgs, never from a by-name parameter map.
// Owns its view models and the two embedded pages; completions are bound to the page and do
// nothing once it has gone. GUI thread.

#include "ECExchangeRightsModel.h"
#include "ECOrderSendGoodsViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECOrderLogisticsController;
class ECOrdersGoodsListController;
class ECQueryDeliveryDetailViewModel;
class QNCommonCircularAffirmButton;

class ECOrderSendGoodsSingleController : public QNBaseGeneralTableController
{
    Q_OBJECT

public:
    struct Args
    {
        QString orderNo;
        QVariant filterType;
        std::optional<QNIndexPath> indexPath;
        // Exchange re-ship: any non-empty value switches the page to it.
        QVariant isExchange;
        ECExchangeRightsModel rightsModel;
        // The after-sale list's status tab, handed back after an exchange re-ship.
        QVariant status;
        // The store the opener works for; none: the page's default store.
        std::optional<ECStoreContext> store{};
    };
    static ECOrderSendGoodsSingleController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "filterType", "indexPath". Every other key is
    // ignored, whatever the page holds under that name.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderSendGoodsSingleController(QWidget *parent = nullptr);
    ~ECOrderSendGoodsSingleController() override;

    QString orderNo;
    QVariant isExchange;
    QVariant status;
    ECExchangeRightsModel rightsModel;
    QVariant filterType;
    std::optional<QNIndexPath> indexPath;

    bool isExchangeMode() const;

    ECOrderSendGoodsViewModel *viewModel() override;
    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    ECOrderLogisticsController *logisticsController();
    ECOrdersGoodsListController *goodsListController();
    QNCommonCircularAffirmButton *sendGoodBtn() const { return m_sendGoodBtn; }
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    QWidget *bottomBar() const { return m_bottomBar; }

    void loadNoticeMessage();
    void loadDeliveryDetail();
    void sendGoods();
    void sendExchangeGoods();
    void sendGoodsError(const QString &message);
    virtual void upDataAndUI();
    virtual bool canEnableSendGoods();
    void addTableHeaderView();
    virtual void reloadTableHeaderViewHeight(double formHeight);
    void judgingPackBarItem() {}
    void addSendGoodsButton();
    virtual void sendAction();
    void opListVC();
    void opListExchangeVC();
    void refreshOrderList();
    void refreshExchangeOrderList();
    void tableHeaderBeginRefreshing() override {}

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *) override { return 1; }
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
    // Runs the checks of the ship tap from the form on; the split page's own tap joins here.
    void continueSendAction();
    // The form's height (its view model's) and the goods list's height as last read.
    double formHeight();
    double goodsListHeight();
    void layoutBottomBar();
    void toast(const QString &message);
    // Leaves by the pop rule: past a shipping page directly below this one too.
    void leavePage();

private:
    void confirmSend();
    bool canSplitPackage();

    std::unique_ptr<ECOrderSendGoodsViewModel> m_viewModel;
    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    QPointer<ECOrderLogisticsController> m_logisticsController;
    QPointer<ECOrdersGoodsListController> m_goodsListController;
    QPointer<QWidget> m_tableHeaderView;
    QWidget *m_bottomBar = nullptr;
    QNCommonCircularAffirmButton *m_sendGoodBtn = nullptr;
    double m_goodsListHeight = 0;
};
