#pragma once
// "销售属性", the first tab of a new-retail goods detail: one section per SKU (its values, its
// online and offline sellable stock, its store price) loaded 10 at a time, and each row's
// edit-price button, which passes the price-edit gate with this page's view model and then opens
// the price pop-up for that SKU; a successful change reloads that row. Made by class name by
// the detail's tab container, which it reaches through `pageManage` (weakly) for the goods id of
// the detail and to fold the detail's head while the table scrolls. GUI thread; owns its view
// model; answers arriving after it is gone do nothing.

#include "ECNRGoodsDetailScellViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class ECNRGoodsDetailSellListCell;
class ECNRGoodsEditPriceController;

class ECNRGoodsDetailListController : public QNBaseGeneralTableController
{
    Q_OBJECT
    // The tab container (weak). Its detail page's "goodsId" (through "goodDetail"), else its
    // own, is the goods listed.
    Q_PROPERTY(QObject *pageManage READ pageManage WRITE setPageManage)
    // The goods listed, for openers without a container; the container's wins when it has one.
    Q_PROPERTY(qint64 goodsId READ goodsId WRITE setGoodsId)

public:
    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECNRGoodsDetailListController(QWidget *parent = nullptr);
    ~ECNRGoodsDetailListController() override;

    // By-name openers: "pageManage" (an object) and "goodsId" (number or text) only.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    ECNRGoodsDetailScellViewModel *viewModel() override;
    // The store the page works for, handed by its container (read at the module's entry).
    ECStoreContext store;
    QNBaseTableViewCell *cell() override;

    QObject *pageManage() const { return m_pageManage; }
    void setPageManage(QObject *pageManage) { m_pageManage = pageManage; }
    qint64 goodsId() const { return m_goodsId; }
    void setGoodsId(qint64 goodsId) { m_goodsId = goodsId; }

    // The gate for the row's price button; past it, the pop-up.
    void editPrice(const ECNRGoodsDetailScellModelPtr &model, qint64 section);
    void pressionEditPriceVC(const ECNRGoodsDetailScellModelPtr &model, qint64 section);
    // The pop-up opened last, while it is open.
    ECNRGoodsEditPriceController *editPriceController() const;
    // The visible row of `section`, or null.
    ECNRGoodsDetailSellListCell *sellCell(int section);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void scrollViewWillBeginDragging(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;

private:
    // The goods id the container's detail page shows, else the page's own.
    qint64 containerGoodsId() const;
    void reloadEditedRow(const ECNRGoodsDetailScellModelPtr &model);

    std::unique_ptr<ECNRGoodsDetailScellViewModel> m_viewModel;
    QPointer<QObject> m_pageManage;
    qint64 m_goodsId = 0;
    ECNRGoodsDetailSellListCell *m_templateCell = nullptr;
    QPointer<ECNRGoodsEditPriceController> m_editPrice;
};
