#pragma once
// One single product's stock by store "库存详情": a card per store (the user's own store in a
// bold, dark name) with its physical and available stock and a phone button. The title shows the
// chosen sort order as its subtitle; tapping it opens the sort sheet the server's entries fill,
// and a pick reloads page 1 in that order. Opened with open() or by class name with "singleProductId" (set
// before the view loads). GUI thread; owned by the navigation stack.

#include "ECInventoryDetailViewModel.h"
#include "ECStoreContext.h"
#include "ECNavTitleView.h"
#include "QNBaseGeneralTableController.h"
#include "QNFilterViewController.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>


class ECInventoryDetailController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 singleProductId READ singleProductId WRITE setSingleProductId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> singleProductId;
        std::optional<ECStoreContext> store;
    };
    static ECInventoryDetailController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    static constexpr int kCardHeight = 100;

    Q_INVOKABLE explicit ECInventoryDetailController(QWidget *parent = nullptr);
    ~ECInventoryDetailController() override;

    ECInventoryDetailViewModel *viewModel() override;
    qint64 singleProductId() const { return m_singleProductId; }
    void setSingleProductId(qint64 singleProductId);

    ECNavTitleView *titleView();
    // Made on the first tap on the title; none before.
    QNFilterViewController *filterController() const { return m_filterController; }

    // The title was tapped: arrow up, the sort sheet shown.
    void titleViewClicked();
    // A card's phone: a toast for none, else the call prompt.
    void callStore(const QString &tel);
    // The top inset of the sort sheet: the status bar (44 or 20 while hidden) plus the bar.
    static double sortSheetTopInset();

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;

protected:
    void viewDidLoad() override;
    // The detail page shows the title view; the embedded search results do not.
    virtual bool showsTitleView() const { return true; }
    void refreshFromFirstPage();

private:
    void sortPicked(qint64 index, const QString &title);
    void showSubtitleForSortIndex();

    std::unique_ptr<ECInventoryDetailViewModel> m_viewModel;
    qint64 m_singleProductId = 0;
    QPointer<ECNavTitleView> m_titleView;
    QPointer<QNFilterViewController> m_filterController;
};
