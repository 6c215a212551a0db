#pragma once
// The detail page's tab "导购信息": the server's key/value rows about the customer's guide, one
// grouped section per block the server marks, each row drawn by the cell its `style` names
// (1 the compact row, 2 a fold row with its sub-rows, 3 a single fold row, else the plain row),
// the last row of a section without its line. Loaded once when the tab is first shown; a failed
// load (toasted by the request layer) keeps the rows shown; no pull to refresh, no empty-state
// text. Shares the page's scroll like every tab. Opened by class name with "queryWid".
// GUI thread; owned by the detail page.

#include "ECCustomerDetailChildViewController.h"
#include "ECMyCustomerDetailOpensViewModel.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QNCommonFoldCell;
class QNCommonFoldSingleCell;
class QNNewCommonCell;
class QNNormalMinCell;

class ECMyCustomerDetailOpensViewController : public ECCustomerDetailChildViewController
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

    static constexpr double kDefaultRowHeight = 100;
    static constexpr double kSectionFooterHeight = 0.01;

    // Always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECMyCustomerDetailOpensViewController(QWidget *parent = nullptr);
    ~ECMyCustomerDetailOpensViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 queryWid);
    ECMyCustomerDetailOpensViewModel *viewModel() override;

    // The tab loads by its own request, never through the pull header.
    void tableHeaderBeginRefreshing() override {}

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;
    // The row's cell of the kind its style names, filled.
    QNTableViewCell *makeCell(QNTableView *table, const QNIndexPath &indexPath);
    // Clears the line under the last row of its section, as the row is about to be drawn.
    void prepareRow(const QNCommonCellModelPtr &row, const QNIndexPath &indexPath, int count) const;

    qint64 m_queryWid = 0;
    std::unique_ptr<ECMyCustomerDetailOpensViewModel> m_viewModel;
    // Off-screen cells that measure rows before their cells exist.
    std::unique_ptr<QNNormalMinCell> m_measureMinCell;
    std::unique_ptr<QNCommonFoldCell> m_measureFoldCell;
    std::unique_ptr<QNCommonFoldSingleCell> m_measureSingleCell;
    std::unique_ptr<QNNewCommonCell> m_measureCell;
};
