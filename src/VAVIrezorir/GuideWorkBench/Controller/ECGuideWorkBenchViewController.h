#pragma once
// The shopping guide's home page, the "工作台" tab of the e-commerce tab bar for a guide: a fixed
// header with the quick entries, and a table whose header holds the data board and whose five
// rows are the notice board, my tasks, the help entry, my customers and hot goods. Loads its
// data whenever it comes on screen with the workbench right, refreshes on pull, shows the
// newcomer tutorial once, reminds the guide of the settlement account and lets the marketing
// module show its ranking entry. GUI thread; owned by its navigation stack.

#include "ECBaseWorkBenchController.h"

#include <QPointer>
#include <memory>

class ECAlertController;
class ECGuideWorkBenchViewModel;
class ECNewbieTudorialView;
class ECWorkBenchTableHeaderView;
class ECWorkBenchUserInfoView;

class ECGuideWorkBenchViewController : public ECBaseWorkBenchController
{
    Q_OBJECT
public:
    // The foreground notice the page listens to (posted by the app when it comes back).
    static constexpr const char *kWillEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
    static constexpr int kHighlightOffset = 200;

    Q_INVOKABLE explicit ECGuideWorkBenchViewController(QWidget *parent = nullptr);
    ~ECGuideWorkBenchViewController() override;

    ECWorkBenchUserInfoView *guiderInfoView();
    ECWorkBenchTableHeaderView *tableHeaderView();
    ECGuideWorkBenchViewModel *guideWbViewModel();
    ECNewbieTudorialView *newbieTudorialView();
    ECAlertController *workBenchAlert();
    bool isShowActivity() const { return m_isShowActivity; }

    // Base hooks.
    void doingLoadMessage() override;
    void doingNormalSomething() override;
    void showSelectStoreController() override;

    void requestWorkBenchDataPerformance();
    void reloadSubViews();
    void reloadNoticeViewData();
    // 0 the switch-store button, 1 to 4 the quick entries.
    void subBtnAction(qint64 value);
    void requestWorkBenchDataTips();
    void showRewardInfoAlert();
    void showWorkBenchAlert();
    void getRankingListActiveStatus();
    void awakenTodoSomthing();
    void setRefreshHeader();
    // The page came back to the foreground.
    void willEnterForeground();

    // Row heights for the lists as they stand.
    double heightForRow(int row) const;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void viewDidAppear();
    void scrollViewDidScroll(int y);
    void layoutPage();
    static bool isGuideWorkBench(QWidget *page);

    QPointer<ECWorkBenchUserInfoView> m_guiderInfoView;
    QPointer<ECWorkBenchTableHeaderView> m_tableHeaderView;
    std::unique_ptr<ECGuideWorkBenchViewModel> m_guideWbViewModel;
    QPointer<ECNewbieTudorialView> m_newbieTudorialView;
    QPointer<ECAlertController> m_workBenchAlert;
    bool m_isShowActivity = false;
    bool m_messageNoticeRegistered = false;
    Qt::ApplicationState m_applicationState = Qt::ApplicationActive;
};
