#pragma once
// One tab of the activity list: the community's activities of the state `type` (230 in
// progress, 100 not started, 300 ended), one section each, paged with pull-to-refresh. A tap on
// a row opens the activity's detail; a row's button runs its operation in place (reminder set
// or cancelled in the calendar and on the server, detail, share) and then re-reads that one
// row, found again by its activity id. Hears the detail page's results through
// operationCallback. Owns its view models. GUI thread; owned by the activity list page.

#include "ECGroupBuyActivityListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QVariantMap>

#include <memory>

class ECGroupBuyActivityListCell;
class ECGroupBuyEventCalendarViewModel;
class ECGroupBuyUpdateAttentionViewModel;

class ECGroupBuyActivityList : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    explicit ECGroupBuyActivityList(quint64 type, const ECStoreContext &store, QWidget *parent = nullptr);
    ~ECGroupBuyActivityList() override;

    quint64 type() const { return m_type; }
    ECGroupBuyActivityListViewModel *viewModel() override;
    ECGroupBuyEventCalendarViewModel *eventCalendarViewModel();
    ECGroupBuyUpdateAttentionViewModel *updateAttentionViewModel();
    ECGroupBuyActivityListCell *cellOfSection(int section);

    // The detail page's result: {"type", "activityId", "opType"}; the row of that activity is
    // read again when the type is this tab's and the code one that changes the row.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    void activityListCell(const ECGroupBuyActivityListModelPtr &model, quint64 operationType);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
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

private:
    void pushDetail(const ECGroupBuyActivityListModelPtr &model);
    void showEventCalendar(const ECGroupBuyActivityListModelPtr &model, bool add);
    void refreshActivity(const QString &activityId);

    quint64 m_type = 0;
    ECStoreContext m_store;
    std::unique_ptr<ECGroupBuyActivityListViewModel> m_viewModel;
    ECGroupBuyEventCalendarViewModel *m_eventCalendarViewModel = nullptr;
    std::unique_ptr<ECGroupBuyUpdateAttentionViewModel> m_updateAttentionViewModel;
};
