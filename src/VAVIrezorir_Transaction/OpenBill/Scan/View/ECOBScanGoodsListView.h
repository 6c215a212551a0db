#pragma once
// The goods a scanned or typed code matched, one row each (90 points), with a pick button per
// row that reports the row's position in the list. Made by the scan pop-up with createInstance().
// GUI thread; a child of its pop-up.

#include "ECSelectedGoodsModel.h"
#include "QNTableView.h"

#include <QList>
#include <QWidget>

#include <functional>

class ECOBScanGoodsListView : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 90;

    static ECOBScanGoodsListView *createInstance(QWidget *parent = nullptr);
    ~ECOBScanGoodsListView() override;

    const QList<ECSelectedGoodsModel> &goodsList() const { return m_goodsList; }
    // Reloads the table.
    void setGoodsList(const QList<ECSelectedGoodsModel> &goodsList);
    std::function<void(qint64 index)> didClickItemBlock;

    QNTableView *tableView() const { return m_tableView; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit ECOBScanGoodsListView(QWidget *parent = nullptr);

    QList<ECSelectedGoodsModel> m_goodsList;
    QNTableView *m_tableView = nullptr;
};
