#pragma once
// "任务统计": how the signed-in guide's tasks in the page's store went on one day, ended
// ("已结束", at start) or in progress ("进行中"), yesterday until a day is chosen on the date
// wheel; a row per task with its figures, ten a page. The bar's tip button explains the
// figures. Reached by name ("ECTaskStatisticalViewController", from the guide task page and
// the customer maintenance); reads no parameter. Owns its view model; callbacks hold the page
// weakly. GUI thread.

#include "ECStoreContext.h"
#include "ECTaskStatisticalViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNBarButtonItem.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

#include "ECSelectTimerView.h"
#include "ECStatisticsDesMonostratumController.h"
class ECTaskStatisticalHeaderView;

class ECTaskStatisticalViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        ECStoreContext store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECTaskStatisticalViewController(QWidget *parent = nullptr);
    ~ECTaskStatisticalViewController() override;

    ECTaskStatisticalViewModel *viewModel() override;
    ECTaskStatisticalHeaderView *headerView();
    ECSelectTimerView *datePickView() const { return m_datePickView; }
    ECStatisticsDesMonostratumController *desMonostratumController();
    QNBarButtonItem *tipItem() const { return m_tipItem; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showDateWheel();
    void makeDateWheel();
    void beginRefresh();
    void placeParts();

    std::unique_ptr<ECTaskStatisticalViewModel> m_viewModel;
    ECStoreContext m_store;
    ECTaskStatisticalHeaderView *m_headerView = nullptr;
    QPointer<ECSelectTimerView> m_datePickView;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;
    QPointer<QNBarButtonItem> m_tipItem;
};
