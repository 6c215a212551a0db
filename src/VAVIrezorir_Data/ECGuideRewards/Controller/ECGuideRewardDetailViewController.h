#pragma once
// The guide's commission account ("提成账户详情"): the bar with the settlement explanations, the
// card with the commission waiting for settlement, the other figures and the withdrawal button in
// the server's state (1 the withdrawal page, 2 the pending list), and three rows: the settlement
// account, the records, the commission goods detail. The figures load every time the page comes
// on screen and on every pull. Opened by class name from the data module's router ("superController"
// only: every key is dropped) or with open(). GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "QNBaseTableViewController.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECGuideRewardDetailViewModel;
class ECGuideRewardInfoView;
class ECGuideRewardpromptView;
class ECStatisticsDesMonostratumController;

class ECGuideRewardDetailViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static ECGuideRewardDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    // No keys of its own: the store of the moment.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is grouped whatever style is asked.
    Q_INVOKABLE explicit ECGuideRewardDetailViewController(QWidget *parent = nullptr);
    ~ECGuideRewardDetailViewController() override;

    ECGuideRewardDetailViewModel *viewModel();
    ECGuideRewardpromptView *promptView();
    ECGuideRewardInfoView *infoView();
    ECStatisticsDesMonostratumController *desMonostratumController();
    const ECStoreContext &store() const { return m_store; }

    void requestCommissionAccountDetail();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void withdrawalAction();
    void explanationAction();

    ECStoreContext m_store = ECStoreContext();
    std::unique_ptr<ECGuideRewardDetailViewModel> m_viewModel;
    ECGuideRewardpromptView *m_promptView = nullptr;
    ECGuideRewardInfoView *m_infoView = nullptr;
    ECStatisticsDesMonostratumController *m_desController = nullptr;
};
