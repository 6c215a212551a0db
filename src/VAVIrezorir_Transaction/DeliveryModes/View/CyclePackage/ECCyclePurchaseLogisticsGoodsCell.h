#pragma once
// The goods row of a cycle-purchase period's package tab: the first goods' picture, the period's
// state ("待配送" / "已配送") and the number of goods. Built in code, 80 high. Owned by its table;
// GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECCyclePurchaseLogisticsGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECCyclePurchaseLogisticsGoodsCell";

    explicit ECCyclePurchaseLogisticsGoodsCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                               QWidget *parent = nullptr);

    static ECCyclePurchaseLogisticsGoodsCell *cellFromTableView(QNTableView *tableView);

    using QNBaseTableViewCell::dataFill;
    // The package's first goods picture, its state text and its goods count.
    void dataFill(const ECOrderBeatchLogisticsOrderModel &package);

    PZImageView *goodImageView() const { return m_goodImageView; }
    QLabel *goodStatusLabel() const { return m_goodStatusLabel; }
    QLabel *goodsNumLabel() const { return m_goodsNumLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    PZImageView *m_goodImageView = nullptr;
    QLabel *m_goodStatusLabel = nullptr;
    QLabel *m_goodsNumLabel = nullptr;
};
