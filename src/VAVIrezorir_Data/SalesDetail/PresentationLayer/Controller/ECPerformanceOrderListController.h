#pragma once
// The sales detail of one shopping guide: the trades credited to the guide ("业绩明细", mode 0;
// a section per trade, a row per goods line) or the commissioned goods ("商品提成明细", mode 1;
// a section and one row per record), ten a page with pull-to-refresh and load-more. The bar
// offers the filter sheet (performance category and order source) and the search page, which
// embeds this same page in search mode. A tap on a row, a section's head or its foot opens the
// order (trade type 1) or after-sale record (2) in the transaction module without operation
// buttons.
//
// Reached by name ("ECPerformanceOrderListController": the data module's router action, the
// header's sales figure, the performance pushes) with "performanceType" and "guiderWid"; the
// guide id only keys the request: the server answers another guide only to whoever may see
// that guide. Owns its view model; every callback holds the page weakly. GUI thread.

#include "ECPerformanceOrderListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECPerformanceOrderFilterViewController;
class QAbstractButton;
#include "QNBarButtonItem.h"

class ECPerformanceOrderListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<quint64> performanceType;
        std::optional<QString> guiderWid;
        bool isSearch = false;
        ECStoreContext store;
    };
    static ECPerformanceOrderListController *open(QWidget *from, const Args &args);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPerformanceOrderListController(QWidget *parent = nullptr);
    ~ECPerformanceOrderListController() override;

    ECPerformanceOrderListViewModel *viewModel() override;

    quint64 performanceType = 0;
    QString guiderWid;
    bool isSearch = false; // set before the view loads
    const ECStoreContext &store() const { return m_store; }

    // Hands the key to the view model and reloads from page 1.
    void setSearchValue(const QString &value);

    void showFilterViewController();
    void searchButtonItemAction();
    void reloadFiltrateBarItem(bool active);
    bool isFilterActive() const { return m_filterActive; }
    void tableViewDidSelectSecion(int section);

    QAbstractButton *filterButton() const;
    QAbstractButton *searchButton() const;
    ECPerformanceOrderFilterViewController *filterSheet() const { return m_filterSheet; }

    void tableHeaderBeginRefreshing() override;
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *tableView) override;

    // The empty text of a search for `key`: "未搜索到" and the key between straight quotes, the
    // key in the theme colour; markup built from escaped pieces.
    static QString searchEmptyMarkup(const QString &key, const QString &themeColour);

protected:
    void viewDidLoad() override;

private:
    void beginRefresh();

    std::unique_ptr<ECPerformanceOrderListViewModel> m_viewModel;
    ECStoreContext m_store;
    QPointer<QNBarButtonItem> m_barItem;
    QPointer<QNBarButtonItem> m_filtrateBarItem;
    QPointer<QNBarButtonItem> m_searchBarItem;
    QPointer<ECPerformanceOrderFilterViewController> m_filterSheet;
    bool m_filterActive = false;
};
