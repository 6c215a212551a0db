#pragma once
// The page "交易明细" of one customer: the goods orders ("商品订单明细") and the consume orders
// ("消费订单明细"), one paged list per tab, each keeping its rows while the user switches. Until
// the signed-in user closes it, a 30-point near-one-year notice sits under the tab menu and the
// lists start below it; closed, it stays closed for that user. Opened by class name with
// "queryWid" (its only declared parameter). GUI thread.

#include "ECStoreContext.h"
#include "ECTransactionDetailsPageViewModel.h"
#include "QNBasePageController.h"

#include <QPointer>

#include <memory>

class ECTransactionDetailsListViewController;
#include "ECTransactionDetailsNearOneTips.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECTransactionDetailsViewController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECTransactionDetailsViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECTransactionDetailsViewController(QWidget *parent = nullptr);
    ~ECTransactionDetailsViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    ECTransactionDetailsPageViewModel *viewModel();
    ECTransactionDetailsListViewController *goodsListVC();
    ECTransactionDetailsListViewController *consumptionListVC();
    // The notice while it is shown.
    ECTransactionDetailsNearOneTips *nearOneTips() const { return m_tips; }

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUI();
    void closeAction();
    ECTransactionDetailsListViewController *listFor(QPointer<ECTransactionDetailsListViewController> &list,
                                                    quint64 style);

    qint64 m_queryWid = 0;
    std::unique_ptr<ECTransactionDetailsPageViewModel> m_viewModel;
    QPointer<ECTransactionDetailsListViewController> m_goodsListVC;
    QPointer<ECTransactionDetailsListViewController> m_consumptionListVC;
    QPointer<ECTransactionDetailsNearOneTips> m_tips;
    ECStoreContext m_store; // handed in the Args
};
