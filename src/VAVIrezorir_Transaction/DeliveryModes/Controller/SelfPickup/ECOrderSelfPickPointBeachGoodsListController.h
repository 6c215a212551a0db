#pragma once
// The undelivered goods of a self-pickup order as the stock-up page shows them above its rows:
// the merchant's own goods (section 0), which are chosen and whose quantity may be edited, and
// the distribution-market goods (section 1), which their supplier stocks up and which are never
// chosen. It works on its own copies of the lines: the choice (isSelect) and the edited quantity
// live on them, and selectGoodsArray() hands the chosen ones back in choice order. It never
// scrolls by itself: its full height is viewHeight(), and the page scrolls it with its table.
// After every change of the choice it asks the stock-up page to reload. A child of the page;
// GUI thread.

#include "ECOrderGoodsModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

class ECEditSendGoodsNumVC;
class ECOrderGoodsListHeaderView;
class ECStockupGoodsCell;

class ECOrderSelfPickPointBeachGoodsListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using GoodsPtr = std::shared_ptr<ECOrderGoodsModel>;

    Q_INVOKABLE explicit ECOrderSelfPickPointBeachGoodsListController(QWidget *parent = nullptr);
    ~ECOrderSelfPickPointBeachGoodsListController() override;

    bool canSplitPackage() const { return m_canSplitPackage; }
    // Set before the lines.
    void setCanSplitPackage(bool canSplit);
    // The business line of the store the page works for (its rows show a warehouse for new
    // retail only). Set before the lines.
    void setBisSignType(qint64 sign) { m_bisSignType = sign; }
    // Copies the lines, sorts them, makes the first choice and measures the list.
    void setItemList(const QList<ECOrderGoodsModel> &lines);
    const QList<GoodsPtr> &itemList() const { return m_itemList; }
    const QList<GoodsPtr> &commonItemList() const { return m_commonItemList; }
    const QList<GoodsPtr> &distributionItemList() const { return m_distributionItemList; }
    // The chosen own goods, with their edited quantities, in the order they were chosen.
    QList<ECOrderGoodsModel> selectGoodsArray() const;
    const QList<GoodsPtr> &selectGoodsLines() const { return m_selectGoodsArray; }
    // The ship quantities of the chosen goods summed.
    qint64 selectGoodsCount() const;
    double viewHeight() const { return m_viewHeight; }
    bool isBeatchSend() const { return m_commonItemList.size() > 1; }

    ECOrderGoodsListHeaderView *checkHeader();
    // Whether the select-all bar answers taps (only on a splittable order with open goods).
    bool isCheckHeaderTouchable() const { return m_checkHeaderTouchable; }
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    ECEditSendGoodsNumVC *sendGoodsNumVC();

    // Asks the stock-up page to reload (its count row follows the choice).
    void refreshBeachList();
    // The select-all bar was tapped with its new state.
    void showSelectAll(bool checkAll);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setCheckHeaderTouchable(bool touchable);
    void selectAllGoods();
    void loadHasSelectAll();
    void addTableHeaderView();
    void layoutList();
    void choose(const GoodsPtr &line, bool chosen);
    void editQuantity(const GoodsPtr &line, const QNIndexPath &indexPath);
    void refillVisibleRow(const GoodsPtr &line);
    const QList<GoodsPtr> &sectionLines(int section) const;

    bool m_canSplitPackage = false;
    bool m_checkHeaderTouchable = false;
    QList<GoodsPtr> m_itemList;
    QList<GoodsPtr> m_commonItemList;
    QList<GoodsPtr> m_distributionItemList;
    QList<GoodsPtr> m_selectGoodsArray;
    qint64 m_bisSignType = -1;
    double m_viewHeight = 0;
    QPointer<ECOrderGoodsListHeaderView> m_checkHeader;
    QWidget *m_tableHeaderView = nullptr;
    ECEditSendGoodsNumVC *m_sendGoodsNumVC = nullptr;
};
