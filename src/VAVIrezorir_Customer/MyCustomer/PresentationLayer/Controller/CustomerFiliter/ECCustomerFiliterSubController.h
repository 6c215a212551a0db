#pragma once
// The customer filter's option sub-page: a drawer over the filter page (a dimmed strip of 45
// points stays on the left) listing the options of one filter item, with "取消" (tag 100) and
// "确认" (tag 101) below. Options of the conditions file take one choice (at least one always
// stands chosen); options of the server (membership levels, customer tags) take several, where
// the option -1 stands for all and excludes the others. Either button hands the chosen ids to
// `selectedSubItemBlock` and closes; back (the title bar, a swipe to the right) closes without.
// Made once by the filter page and reused for every item; a child of the filter page.
// GUI thread.

#include "ECCustomerFiliterListConditionModel.h"
#include "ECCustomerFiliterViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNLatestRequest.h"

#include <QPoint>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>

class ECCustomerFiliterBottomView;
class ECCustomerSubFiliterCell;
class ECCustomerSubFiliterSectionHeaderView;
class QVariantAnimation;

class ECCustomerFiliterSubController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using SelectedSubItemBlock =
        std::function<void(const ECCustomerFiliterConditionPtr &itemModel, qint64 section, qint64 itemIndex, const QVariantList &itemIds)>;

    explicit ECCustomerFiliterSubController(QWidget *parent = nullptr);
    ~ECCustomerFiliterSubController() override;

    // The choice rule of a tap on option `index`: one choice for local options, else a flip
    // where -1 and the other options exclude each other.
    static void setSelectedStatus(const ECCustomerFiliterConditions &options, qsizetype index, bool isLocalData);
    // The ids handed back: every chosen option, but -1 only for local options and levels.
    static QVariantList selectedItemIds(const ECCustomerFiliterConditions &options, bool isLocalData, qint64 searchType);

    ECCustomerFiliterViewModel *viewModel() override;
    qint64 searchType() const { return m_searchType; }
    void setSearchType(qint64 searchType);
    bool isLocalData = false;
    ECCustomerFiliterConditionPtr itemModel;
    qint64 section = 0;
    qint64 itemIndex = 0;
    ECCustomerFiliterConditions &dataListArr() { return m_dataListArr; }
    SelectedSubItemBlock selectedSubItemBlock;
    ECCustomerFiliterBottomView *bottomView();
    ECCustomerSubFiliterSectionHeaderView *firstSectionHeaderView() const;
    ECCustomerSubFiliterCell *rowCell(int row) const;
    bool isShow() const { return m_isShow; }
    // The share of the black 60 % background painted now: 1 once the drawer is out, 0 once gone.
    double dim() const { return m_dim; }

    void showWithItemModel(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex, bool isLocalData,
                           qint64 searchType);
    void show();
    void backAction();
    void subDismiss(std::function<void(bool finished)> completion = {});
    void bottomButtonAction(int tag);

    void tableHeaderBeginRefreshing() override {}
    void tableViewDidTriggerFooterRefresh() override;
    int numberOfSectionsInTableView(QNTableView *) override { return 1; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString noDataShowDetailContent() override { return QString(); }

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A swipe to the right anywhere on the drawer goes back; its rows and buttons take the
    // mouse themselves, so the application's presses and releases are watched while it is out.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reloadLocalData();
    void loadSubInfo();
    void loadDataForTags(bool isFirstPage);
    void layoutPanel();
    // Moves the panel to `shift` and the dim to `toDim` together, easing in and out.
    void slidePanel(int shift, double toDim, int ms, std::function<void()> finished);
    qint64 selectedCount() const;

    std::unique_ptr<ECCustomerFiliterViewModel> m_viewModel;
    ECCustomerFiliterConditions m_dataListArr;
    qint64 m_searchType = 0;
    QPointer<ECCustomerFiliterBottomView> m_bottomView;
    QPointer<ECCustomerSubFiliterSectionHeaderView> m_firstSectionHeaderView;
    QPointer<QVariantAnimation> m_slide;
    int m_shift = 0;
    double m_dim = 0;
    bool m_isShow = false;
    QPoint m_pressAt;
    QNLatestRequest m_openingRequests; // which opening the loads in flight belong to
};
