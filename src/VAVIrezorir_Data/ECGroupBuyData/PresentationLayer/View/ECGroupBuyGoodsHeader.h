#pragma once
// The goods ranking's column header ("排名", "商品"). GUI thread.

#include <QWidget>

class QNTableView;

class ECGroupBuyGoodsHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuyGoodsHeader(QWidget *parent = nullptr);
    // A header the table recycles, or a new one it will recycle.
    static QWidget *headerFrom(QNTableView *table);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_rank = nullptr;
    QWidget *m_goods = nullptr;
};
