#pragma once
// The account block of the detail page: the row's entries (balance, pending amount, points,
// coupons) as items side by side on `bgView`, each a column of the screen width divided by the
// number of entries (at most four a line, further lines 75 lower), 75 high. A tap on an item
// calls `onClickTapActionBlock` with the item and its operation code. A fill with entries replaces
// the items of the last one; a fill without entries keeps them. GUI thread; owned by its table.

#include "ECMyCustomerDetailCellModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

#include <functional>

class ECCustomerDetailAccoutManageItem;

class ECCustomerDetailAccoutManageCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kItemsPerLine = 4;
    static constexpr int kItemHeight = 75;

    explicit ECCustomerDetailAccoutManageCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    // The container of the items (accessible name "bgView"), as large as the cell.
    QWidget *bgView() const { return m_bgView; }
    QList<ECCustomerDetailAccoutManageItem *> itemViews() const { return m_items; }

    std::function<void(ECCustomerDetailAccoutManageItem *item, quint64 operationType)> onClickTapActionBlock;

    // Builds the item views from the entries (none: the items stay as they are).
    void createItemViewWithCountArr(const QList<ECMyCustomerDetailRow> &entries);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutItems();

    QWidget *m_bgView = nullptr;
    QList<ECCustomerDetailAccoutManageItem *> m_items;
};
