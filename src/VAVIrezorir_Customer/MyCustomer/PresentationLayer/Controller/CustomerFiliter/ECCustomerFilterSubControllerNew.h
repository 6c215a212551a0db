#pragma once
// The tag filter of the tag system 2.0: a drawer over the filter page with one section per tag
// of the store (pages of 10, more on pulling up), on which the user puts one condition per tag:
// some of its listed values (kinds 1 to 3), a date range on the range calendar (kind 4) or a
// number range (kind 5). "重置" (tag 100) drops every condition, "确认" (tag 101) keeps them; both
// hand the conditions (as JSON objects) to `selectedSubItemBlock` and close. Back closes without.
// Every opening starts with no tag chosen. Made once by the filter page; its child. GUI thread.

#include "ECCustomerFilterNewViewModel.h"
#include "ECCustomerFiliterListConditionModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPoint>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class ECCustomerFiliterBottomView;
class ECCustomerFiliterCell;
class ECCustomerFiliterHeaderView;
class ECCustomerFiliterInputCell;
class ECCustomerSubFiliterSectionHeaderView;
class QNCalendarController;
class QVariantAnimation;

class ECCustomerFilterSubControllerNew : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using SelectedSubItemBlock =
        std::function<void(const ECCustomerFiliterConditionPtr &itemModel, qint64 section, qint64 itemIndex, const QVariantList &itemIds)>;

    // The number range a tag of kind 5 takes: a minimum not below 0 and a maximum not above
    // 100,000,000 (either may be empty); read as double. None when refused.
    static std::optional<ECCustomerFilterConditionsModel> numberRangeCondition(const ECCustomerFiliterConditionPtr &tag,
                                                                               const QString &minText, const QString &maxText);

    explicit ECCustomerFilterSubControllerNew(QWidget *parent = nullptr);
    ~ECCustomerFilterSubControllerNew() override;

    ECCustomerFilterNewViewModel *viewModel() override;
    ECCustomerFiliterConditionPtr itemModel;
    qint64 section = 0;
    qint64 itemIndex = 0;
    bool isLocalData = false;
    qint64 searchType = 0;
    SelectedSubItemBlock selectedSubItemBlock;
    bool isShow() const { return m_isShow; }
    // How far the background has gone from clear to black at 60 % (0 to 1).
    double dim() const { return m_dim; }

    QWidget *navHeaderView();
    ECCustomerSubFiliterSectionHeaderView *tableViewHeader();
    ECCustomerFiliterBottomView *bottomView();
    QNCalendarController *calendarController();
    ECCustomerFiliterHeaderView *headerView(int section) const;
    ECCustomerFiliterCell *valuesCell(int section) const;
    ECCustomerFiliterInputCell *inputCell(int section) const;

    void showWithItemModel(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex, bool isLocalData,
                           qint64 searchType);
    // Opens on a ready list of tags instead of loading them, keeping the conditions chosen so far.
    void showWithItemArr(const QList<QNBaseModelPtr> &itemArr, qint64 section, qint64 itemIndex, bool isLocalData,
                         qint64 searchType);
    void show();
    void backAction();
    void bottomButtonAction(int tag);
    void onClickHeaderViewWithModel(const ECCustomerFiliterConditionPtr &tag, qint64 section);
    void onClickCollectionViewItemWithModel(const ECCustomerFiliterConditionPtr &tag, qint64 section, qint64 itemIndex);
    void fillInThetableViewCellWithModel(const ECCustomerFiliterConditionPtr &tag, qint64 section, const QString &start, const QString &end);
    void clickCalendar(const QString &dateText, qint64 startTimeStamp, qint64 endTimeStamp, qint64 section, qint64 itemIndex);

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
    // After the last page the load-more footer goes altogether.
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A swipe to the right anywhere on the drawer goes back; its rows and buttons take the
    // mouse themselves, so the application's presses and releases are watched while it is out.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutPanel();
    void pageAnimateWithShow(bool show);
    void reloadTableViewSection(qint64 section, const ECCustomerFiliterConditionPtr &tag);
    static bool isListedKind(quint64 kind) { return kind >= 1 && kind <= 3; }

    std::unique_ptr<ECCustomerFilterNewViewModel> m_viewModel;
    QPointer<QWidget> m_navHeaderView;
    QPointer<ECCustomerSubFiliterSectionHeaderView> m_tableViewHeader;
    QPointer<ECCustomerFiliterBottomView> m_bottomView;
    QPointer<QNCalendarController> m_calendarController;
    QPointer<QVariantAnimation> m_slide;
    int m_shift = 0;
    bool m_isShow = false;
    double m_dim = 0; // share of the black 60 % background painted
    QPoint m_pressAt;
};
