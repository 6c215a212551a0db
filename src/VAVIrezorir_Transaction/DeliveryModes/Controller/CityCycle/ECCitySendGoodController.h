#pragma once
// Hands one period of a cycle purchase to the store's delivery service: the company row ("根据物
// 流设置派单": the server dispatches by the store's settings), the order's rows with the period to
// send (a menu on a first dispatch), the note that the fee is settled with the service, and the
// buttons "自己配送" (the own-rider page for the same period) and "发单" / "重新发单".
// Embedded by ECCycleCityControlController when the store's delivery service is open. GUI thread.

#include "ECBaseCitySendGoodsController.h"
#include "ECCityThirdLogisticsModel.h"

#include <optional>

class QNGeneralButtonsViewButton;

class ECCitySendGoodController : public ECBaseCitySendGoodsController
{
    Q_OBJECT
public:
    static constexpr int kSelfDeliveryTag = 100;
    static constexpr int kSendTag = 101;

    explicit ECCitySendGoodController(QWidget *parent = nullptr);

    // The store's settings, kept as handed in; the page shows nothing of them.
    std::optional<ECCityThirdLogisticsModel> cityThirdLogisticsModel;

    QWidget *bottomBar() const { return m_bottomBar; }
    QNGeneralButtonsViewButton *selfDeliveryButton() const { return m_selfDeliveryButton; }
    QNGeneralButtonsViewButton *sendButton() const { return m_sendButton; }

    void sendGoodsButtonAction(int tag);
    void sendGoods();
    void reloadTableViewAction() override;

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

private:
    void addSendGoodsButton();
    void layoutBar();

    QWidget *m_bottomBar = nullptr;
    QNGeneralButtonsViewButton *m_selfDeliveryButton = nullptr;
    QNGeneralButtonsViewButton *m_sendButton = nullptr;
};
