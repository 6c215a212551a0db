#pragma once
// Base of the pages that hand one package of an order to city delivery: the store's delivery
// service page (ECBeachCitySendGoodController) and the own-rider page
// (ECBeachCityUserSendGoodController). Before the order has a package, the page stands for all
// goods not yet delivered and carries no delivery order id. It holds the package's inputs, shows
// the order's pre-operation notice under the table, builds the bottom bar (the service's message
// about the package above the buttons), creates the city delivery order, hands the change back to
// the order list and detail, and leaves.
//
// Leaving goes back to the page that opened the page's host (the tabbed page it is a tab of, or
// the page it was pushed from), found on the stack by identity when the send went through, so a
// page pushed or popped meanwhile never shifts the target. Completions are bound to the page.
// GUI thread.

#include "ECOrderCityViewModel.h"
#include "ECOrderGoodsModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"
#include "QNIndexPath.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QNCommonCell;

class ECBaseBeachCitySendGoodsController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The package's inputs, as the openers hand them in.
    struct Args
    {
        QList<QNCommonCellModelPtr> keyValues;
        QList<ECOrderGoodsModel> goodsList;
        QString orderNo;
        QString deliveryOrderId;
        QString logisticsMessage;
        QVariant filterType;
        std::optional<QNIndexPath> indexPath;
        bool isRecreate = false;
    };

    // The table is always grouped, whatever style is asked for.
    explicit ECBaseBeachCitySendGoodsController(QWidget *parent = nullptr);
    ~ECBaseBeachCitySendGoodsController() override;

    void setArgs(const Args &args);

    QList<ECOrderGoodsModel> goodsList;
    QString orderNo;
    QString deliveryOrderId; // empty while the order has no package
    QString logisticsMessage;
    QVariant filterType;
    QList<QNCommonCellModelPtr> keyValues;
    std::optional<QNIndexPath> indexPath;
    bool isRecreate = false;

    // Made on first use for this page, with the page's isRecreate at that moment.
    ECOrderCityViewModel *viewModel() override;

    // "重新发单" on a re-send, else "发单".
    QString sendTitle() const;
    // The confirmation's question.
    QString sendQuestion() const;

    // Creates the city delivery order; on success toasts, hands back and leaves.
    void sendOrder();
    void opListVC();
    void refreshOrderList();
    virtual void popViewController();
    virtual void sendGoods() = 0;
    void loadNoticeMessage();

    void tableHeaderBeginRefreshing() override {}

    QWidget *bottomBar() const { return m_bottomBar; }
    // The service's message above the buttons, when shown.
    QWidget *noticeView() const { return m_noticeView; }

    // The page its host sits on: the tab frame holding it, or the page itself when pushed.
    QWidget *hostPage() const;

    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

    // Asks the user, then runs sendGoods().
    void confirmSend();
    // Builds the bar (notice included); the subclass adds its buttons in addButtons().
    void addSendGoodsButton();
    virtual int noticeHeight() const;
    virtual void addButtons(QWidget *bar) = 0;
    virtual void layoutButtons(QWidget *bar, int top) = 0;
    // The section of the key/value rows (the only rows a tap acts on).
    virtual int keyValuesSection() const = 0;
    // The delivery order being left: pops back to the page before `host` on the stack.
    void leaveToBefore(QWidget *host);

    // The row height of a key/value row, measured once.
    double keyValueRowHeight(const QNIndexPath &indexPath);
    QNCommonCellModelPtr keyValueAt(int row) const;
    // Reports the send tap to the analytics.
    static void reportSendTap();

private:
    void layoutBottomBar();

    std::unique_ptr<ECOrderCityViewModel> m_viewModel;
    QWidget *m_bottomBar = nullptr;
    QPointer<QWidget> m_noticeView;
    std::unique_ptr<QNCommonCell> m_measureCell;
};
