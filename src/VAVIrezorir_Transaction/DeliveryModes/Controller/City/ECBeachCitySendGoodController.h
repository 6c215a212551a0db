#pragma once
// "发货详情" for one package handed to the store's delivery service: the package's goods strip, the
// company row ("根据物流设置派单": the server dispatches by the store's settings, the page sends
// no company), the order's rows under the tip on the fee, and two buttons: "自己配送" opens the
// own-rider page for the same package, "发单" ("重新发单" on a re-send) asks and creates the
// order with selfDelivery off. A tab of the city send frame or of the city package pages, whose
// host it leaves after a send. GUI thread.

#include "ECBaseBeachCitySendGoodsController.h"
#include "ECCityThirdLogisticsModel.h"

#include <QPointer>

#include <optional>

class QPushButton;

class ECBeachCitySendGoodController : public ECBaseBeachCitySendGoodsController
{
    Q_OBJECT
public:
    static constexpr int OwnRiderTag = 100;
    static constexpr int SendTag = 101;

    explicit ECBeachCitySendGoodController(QWidget *parent = nullptr);

    // The store's city-delivery settings, as the opener got them; nothing of them is shown.
    std::optional<ECCityThirdLogisticsModel> cityThirdLogisticsModel;

    // Both buttons' action, told apart by their tags.
    void sendGoodsButtonAction(int tag);
    void sendGoods() override;

    QPushButton *ownRiderButton() const { return m_ownRiderButton; }
    QPushButton *sendButton() const { return m_sendButton; }

    int numberOfSectionsInTableView(QNTableView *) override { return 3; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addButtons(QWidget *bar) override;
    void layoutButtons(QWidget *bar, int top) override;
    int keyValuesSection() const override { return 2; }

private:
    void openOwnRider();

    QPointer<QPushButton> m_ownRiderButton;
    QPointer<QPushButton> m_sendButton;
};
