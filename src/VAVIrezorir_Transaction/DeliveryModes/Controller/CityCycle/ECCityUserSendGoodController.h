#pragma once
// Hands one period of a cycle purchase to the merchant's own rider: a remark box above the
// order's rows with the period to send (a menu on a first dispatch) and one button "发单" /
// "重新发单". Embedded by ECCycleCityControlController when the store has no delivery service,
// or opened typed from the delivery-service page's "自己配送" (it then starts from its own
// period menu and the default period). After a successful send the merchant is back on the page
// that opened the cycle city send page. GUI thread.

#include "ECBaseCitySendGoodsController.h"

class ECCityUserSendGoodHeaderView;
class QNCommonCircularAffirmButton;

class ECCityUserSendGoodController : public ECBaseCitySendGoodsController
{
    Q_OBJECT
public:
    static ECCityUserSendGoodController *open(QWidget *from, const Args &args, bool animated = true);

    explicit ECCityUserSendGoodController(QWidget *parent = nullptr);

    ECCityUserSendGoodHeaderView *headerView();
    QNCommonCircularAffirmButton *sendGoodBtn() const { return m_sendGoodBtn; }
    QWidget *bottomBar() const { return m_bottomBar; }

    void sendAction();
    void sendGoods();
    void reloadTableViewAction() override;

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

private:
    void addTableHeader();
    void addSendGoodsButton();

    ECCityUserSendGoodHeaderView *m_headerView = nullptr;
    QWidget *m_tableHeader = nullptr;
    QWidget *m_bottomBar = nullptr;
    QNCommonCircularAffirmButton *m_sendGoodBtn = nullptr;
};
