#pragma once
// The leader's ledger "业绩明细": the income ("收入明细") and settlement ("结算明细") lists as two
// tabs, and the explanation item, which shows the income list's texts, else the settlement
// list's. Opened by the rewards page, and by name ("selectIndex") by the group-buy router and
// the settlement push. GUI thread; owns its tabs and explanation pop-up.

#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class ECGroupBuyPerformanceListController;
class ECStatisticsDesMonostratumController;
class QAbstractButton;

class ECGroupBuyPerformancePageController : public QNBasePageController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<int> selectIndex; // the tab shown first: 0 income, 1 settlement
        std::optional<ECStoreContext> store;
    };
    static ECGroupBuyPerformancePageController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGroupBuyPerformancePageController(QWidget *parent = nullptr);
    ~ECGroupBuyPerformancePageController() override;

    ECGroupBuyPerformanceListController *orderList() const { return m_orderList; }
    ECGroupBuyPerformanceListController *chargeback() const { return m_chargeback; }
    QAbstractButton *desButton() const { return m_desButton; }
    ECStatisticsDesMonostratumController *desMonostratumController();
    // The texts the explanation item shows now.
    QStringList explanationTexts() const;
    void desBtnAction(QWidget *button, const QStringList &descriptionDes);

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    ECStoreContext m_store;
    int m_initialIndex = 0;
    bool m_tabsReady = false;
    QPointer<ECGroupBuyPerformanceListController> m_orderList;
    QPointer<ECGroupBuyPerformanceListController> m_chargeback;
    QPointer<QAbstractButton> m_desButton;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;
};
