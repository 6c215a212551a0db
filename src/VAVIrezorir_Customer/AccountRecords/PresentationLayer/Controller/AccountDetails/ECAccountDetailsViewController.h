#pragma once
// One ledger of a customer, by `cellStyle`: 0 the stored-value account "储值账户明细", 1 the
// promoter account "荐友账户明细", 2 the points account "积分明细". The summary panel heads the
// one section (hidden until the first load has ended, then shown whether it succeeded or not);
// below it the records, ten a page, with pull-down refresh and pull-up paging. Opened by class
// name with "cellStyle" and "queryWid" (in either order; its only declared parameters). Owns its
// view model and panel. GUI thread.

#include "ECStoreContext.h"
#include "ECAccountDetailsViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECAccountDetailsHeaderView;
class ECAccountDetailCell;

class ECAccountDetailsViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(quint64 cellStyle READ cellStyle WRITE setCellStyle)
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<quint64> cellStyle;
        std::optional<qint64> queryWid;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECAccountDetailsViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECAccountDetailsViewController(QWidget *parent = nullptr);
    ~ECAccountDetailsViewController() override;

    ECAccountDetailsViewModel *viewModel() override;
    quint64 cellStyle() const { return m_cellStyle; }
    void setCellStyle(quint64 style);
    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    ECAccountDetailsHeaderView *headerView();
    // Makes the summary panel visible.
    void setHeaderViewIsHidden();
    ECAccountDetailCell *cellAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;

private:
    std::unique_ptr<ECAccountDetailsViewModel> m_viewModel;
    QPointer<ECAccountDetailsHeaderView> m_headerView;
    quint64 m_cellStyle = 0;
    qint64 m_queryWid = 0;
    bool m_headerShown = false;
    ECStoreContext m_store; // handed in the Args
};
