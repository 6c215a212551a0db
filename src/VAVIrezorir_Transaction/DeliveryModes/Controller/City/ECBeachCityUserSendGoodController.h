#pragma once
// "发货详情" for one package handed to the merchant's own rider: the goods strip (left out when the
// page was opened from the delivery service's page, which shows it already), the remark box, the
// order's rows and one round button "发单" ("重新发单" on a re-send), which asks and creates the
// order with selfDelivery on and the typed remark (possibly empty). A tab of the city send
// frame or of the city package pages, or pushed from the delivery service's page ("自己配送");
// either way a send returns to the page that opened the tabbed page, found by identity. GUI
// thread.

#include "ECBaseBeachCitySendGoodsController.h"

#include <QPointer>

class ECBeachCityUserSendGoodHeaderView;
class QNCommonCircularAffirmButton;

class ECBeachCityUserSendGoodController : public ECBaseBeachCitySendGoodsController
{
    Q_OBJECT
public:
    struct Args
    {
        ECBaseBeachCitySendGoodsController::Args package;
        // Pushed from the delivery service's page: no goods row, no service message.
        bool fromThird = false;
        // The tabbed page the delivery service's page is a tab of; a send leaves to the page
        // before it.
        QPointer<QWidget> openerHost;
    };
    static ECBeachCityUserSendGoodController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    explicit ECBeachCityUserSendGoodController(QWidget *parent = nullptr);

    bool fromThird = false;

    QNCommonCircularAffirmButton *sendGoodBtn();
    ECBeachCityUserSendGoodHeaderView *headerView();

    void sendGoods() override;
    void popViewController() override;

    int numberOfSectionsInTableView(QNTableView *) override { return 2; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    int noticeHeight() const override;
    void addButtons(QWidget *bar) override;
    void layoutButtons(QWidget *bar, int top) override;
    int keyValuesSection() const override { return 1; }

private:
    QPointer<QNCommonCircularAffirmButton> m_sendGoodBtn;
    QPointer<ECBeachCityUserSendGoodHeaderView> m_headerView;
    QPointer<QWidget> m_openerHost;
};
