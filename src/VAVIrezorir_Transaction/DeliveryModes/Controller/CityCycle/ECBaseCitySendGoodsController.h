#pragma once
// Base of the two pages that hand one period of a cycle purchase to city delivery: the store's
// delivery service (ECCitySendGoodController) and the merchant's own rider
// (ECCityUserSendGoodController). It holds the inputs, builds the period menu on a first
// dispatch, shows the order's notice under the table, sends the create request and, on success,
// hands the order back to the order list, the order detail and the cycle package pages and
// returns to the page that opened the cycle city send page (ECCycleCityControlController).
//
// The control page sets the inputs one by one (embedding the page), the delivery-service page
// hands them over typed (open()); no by-name opener reaches these pages. Owns its view model and
// menu; completions do nothing once it is gone. GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderCityViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"
#include "QNFilterViewController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QNCommonCell;

class ECBaseCitySendGoodsController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        QString orderNo;
        QString deliveryOrderId; // set: the period sent again
        QVariant filterType;
        QList<QNCommonCellModelPtr> keyValues;
        std::optional<QNIndexPath> indexPath;
        bool isRecreate = false;
        QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList;
        // The cycle city send page the dispatch started from: a successful send returns to the
        // page below it.
        QPointer<QWidget> controlPage;
    };
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    explicit ECBaseCitySendGoodsController(QWidget *parent = nullptr);
    ~ECBaseCitySendGoodsController() override;

    // Made on first use, with the page's isRecreate and logisticsOrderList of that moment.
    ECOrderCityViewModel *viewModel() override;

    QString orderNo;
    QString deliveryOrderId;
    QVariant filterType;
    QList<QNCommonCellModelPtr> keyValues;
    std::optional<QNIndexPath> indexPath;
    bool isRecreate = false;
    QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList;
    QPointer<QWidget> controlPage;

    void loadDataAdnUI();
    void loadNoticeMessage();
    // The period menu, made on first use from the menu's titles of that moment.
    QNFilterViewController *cyclePurchaseFilterViewController();
    QNFilterViewController *existingPeriodMenu() const { return m_filter; }
    // Reloads the key/value rows after a period was picked.
    virtual void reloadTableViewAction();
    // The create request; on success the toast, the hand-back and the return.
    void sendOrder();
    void opListVC();
    void refreshOrderList();
    // Back to the page that opened the cycle city send page, found by identity.
    virtual void popViewController();

    // Whether the send may go: on a first dispatch the menu must offer a period (else a toast).
    bool canSend();
    // Asks to send (again, on a re-send); `confirmed` runs on yes, only while the page lives.
    void askSend(std::function<void()> confirmed);
    // The chosen period's package id on a first dispatch, the handed-in one on a re-send.
    QString periodDeliveryOrderId();

    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;

    // Rows of the key/value section, shared by both pages.
    QNCommonCellModelPtr rowAt(int row) const;
    QNTableViewCell *keyValueCell(QNTableView *table, int row, int rowCount);
    double keyValueHeight(int row, int rowCount);
    void keyValueTapped(int row);
    void showPeriodMenu();

private:
    std::unique_ptr<ECOrderCityViewModel> m_viewModel;
    QPointer<QNFilterViewController> m_filter;
    std::unique_ptr<QNCommonCell> m_measureCell;
};
