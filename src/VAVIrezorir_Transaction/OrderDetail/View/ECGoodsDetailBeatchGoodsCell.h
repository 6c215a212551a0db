#pragma once
// The package row of a detail page: one title line; a tap runs the owner's callback. GUI
// thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECGoodsDetailBeatchGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kCyclePurchaseTitle = "该订单已分成多期进行发货";

    explicit ECGoodsDetailBeatchGoodsCell(CellStyle style = CellStyle::Default,
                                          const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    static ECGoodsDetailBeatchGoodsCell *cellFromTableView(QNTableView *tableView);

    void setTitleForCyclePurchase();
    std::function<void()> beatchGoodsCelAction;

    // The control over the row.
    void cellAction();

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *cellControl() const { return m_cellControl; }

private:
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_cellControl = nullptr;
};
