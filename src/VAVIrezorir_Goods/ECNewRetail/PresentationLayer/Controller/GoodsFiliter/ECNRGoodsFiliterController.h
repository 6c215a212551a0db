#pragma once
// The new-retail goods filter page "筛选": full screen, one section per server condition with
// its items as chips, four to a line (a condition of more than 12 folds behind "更多"); an
// item with sub-conditions asks for them on each tap and offers them in the sub-condition
// drop-down. "重置" clears every choice; then both bottom buttons rewrite the manager's shared
// condition list in place, close the page and report through `filiterBlock` whether the list
// holds anything. The close button reports nothing and keeps the chips as they are.
//
// The goods manager creates the page once and keeps it, so the loaded conditions and the
// choices live as long as the manager: it sets `filiterBlock` and the view model's
// `filiterConditionList`, then calls presentFrom() for each showing. The conditions are asked
// for on each showing until they have loaded once. GUI thread.

#include "ECNRGoodsFiliterItemModel.h"
#include "ECNRGoodsFiliterViewModel.h"
#include "ECNRGoodsSubFiliter.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ECNRGoodsFiliterBottomView;
class ECNRGoodsFiliterSectionHeaderView;
class ECNRGoodsFiliterTableViewCell;
class QLabel;
class QNButton;

class ECNRGoodsFiliterController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // Always a grouped table, whatever style is asked for.
    Q_INVOKABLE explicit ECNRGoodsFiliterController(QWidget *parent = nullptr);
    ~ECNRGoodsFiliterController() override;

    ECNRGoodsFiliterViewModel *viewModel() override;
    std::function<void(bool hasCondition)> filiterBlock;
    // When the last chip tap was accepted (ms since the epoch, the app's clock).
    std::optional<qint64> lastClickedDate;

    QWidget *statusBarView();
    ECNRGoodsFiliterBottomView *bottomView();
    QLabel *titleLabel() const { return m_titleLabel; }
    QNButton *closeButton() const { return m_closeButton; }
    // The drop-down while it is up; null otherwise.
    ECNRGoodsSubFiliter *subFiliter() const { return m_subFiliter; }

    // Shows the page over the whole window of `opener`, above its top page.
    void presentFrom(QWidget *opener);
    bool isPresented() const { return !m_navigation.isNull(); }

    void requestData();
    void refreshData();
    void dismissFromFiliter();
    void bottomButtonAction(int tag);
    void clickFiliterItem(qint64 section, qint64 itemIndex);
    void showSubFillter(const ECNRGoodsFiliterItemModelPtr &item, qint64 section, qint64 itemIndex);
    void showSubFilter(const QStringList &titles, const QString &title);
    void subFiliterSelectedItem(const ECNRGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex);

    ECNRGoodsFiliterTableViewCell *conditionCell(int section);
    ECNRGoodsFiliterSectionHeaderView *headerView(int section);

    void tableHeaderBeginRefreshing() override {}
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void setRefreshHeader() override {}
    void setRefreshFooter() override {}
    void resizeEvent(QResizeEvent *event) override;

private:
    void chipTapped(qint64 section, qint64 itemIndex, bool isMore);
    void fillHeader(int section);
    void layoutParts();

    std::unique_ptr<ECNRGoodsFiliterViewModel> m_viewModel;
    QWidget *m_statusBarView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QNButton *m_closeButton = nullptr;
    ECNRGoodsFiliterBottomView *m_bottomView = nullptr;
    QPointer<ECNRGoodsSubFiliter> m_subFiliter;
    QPointer<QWidget> m_owner;
    // Held as a plain widget: while the stack is being destroyed it is no navigation stack any
    // more, and the destructor must not treat it as one.
    QPointer<QWidget> m_navigation;
};
