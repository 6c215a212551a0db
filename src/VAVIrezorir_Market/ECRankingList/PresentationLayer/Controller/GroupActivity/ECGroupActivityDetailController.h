#pragma once
// The group leaderboard event's page: its banner, the board switches, the ranks of the chosen
// board with the signed-in guide's standing in a bar fixed at the bottom, and the rule text
// under the rows; before the event starts, the preheat view (countdown and rules picture) under
// the banner instead of the switches. Pull to refresh reloads the page and the board tree,
// whose default board then reloads its ranks. Opened by class name with "activityId".
// GUI thread; owned by the navigation stack; its requests end with it.

#include "ECActivityLeaderBoardModel.h"
#include "ECStoreContext.h"
#include "ECGroupActivityViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECGroupActivityDetailHeaderView;
class ECGroupActivityFootView;
class ECGroupActivityPreView;
class ECGroupActivityTableViewFootView;
class QLabel;

class ECGroupActivityDetailController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 activityId MEMBER activityId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> activityId;
        std::optional<ECStoreContext> store;
    };
    static ECGroupActivityDetailController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGroupActivityDetailController(QWidget *parent = nullptr);
    ~ECGroupActivityDetailController() override;

    qint64 activityId = 0;

    ECGroupActivityViewModel *viewModel() override;
    ECGroupActivityDetailHeaderView *headerView();
    ECGroupActivityFootView *listFooterView();
    ECGroupActivityTableViewFootView *tableViewFootView();
    ECGroupActivityPreView *conTentView();
    QLabel *warningLable();
    ECActivityLeaderBoardModelPtr selectedItem() const { return m_selectedItem; }
    qint32 selectedActivityType() const { return m_selectedActivityType; }

    void requestActivityConfig();
    void reloadContentView();
    void requestActivityRankList(const ECActivityLeaderBoardModelPtr &board);
    void reloadSubViews();

    // Base hooks.
    void tableHeaderBeginRefreshing() override;
    void tableViewDidTriggerHeaderRefresh() override;
    QString noDataShowDetailContent() override { return QString(); }

    // Table answers.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    // The banner's height at the page's width (220 on a 375-wide screen).
    double bannerHeight() const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void endRefreshing();
    void placeFixedViews();

    std::unique_ptr<ECGroupActivityViewModel> m_viewModel;
    QPointer<ECGroupActivityDetailHeaderView> m_headerView;
    QPointer<ECGroupActivityFootView> m_listFooterView;
    QPointer<ECGroupActivityTableViewFootView> m_tableViewFootView;
    QPointer<ECGroupActivityPreView> m_conTentView;
    QPointer<QLabel> m_warningLable;
    ECActivityLeaderBoardModelPtr m_selectedItem = std::make_shared<ECActivityLeaderBoardModel>();
    qint32 m_selectedActivityType = 0;
};
