#pragma once
// The delivery-type row of a virtual-goods bill: fixed texts saying the goods are handed out
// automatically once paid; no action, no selection style. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECVirtualGoodsDeliveryTypeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECVirtualGoodsDeliveryTypeCell(CellStyle style = CellStyle::Default,
                                                        const QString &reuseIdentifier = QString(),
                                                        QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *deliveryLabel() const { return m_deliveryLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_deliveryLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
};
