#pragma once
// One list of prescription forms: a tab of the prescription list home (one status) or of the
// search results (one status and the search). A paged, pull-to-refresh list in which each form
// is a group: its header (time and status), one row per prescribed goods line and a footer
// with a button per operation offered. A tap on a row or header opens the form's detail; any
// operation button opens the review with the form's number and prescription picture.
//
// After a review, operationCallback() with "filterType", "indexPath" and "ID" reaches every
// list on the stack: only the list of that status, still showing that form in that group,
// re-reads it by number within its status. A form still found there replaces its group (its
// new status shows); one no longer found there is removed. The answer finds the form again by
// number, so a refresh meanwhile cannot shift it onto another group.
//
// The first page loads when the list is first shown (or asked by filtrateReloadData()); pulling
// down reloads page 1, pulling up loads the next page while the server has more. Owns its view
// model; every completion is bound to the page. GUI thread.

#include "ECStoreContext.h"
#include "ECPrescriptionsFilterViewModel.h"
#include "ECPrescriptionsHeaderView.h"
#include "ECPrescriptionsListFooterView.h"
#include "QNBaseGeneralTableController.h"

#include <QVariant>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECPrescriptionsListController : public QNBaseGeneralTableController,
                                      public ECPrescriptionsHeaderViewDelegate,
                                      public ECPrescriptionsListFooterViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QVariant filterType MEMBER filterType)
    Q_PROPERTY(QString searchString MEMBER searchString)
    Q_PROPERTY(qint64 searchType MEMBER searchType)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariant> filterType;
        std::optional<QString> searchString;
        std::optional<qint64> searchType;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECPrescriptionsListController(QWidget *parent = nullptr);
    ~ECPrescriptionsListController() override;

    QVariant filterType; // the tab's status value; invalid: the list never reacts to a review
    QString searchString;
    qint64 searchType = 0; // 0: no search
    // Whether the list loads by itself when first shown. The search results' tabs wait for the
    // search they are handed (filtrateReloadData()), so their first load already carries it.
    bool loadsWhenShown = true;

    ECPrescriptionsFilterViewModel *viewModel() override;

    // Hands the search to the view model and reloads from page 1.
    void filtrateReloadData();
    void tableHeaderBeginRefreshing() override;

    // The review's report: "filterType", "indexPath" (QNIndexPath) and "ID".
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    void clickHeaderView(ECPrescriptionsHeaderView *view, const ECPrescriptionsModelPtr &form, qint64 section) override;
    void clickFooterView(ECPrescriptionsListFooterView *view, const ECPrescriptionsModelPtr &form, qint64 section,
                         const ECOrderOpListModel &opModel) override;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // A further page inserts its groups; the groups shown stay as they are.
    void tableViewDidAppendPage(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;

private:
    void openDetail(const ECPrescriptionsModelPtr &form, const QNIndexPath &indexPath);
    void applyReRead(const QString &ID, const ECPrescriptionsModelPtr &fresh);

    std::unique_ptr<ECPrescriptionsFilterViewModel> m_viewModel;
    int m_reReading = 0; // re-reads in flight: the indicator stays until the last answers
    ECStoreContext m_store; // handed in the Args
};
