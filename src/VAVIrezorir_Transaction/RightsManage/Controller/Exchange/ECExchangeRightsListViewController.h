#pragma once
// One exchange list: the exchanges of one status, 10 a page, with pull-to-refresh and paging. A
// child page of the after-sale management page (one per status tab) and of the after-sale search
// page, which calls refreshListData and searchListWithSearchKey. A row opens the exchange detail;
// a row's operation 8 opens the ship page in exchange mode, operation 9 asks and then cancels the
// exchange's delivery. Pages that change an exchange send "listRefreshAllItem" with a status by
// class name; only the list of that status reloads. Owns its view model; GUI thread.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "ECStoreContext.h"
#include "ECExchangeRightsListViewModel.h"
#include "QNBaseGeneralTableController.h"
#include <optional>

#include <QVariant>
#include <QVariantMap>

#include <memory>

class ECExchangeRightsListViewController : public QNBaseGeneralTableController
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

    Q_INVOKABLE explicit ECExchangeRightsListViewController(QWidget *parent = nullptr);
    ~ECExchangeRightsListViewController() override;

    // A list of `status` (a number), not yet shown.
    // `store` is the store of the page holding the list: its requests name it.
    static ECExchangeRightsListViewController *initWithStatus(const QVariant &status, const ECStoreContext &store);

    ECExchangeRightsListViewModel *listViewModel() const { return m_listViewModel.get(); }
    ECExchangeRightsListViewModel *viewModel() override { return m_listViewModel.get(); }
    QVariant status() const { return m_listViewModel->status; }

    // Reloads from page 1 as a pull does.
    Q_INVOKABLE void refreshListData();
    // A non-empty key becomes the list's search (with `searchType`) and reloads; an empty one
    // does nothing and leaves the search in force.
    void searchListWithSearchKey(const QString &searchKey, qint64 searchType);
    QString searchKey() const { return m_searchKey; }

    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    // Table answers.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // Runs operation `type` of the exchange the row `cell` shows (found again by its identity).
    void cellOperation(qint64 type, QObject *cell);
    void openPage(const QString &pageName, QVariantMap params, const ECExchangeRightsModel &exchange);
    void cancelDelivery(qint64 type, const ECExchangeRightsModel &exchange);

    std::unique_ptr<ECExchangeRightsListViewModel> m_listViewModel;
    QString m_searchKey;
};
