#pragma once
// The goods filter as the user sees it: a white panel that slides in from the right over the
// dimmed window (a 45-point strip stays dimmed on the left), listing the server's conditions as
// titled sections of option chips, three to a line. An option with a second level opens the
// sub-filter panel over it. "重置" clears every choice, then both buttons write the host's
// output list, close the page and tell the host whether a condition is chosen. A swipe to the
// right or a touch on the strip closes it without writing anything, and only once the
// conditions have answered.
//
// The host makes the page once and keeps it (the choices live as long as it does): it hands
// over its output list and result callback (setUpWithConditionList, also by name) and calls
// show() for each opening. While shown the page lies over the whole main window; closed, it is
// hidden and given back to its host. GUI thread.

#include "CTMediator.h"
#include "ECGoodsFiliterItemModel.h"
#include "ECGoodsFiliterViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class ECGoodsFiliterBottomView;
class ECGoodsFiliterSectionHeaderView;
class ECGoodsFiliterSubController;
class ECGoodsFiliterTableViewCell;
class QVariantAnimation;

class ECGoodsFiliterController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGoodsFiliterController(QWidget *parent = nullptr);
    ~ECGoodsFiliterController() override;

    ECGoodsFiliterViewModel *viewModel() override;
    // The result: whether the output list holds an entry after a reset or confirm.
    std::function<void(bool hasCondition)> filiterBlock;
    // When the last chip tap was accepted (ms since the epoch, the app's clock); none at first.
    std::optional<qint64> lastClickedDate;

    QWidget *statusBarView();
    ECGoodsFiliterBottomView *bottomView();
    ECGoodsFiliterSubController *subFiliterViewController();
    // The sub-filter panel when it exists; null before the first second-level opening.
    ECGoodsFiliterSubController *existingSubFiliterViewController() const;

    // The host's hand-over: its output list and its result callback (called with a bool).
    Q_INVOKABLE void setUpWithConditionList(std::shared_ptr<QVariantList> conditionList, CTMediatorBlock finished);
    Q_INVOKABLE void show();
    bool isShown() const { return m_shown; }

    void clickFiliterItem(qint64 section, qint64 itemIndex);
    void subFiliterSelectedItem(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex);
    void bottomButtonAction(int tag);
    void dismissFromFiliter();
    // A swipe recognised on the page; only a swipe to the right closes it.
    void swipeAction(Qt::Edge towards);
    void refreshData();

    ECGoodsFiliterTableViewCell *conditionCell(int section) const;
    ECGoodsFiliterSectionHeaderView *headerView(int section) const;

    // The page loads its conditions itself, once.
    void tableHeaderBeginRefreshing() override {}
    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    QString noDataShowDetailContent() override { return QString(); }

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutPanel();
    void slidePanel(int shift, std::function<void()> finished = {});
    void fillHeader(ECGoodsFiliterSectionHeaderView *header, int section);
    void recogniseSwipe(const QPoint &from, const QPoint &to);

    std::unique_ptr<ECGoodsFiliterViewModel> m_viewModel;
    QPointer<QWidget> m_statusBarView;
    QPointer<ECGoodsFiliterBottomView> m_bottomView;
    QPointer<ECGoodsFiliterSubController> m_subFiliterViewController;
    QPointer<QWidget> m_owner;
    QPointer<QVariantAnimation> m_slide;
    int m_shift = 0; // how far right of its place the panel is
    bool m_shown = false;
    QPoint m_pressAt;
};
