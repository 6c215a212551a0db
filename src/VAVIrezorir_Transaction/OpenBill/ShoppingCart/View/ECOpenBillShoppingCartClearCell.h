#pragma once
// The cart page's last row: a white pill "清空商品" across the row. A press that begins on the
// pill reports the row to the cart page, which asks before emptying the cart; a press in the
// margin beside it does nothing. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECOpenBillShoppingCartClearCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillShoppingCartClearCell(CellStyle style = CellStyle::Default,
                                                         const QString &reuseIdentifier = QString(),
                                                         QWidget *parent = nullptr);

    QLabel *clearLabel() const { return m_clearLabel; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_clearLabel = nullptr;
};
