#pragma once
// The wizard's first page when the industry road is closed: the platform's solutions in named
// groups; "立即创建" on a row creates the store on that solution in one request and opens the
// store-created page. Without a back block the page is the only way forward (no back button,
// no swipe-back); with one, back pops the page and then runs the block. GUI thread.

#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <functional>

class AMChooseAppViewModel;
class QNNavigationViewController;

class AMChooseAppVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMChooseAppVC(QWidget *parent = nullptr);
    ~AMChooseAppVC() override;

    // Set before the page is pushed.
    void setChooseAppBackBlock(std::function<void()> block);
    std::function<void()> chooseAppBackBlock() const { return m_chooseAppBackBlock; }

    QNBaseViewModel *viewModel() override;
    AMChooseAppViewModel *chooseAppViewModel() const { return m_viewModel.get(); }
    QWidget *createLoadingImageView() const { return m_createLoadingImageView; }

    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void setRefreshFooter() override {} // every group comes in one answer

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createApp(const QString &solutionId);

    std::unique_ptr<AMChooseAppViewModel> m_viewModel;
    std::function<void()> m_chooseAppBackBlock;
    QPointer<QWidget> m_createLoadingImageView;
};
