#pragma once
// The trading figures of the detail page: the row's entries as a two-column grid of label and
// value items, 20 high with 10 between rows, so the row is (20 + 10) × rows + 10 high. A new
// fill replaces the items of the last one. GUI thread; owned by its table.

#include "ECMyCustomerDetailCellModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

class ECAccountDetailsHeaderItemView;

class ECCustomerDetailTradingNumberCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerDetailTradingNumberCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QList<ECMyCustomerDetailRow> dataMArr() const { return m_dataMArr; }
    void setDataMArr(const QList<ECMyCustomerDetailRow> &dataMArr);
    QList<ECAccountDetailsHeaderItemView *> itemViews() const { return m_items; }
    // The height the grid needs: (20 + 10) × rows + 10, or 0 without entries.
    int contentHeight() const;
    QSize sizeHint() const override;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutItems();

    QList<ECMyCustomerDetailRow> m_dataMArr;
    QList<ECAccountDetailsHeaderItemView *> m_items;
};
