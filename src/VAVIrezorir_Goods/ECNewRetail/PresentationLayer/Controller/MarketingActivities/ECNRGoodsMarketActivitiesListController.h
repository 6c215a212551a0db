#pragma once
// "营销活动", the second tab of the goods detail: the goods' online activities under "线上营销" and
// offline ones under "线下营销", each section from its own request (both sent on every load, the
// table redrawn once after the later answer). When the detail page says the goods may be shared
// the activity rows show the arrow, and a tap opens the activity's share page (level 1) or its
// poster page (level 2) by class name. Pull to refresh, no paging, no empty-state picture.
// Drags and flings go to the tab container so the detail page can fold its head.
// Made by the tab container, which sets `pageManage`. GUI thread; owned by the container.

#include "ECNRGoodsMarketingActivitiesViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

#include "ECNRGoodsDetailPageController.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsMarketActivitiesListController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(ECNRGoodsDetailPageController *pageManage READ pageManage WRITE setPageManage)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<ECNRGoodsDetailPageController *> pageManage;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECNRGoodsMarketActivitiesListController(QWidget *parent = nullptr);
    // Always the grouped table, whatever style is asked for.
    explicit ECNRGoodsMarketActivitiesListController(int style, QWidget *parent = nullptr);
    ~ECNRGoodsMarketActivitiesListController() override;

    ECNRGoodsMarketingActivitiesViewModel *viewModel() override;
    // The store the page works for, handed by its container (read at the module's entry).
    ECStoreContext store;

    ECNRGoodsDetailPageController *pageManage() const { return m_pageManage; }
    void setPageManage(ECNRGoodsDetailPageController *container) { m_pageManage = container; }

    bool isOnlineRequset = false;
    bool isOfflineRequset = false;
    bool showArrow = false;

    void loadDataType(quint64 channel);
    void hiddenLoad(quint64 channel);
    void tableViewDidTriggerHeaderRefresh() override;
    void setRefreshFooter() override;

    // How often the table was redrawn after a load.
    int reloadCount() const { return m_reloadCount; }

    int numberOfSectionsInTableView(QNTableView *) override { return 2; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void scrollViewWillBeginDragging(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<ECNRGoodsMarketingActivitiesViewModel> m_viewModel;
    QPointer<ECNRGoodsDetailPageController> m_pageManage;
    int m_reloadCount = 0;
    int m_pressOffset = 0;
    int m_pressY = 0;
    bool m_dragged = false;
};
