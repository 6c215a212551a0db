#pragma once
// The order detail's goods block: the order's lines as one row of the detail table, drawn by an
// inner table (header: the order's number and status; one goods cell per line) that never
// scrolls, so the block always shows every line at full height; drags and wheel turns on it
// scroll the page's table around it instead. One off-screen goods cell measures every line;
// each line keeps its measured height, so measuring again only adds up stored values. Taps in
// the goods rows and row selections go to the delegate with the line.
// GUI thread; owned by its table (or kept off screen by a page that only measures with it).

#include "ECGoodsCell.h"
#include "ECStoreContext.h"
#include "ECOrderModel.h"
#include "QNBaseTableViewCell.h"

#include <QEvent>
#include <QPointer>

#include <memory>

class ECOrderGoodsDetailGoodsCell;

// Every method is optional; the first argument is the block, the second the row's line.
class ECOrderGoodsDetailGoodsCellDelegate
{
public:
    virtual ~ECOrderGoodsDetailGoodsCellDelegate() = default;
    virtual void goodsDetailGoodsCellRightAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &) {}
    virtual void goodsCombinationCellRightAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &) {}
    virtual void goodsCustomMadeAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &) {}
    virtual void goodsItemSelect(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &, const QNIndexPath &) {}
    virtual void goodsMessageSelect(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &) {}
};

class ECOrderGoodsDetailGoodsCell : public QNBaseTableViewCell,
                                    public QNTableViewDataSource,
                                    public QNTableViewDelegate,
                                    public ECGoodsCellDelegate
{
    Q_OBJECT
public:
    explicit ECOrderGoodsDetailGoodsCell(CellStyle style = CellStyle::Default,
                                         const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    ~ECOrderGoodsDetailGoodsCell() override;

    // A reused block of the table, else a new one as loaded from its layout.
    static ECOrderGoodsDetailGoodsCell *cellFromTableView(QNTableView *tableView);
    // A new block that is never reused: the page's off-screen measurer.
    static ECOrderGoodsDetailGoodsCell *xibView();

    // The order's lines as the block's lines: each aliases the line inside `order`, so the height
    // measured once stays on the order's own line for as long as the order lives.
    static QList<ECOrderGoodsModelPtr> itemsOfOrder(const ECOrderModelPtr &order);

    // Weak; tracked through `delegateObject` when given.
    void setDelegate(ECOrderGoodsDetailGoodsCellDelegate *delegate, QObject *delegateObject = nullptr);
    ECOrderGoodsDetailGoodsCellDelegate *delegate() const;

    // Set these before setItemsList(): measuring and the inner rows read them.
    ECOrderModelPtr orderModel() const { return m_orderModel; }
    void setOrderModel(const ECOrderModelPtr &order)
    {
        m_rowsStale = m_rowsStale || order != m_orderModel;
        m_orderModel = order;
    }
    bool isShowRightsDetail() const { return m_isShowRightsDetail; }
    void setIsShowRightsDetail(bool show)
    {
        m_rowsStale = m_rowsStale || show != m_isShowRightsDetail;
        m_isShowRightsDetail = show;
    }
    // The store of the detail page: its goods cells show its business line and currency.
    void setStore(const ECStoreContext &store)
    {
        m_rowsStale = m_rowsStale || !(store == m_store);
        m_store = store;
    }
    bool isShowGoodsMessage() const { return m_isShowGoodsMessage; }
    void setIsShowGoodsMessage(bool show)
    {
        m_rowsStale = m_rowsStale || show != m_isShowGoodsMessage;
        m_isShowGoodsMessage = show;
    }

    const QList<ECOrderGoodsModelPtr> &itemsList() const { return m_itemsList; }
    // Stores the lines, measures the block, reloads the inner table and sets cellHeight.
    void setItemsList(const QList<ECOrderGoodsModelPtr> &items);

    // The block's total height; -1 until the first setItemsList(). A page sets it back to -1 to
    // have its measurer measure again.
    float cellHeight() const { return m_cellHeight; }
    void setCellHeight(float height) { m_cellHeight = height; }

    QNTableView *tableView() const { return m_tableView; }
    // The measuring prototype, made on first use; never shown.
    ECGoodsCell *cell();

    // Inner table.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    // Goods rows' taps.
    void orderFooterCell(ECGoodsCell *cell, const QNBaseModelPtr &model, const std::optional<QNIndexPath> &) override;
    void orderCombinationCell(ECGoodsCell *cell, const QNBaseModelPtr &model,
                              const std::optional<QNIndexPath> &) override;
    void orderCustomMadeCell(ECGoodsCell *cell, const QNBaseModelPtr &model,
                             const std::optional<QNIndexPath> &) override;
    void orderGoodsMessageActionAtCell(ECGoodsCell *cell, const QNBaseModelPtr &model,
                                       const std::optional<QNIndexPath> &) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double measureLine(const ECOrderGoodsModelPtr &line, int row);
    // The table this block is a row of (the detail page's), or none.
    QNTableView *outerTable() const;
    void forwardMouse(QEvent::Type type, const QPointF &globalPos, Qt::MouseButtons buttons);
    // The block's own line for a goods row's model (rows hand back what they were filled with).
    ECOrderGoodsModelPtr lineOf(const QNBaseModelPtr &model) const;

    QList<ECOrderGoodsModelPtr> m_itemsList;
    ECOrderModelPtr m_orderModel;
    bool m_isShowRightsDetail = true;
    bool m_isShowGoodsMessage = false;
    ECStoreContext m_store;
    // The inner rows no longer show what the block was last given (a switch or the order
    // changed): the next setItemsList reloads them even for the same lines.
    bool m_rowsStale = true;
    float m_cellHeight = -1;
    QNTableView *m_tableView = nullptr;
    std::unique_ptr<ECGoodsCell> m_cell;
    ECOrderGoodsDetailGoodsCellDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
    static constexpr double kDragStartDistance = 4;
    QPointF m_pressGlobal;
    bool m_pressed = false;
    bool m_forwardingDrag = false;
};
