#pragma once
// The customer filter page: over the whole window, a white title bar "筛选客户" with a close
// button, one section per condition of the conditions file (chips, date ranges on the range
// calendar, number ranges, and options with a list of their own on the option sub-page or, for
// customer tags under the tag system 2.0, on the tag page), and a bottom bar with "重置" and
// "筛选".
//
// How the customer list uses it: it makes the page once (by class name
// "ECCustomerFiliterController", also registered as "ECCustomerFiliterViewController"), keeps it,
// and before each opening hands over its query with setQueryParameterDic() and calls show().
// The page edits its own copy. "筛选" hands the copy back (onClickBackActionBlock and the signal
// queryParameterDicConfirmed); "重置" empties the copy, reads the conditions file anew and hands
// the empty query back; both close the page. The close button hands nothing back and puts the
// page's choices back as they were when it opened, so the list's query and the page agree.
//
// While shown the page is the main window's child; closed, it is hidden and given back to the
// page that made it. GUI thread.

#include "ECCustomerFiliterListConditionModel.h"
#include "ECCustomerFiliterViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

class ECCustomerFilterSubControllerNew;
class ECCustomerFiliterBottomView;
class ECCustomerFiliterCell;
class ECCustomerFiliterHeaderView;
class ECCustomerFiliterInputCell;
class ECCustomerFiliterSubController;
class QNCalendarController;
class QPushButton;

class ECCustomerFiliterController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The section of the customer tag condition in the conditions file.
    static constexpr qint64 TagSection = 5;
    // Taps on headers, and sub-page openings, closer together than this are one tap.
    static constexpr qint64 TapGuardMs = 300;

    using BackActionBlock = std::function<void(const QVariantMap &query, bool committed)>;

    Q_INVOKABLE explicit ECCustomerFiliterController(QWidget *parent = nullptr);
    ~ECCustomerFiliterController() override;

    ECCustomerFiliterViewModel *viewModel() override;
    // The list's query, copied in; the page's edits stay on the copy until "筛选" or "重置".
    Q_INVOKABLE void setQueryParameterDic(const QVariantMap &query);
    // The list dropped its conditions by itself (a sort choice): the page's copy empties and
    // its choices go back to the conditions file's, without a hand-back.
    Q_INVOKABLE void resetConditions();
    QVariantMap queryParameterDic() const;
    BackActionBlock onClickBackActionBlock;

    Q_INVOKABLE void show();
    bool isShown() const { return m_shown; }
    void dismissFromFiliter();

    QWidget *statusBarView();
    QPushButton *closeButton();
    ECCustomerFiliterBottomView *bottomView();
    QNCalendarController *calendarController();
    ECCustomerFiliterSubController *subFiliterViewController();
    ECCustomerFilterSubControllerNew *newSubFiliterViewController();
    // The drawers once made; null before their first opening.
    ECCustomerFiliterSubController *existingSubFiliterViewController() const;
    ECCustomerFilterSubControllerNew *existingNewSubFiliterViewController() const;

    ECCustomerFiliterHeaderView *headerView(int section) const;
    ECCustomerFiliterCell *conditionCell(int section) const;
    ECCustomerFiliterInputCell *inputCell(int section) const;

    void requestData();
    void onClickCollectionViewItemWithModel(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex);
    void onClickHeaderViewWithModel(const ECCustomerFiliterConditionPtr &model, qint64 section);
    void gotoSubFiliterVCWithModel(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex);
    void subFiliterSelectedItem(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex, const QVariantList &itemIds);
    void clickCalendar(const QString &dateText, qint64 startTimeStamp, qint64 endTimeStamp, qint64 section, qint64 itemIndex);
    void bottomButtonAction(int tag);
    // The number of distinct tags in a hand-back: numbers by value, objects by their "tagId".
    static qint64 selterTagCount(const QVariantList &itemIds);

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

signals:
    // "筛选" or "重置": the query the list sends from now on.
    void queryParameterDicConfirmed(const QVariantMap &query);

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPage();
    void fillHeader(ECCustomerFiliterHeaderView *header, int section);
    void askUpgradeType(std::function<void(qint64 status)> answer);
    void finish(bool committed);

    std::unique_ptr<ECCustomerFiliterViewModel> m_viewModel;
    QPointer<QWidget> m_statusBarView;
    QPointer<QPushButton> m_closeButton;
    QPointer<ECCustomerFiliterBottomView> m_bottomView;
    QPointer<QNCalendarController> m_calendarController;
    QPointer<ECCustomerFiliterSubController> m_subFiliterViewController;
    QPointer<ECCustomerFilterSubControllerNew> m_newSubFiliterViewController;
    QPointer<QWidget> m_owner;
    bool m_shown = false;
    // What the page held when it opened, put back when it closes without a hand-back.
    ECCustomerFiliterConditions m_openedConditions;
    QVariantMap m_openedQuery;
};
