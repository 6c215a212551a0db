#pragma once
// The inventory lookup "库存管理": pages of the merchant's single products with one stock figure
// each; the search icon opens the product search, a row the product's stock by store. Setting
// searchKey (typed) or scanKey (scanned) lists page 1 of that search. Reached through the goods
// router's "Inventory" action with no parameter. GUI thread; owned by the navigation stack.

#include "ECInventoryListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QString>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECInventoryController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(QString searchKey READ searchKey WRITE setSearchKey)
    Q_PROPERTY(QString scanKey READ scanKey WRITE setScanKey)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> searchKey;
        std::optional<QString> scanKey;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    static constexpr int kRowHeight = 110;

    Q_INVOKABLE explicit ECInventoryController(QWidget *parent = nullptr);
    ~ECInventoryController() override;

    ECInventoryListViewModel *viewModel() override;

    QString searchKey() const { return m_searchKey; }
    void setSearchKey(const QString &searchKey);
    QString scanKey() const { return m_scanKey; }
    void setScanKey(const QString &scanKey);
    // The search icon: the product search page.
    void openSearch();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    // The plain list offers the search; the embedded results list has no bar of its own.
    virtual void installBarItems();
    // Page 1 of the view model's current query, shown as a pull-down refresh.
    void refreshFromFirstPage();

private:
    void search(const QString &key, qint64 searchType);

    std::unique_ptr<ECInventoryListViewModel> m_viewModel;
    QString m_searchKey;
    QString m_scanKey;
};
