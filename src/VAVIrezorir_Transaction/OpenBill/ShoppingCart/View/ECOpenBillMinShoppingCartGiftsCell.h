#pragma once
// One gift goods of the gift choice list: its name on the left, "x" and its quantity on the
// right, 35 points high. Owned by its table; GUI thread.

#include "ECOpenBillShoppingCartResponseModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECOpenBillMinShoppingCartGiftsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOpenBillMinShoppingCartGiftsCell(CellStyle style = CellStyle::Default,
                                                const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void dataFill(const ECOpenBillShoppingCartSingleGoodsModel &gift);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *countLabel() const { return m_countLabel; }

protected:
    using QNBaseTableViewCell::dataFill;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_countLabel = nullptr;
};
