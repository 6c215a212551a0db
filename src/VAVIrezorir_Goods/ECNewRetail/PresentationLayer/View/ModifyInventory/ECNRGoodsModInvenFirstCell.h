#pragma once
// The column heads of a section on the sellable-stock page: "仓库类型" and "库存数", also over a
// SKU without warehouses. GUI thread; owned by the table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECNRGoodsModInvenFirstCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECNRGoodsModInvenFirstCell(CellStyle style = CellStyle::Default,
                                        const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *kindHeadLabel() const { return m_kindHead; }
    QLabel *stockHeadLabel() const { return m_stockHead; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_kindHead = nullptr;
    QLabel *m_stockHead = nullptr;
};
