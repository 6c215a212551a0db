#pragma once
// The detail page's tab "分销信息" for a customer who is also a promoter: the server's groups of
// label and value rows, one section per group with its heading, 20-point rows and a thin line
// below. A group of type "1" (its heading and every row) and a row of type "1" open the
// customer's promoter performance page ("ECSprovinDetailViewController", by class name). Shares
// the page's scroll like every tab. GUI thread; owned by the detail page.

#include "ECCustomerDetailChildViewController.h"

#include <memory>

#include "ECMyCustomerDetailDistributionViewModel.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECMyCustomerDetailDistributionViewController : public ECCustomerDetailChildViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECMyCustomerDetailDistributionViewController(QWidget *parent = nullptr);
    ~ECMyCustomerDetailDistributionViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 queryWid);
    ECMyCustomerDetailDistributionViewModel *viewModel() override;

    void scrollViewWillBeginDragging(QNTableView *tableView) override;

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
    void createUI();
    void openPerformance();

    qint64 m_queryWid = 0;
    std::unique_ptr<ECMyCustomerDetailDistributionViewModel> m_viewModel;
};
