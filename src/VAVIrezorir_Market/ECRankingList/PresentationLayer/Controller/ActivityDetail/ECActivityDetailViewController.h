#pragma once
// One ranking activity for a shopping guide: the banner with the rules tab, the ranking switch,
// the period bar, and the rank list of the chosen ranking and period under its column header,
// with the guide's own line pinned to the bottom. In preheat the countdown and the rules cover
// everything under the banner. Opened by class name with "activityId". The configuration is
// asked for once; every period report reloads the list from page 1, and only the answer to
// the latest report is shown. GUI thread.

#include "ECActivityDetailViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

class QLabel;
class ECActivityHeaderView;
class ECActivityPreheatingView;
class ECActivityRankListFooterView;
class ECActivitySectionHeaderView;

class ECActivityDetailViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        qint64 activityId = 0;
    };
    static ECActivityDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args) { activityId = args.activityId; }

    Q_INVOKABLE explicit ECActivityDetailViewController(QWidget *parent = nullptr);
    ~ECActivityDetailViewController() override;

    qint64 activityId = 0;
    int status() const { return m_status; }

    QNBaseViewModel *viewModel() override;
    ECActivityDetailViewModel *detailViewModel();
    ECActivityHeaderView *headerView();
    ECActivitySectionHeaderView *sectionHeader();
    ECActivityRankListFooterView *listFooterView();
    ECActivityPreheatingView *conTentView();
    QLabel *warningLable();

    void requestActivityConfig();
    void reloadContentView();
    void requestActivityData();

    void tableHeaderBeginRefreshing() override {}
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    QString noDataShowDetailContent() override { return QString(); }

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cycleReported(qint64 reportedActivityId, qint64 cycleActivityId, int status);
    void headerHeightReported(double height);
    void layoutOverlays();
    int ownLineHeight() const;

    std::unique_ptr<ECActivityDetailViewModel> m_viewModel;
    int m_status = 0;
    // Preheat: the table keeps still under the preheat area.
    bool m_scrollLocked = false;
    double m_headerHeight = 0;
    ECActivityHeaderView *m_headerView = nullptr;
    ECActivitySectionHeaderView *m_sectionHeader = nullptr;
    ECActivityRankListFooterView *m_listFooterView = nullptr;
    ECActivityPreheatingView *m_conTentView = nullptr;
    QLabel *m_warningLable = nullptr;
};
