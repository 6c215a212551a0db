#pragma once
// The goods list of the ship page: a child page embedded at its full height (it never scrolls)
// above the logistics form. It keeps its own copies of the lines it is given, shows ordinary
// lines (section 0) and distribution lines (section 1) in ECOrderSendGoodsListCell rows, lets
// the user choose the lines of a split shipment when the order may be split (row taps and the
// select-all bar), opens the ship-quantity editor for a chosen line, and says how high it must
// be. The ship page reads selectGoodsArray() (the chosen copies with their quantities, in the
// order they were chosen) when it ships, and unshippableSelectionMessage() to refuse a choice
// that cannot ship. GUI thread; owned by the ship page.

#include "ECShipGoodsChoice.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

class ECEditSendGoodsNumVC;
class ECOrderGoodsListHeaderView;
class ECOrderSendGoodsListCell;

class ECOrdersGoodsListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The page names told of a change of the choice (they read it when they ship).
    static QStringList selectionListeners();

    explicit ECOrdersGoodsListController(QWidget *parent = nullptr);
    ~ECOrdersGoodsListController() override;

    bool canSplitPackage() const { return m_choice.canSplitPackage(); }
    // Set from the ship detail before the lines.
    void setCanSplitPackage(bool can);
    // The business line of the store the page works for (its rows show a warehouse for new
    // retail only). Set before the lines.
    void setBisSignType(qint64 sign) { m_bisSignType = sign; }
    // Copies the lines and rebuilds sections, first choice, height and bar; reloads.
    void setItemList(const QList<ECOrderGoodsModel> &lines);
    QList<ECOrderGoodsModel> itemList() const { return m_choice.itemList(); }
    QList<ECOrderGoodsModel> selectGoodsArray() const { return m_choice.selectGoodsArray(); }
    double viewHeight() const { return m_choice.viewHeight(); }
    bool isBeatchSend() const { return m_choice.isBeatchSend(); }
    // Empty when the chosen lines can all ship, else the message to show instead of shipping.
    QString unshippableSelectionMessage() const { return m_choice.unshippableSelectionMessage(); }
    const ECShipGoodsChoice &choice() const { return m_choice; }

    // The select-all header switched to `all`.
    void showSelectAll(bool all);

    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    ECOrderGoodsListHeaderView *checkHeader();
    // The editor, made on first use.
    ECEditSendGoodsNumVC *sendGoodsNumVC();
    // The visible row of a line, or null.
    ECOrderSendGoodsListCell *cellAt(const QNIndexPath &indexPath);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *) override { return 2; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // A row whose line is equal to the one its cell shows, with the same check column, gap and
    // quantity box, keeps its cell (the ship page hands the whole list in on every answer).
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    void setRefreshHeader() override {}
    void setRefreshFooter() override {}
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillCell(ECOrderSendGoodsListCell *cell, const QNIndexPath &indexPath);
    // The quantity box's tap edits `line`, while the list and the line live.
    void bindCallback(ECOrderSendGoodsListCell *cell, const ECOrderGoodsModelPtr &line);
    void refillRow(const ECOrderGoodsModelPtr &line);
    void editQuantity(const ECOrderGoodsModelPtr &line);
    void buildSelectAllBar();
    void updateHeaderTouches();
    void layoutTable();
    void notifySelectionChanged();

    ECShipGoodsChoice m_choice;
    qint64 m_bisSignType = -1;
    QWidget *m_tableHeaderView = nullptr;
    ECOrderGoodsListHeaderView *m_checkHeader = nullptr;
    QPointer<ECEditSendGoodsNumVC> m_sendGoodsNumVC;
};
