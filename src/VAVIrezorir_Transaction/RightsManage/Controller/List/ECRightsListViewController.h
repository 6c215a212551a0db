#pragma once
// One after-sale list: the cases of one status (-100: every status), 10 a page, with
// pull-to-refresh and paging. A child page of the after-sale management page (one per status
// tab, told to reload each time its tab comes on screen or a filter is applied) and of the
// after-sale search result page (which runs its search in it); it loads nothing by itself.
//
// A row opens the after-sale detail; a row's operation button runs through the operation base:
// a page it names is pushed with the list's status and types, a confirmed request is sent and the
// case read again, and the re-read case replaces its row while it keeps the list's status, else
// the row leaves. Other pages reach it by class name through operationCallback ("refuseRights",
// "listRefreshOneItem", "batchRightsHandleOne" with a "rightsModel"; "commomRefresh" with a
// "rightsId"; "listRefreshAllItem", "batchRightsHandleAll"); only events whose "status" and
// "types" are the list's own act. Rows are always found by their case's id. Owns its view
// model; request completions do nothing once the page has gone. GUI thread.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "ECStoreContext.h"
#include "ECOrderManageTypesModel.h"
#include "ECRightsListViewModel.h"
#include "QNBaseGeneralTableController.h"
#include <optional>

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class ECRightsHandleTableViewCell;

class ECRightsListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The plain table page; initWithStatus() gives it its status and view model.
    // Reached by name: the store of the moment, for the list's requests.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsListViewController(QWidget *parent = nullptr);
    ~ECRightsListViewController() override;

    // A list of `status` (a number); `types` (the management page's filter picks, or the number
    // -100 from the search) is kept and read by nothing.
    // `store` is the store of the page holding the list: its requests name it.
    static ECRightsListViewController *initWithStatus(const QVariant &status, const QVariant &types,
                                                      const ECStoreContext &store);

    ECRightsListViewModel *listViewModel() const { return m_listViewModel.get(); }
    ECRightsListViewModel *viewModel() override { return m_listViewModel.get(); }
    QVariant status() const { return m_listViewModel->status; }
    // The list's types: never set, so the number 0.
    QVariant types() const { return m_listViewModel->types.isValid() ? m_listViewModel->types : QVariant(qint64(0)); }

    // The filter picks the management page hands in; reach the view model at filtrateReloadData.
    ECOrderManageTypesModelPtr orderManageTypesModel;
    QString searchKey() const { return m_searchKey; }

    // Does nothing: the list waits for its owner's first load.
    void tableHeaderBeginRefreshing() override {}
    // Takes the filter picks and reloads from page 1.
    Q_INVOKABLE void filtrateReloadData();
    // A non-empty key becomes the list's search (with `searchType`) and reloads; an empty one
    // does nothing and leaves an earlier search in force.
    void searchListWithSearchKey(const QString &searchKey, qint64 searchType);
    // Reloads from page 1 as a pull does.
    void beginPullRefresh();

    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    // Table answers.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // Runs operation `type` of the case the row `cell` shows (found again by its id).
    void rightsHandleWithOperationType(qint64 type, QObject *cell);
    void operationActionWithPortType(quint64 portType, const QString &pushVCName, QVariantMap params,
                                     qint64 operationType, qint64 rightsId);
    void operationActionWithOperationType(qint64 operationType, qint64 rightsId);
    // Reads case `rightsId` again and replaces or drops its row.
    void requestEachRightsInfoWithRightsId(qint64 rightsId);
    void refreshListEachItemWithRightsModel(const ECRightsModel &rightsModel, qint64 sourceRightsId);

    std::unique_ptr<ECRightsListViewModel> m_listViewModel;
    QString m_searchKey;
};
