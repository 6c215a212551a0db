#pragma once
// The promotion centre's list of decorated shop pages (material type 2), page by page with
// pull-to-refresh: the search-and-filter header on top (none on the shop-page search, which
// embeds this list as its results), a tap on a row opens the page's web page, a row's share
// button the share sheet. Rows are measured with a prototype cell. Owns its view model,
// header, filter page and drawer. GUI thread; owned by the centre or the search page.

#include "ECActivitySubjectViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QList>
#include <QVariantMap>

#include <memory>

class ECShopPageCell;
class ECMateFilterViewController;
class ECMaterialCenterHeaderView;
class ECModalPresentationFilterController;

class ECShopPageController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType)
    Q_PROPERTY(QString cyclicQuestId READ cyclicQuestId WRITE setCyclicQuestId)
    Q_PROPERTY(bool isSearch MEMBER isSearch)

public:
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    Q_INVOKABLE explicit ECShopPageController(QWidget *parent = nullptr);
    ~ECShopPageController() override;

    int type() const { return m_type; }
    // Also the view model's.
    void setType(int type);
    QString cyclicQuestId() const { return m_cyclicQuestId; }
    // Also the view model's.
    void setCyclicQuestId(const QString &cyclicQuestId);
    bool isSearch = false;

    ECActivitySubjectViewModel *viewModel() override;
    ECMaterialCenterHeaderView *headerView();
    ECMateFilterViewController *filterViewController() const { return m_filterViewController; }
    ECModalPresentationFilterController *pop() const { return m_pop; }
    // The measuring prototype, made once.
    QNBaseTableViewCell *cell() override;

    // A search text from the search page: stored, then the list reloads from page 1.
    void searchAction(const QString &text);
    // The header's answer: 0 opens the filter, anything else the search page.
    void materialHeaderAction(int index);
    // The filter page's answer.
    void reloadTableViewwithfilterArr(const QList<QVariantMap> &filterArr, bool dismiss);

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTable();

    int m_type = 0;
    QString m_cyclicQuestId;
    std::unique_ptr<ECActivitySubjectViewModel> m_viewModel;
    ECMaterialCenterHeaderView *m_headerView = nullptr;
    ECMateFilterViewController *m_filterViewController = nullptr;
    ECModalPresentationFilterController *m_pop = nullptr;
    std::unique_ptr<ECShopPageCell> m_cell;
};
