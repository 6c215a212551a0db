#pragma once
// The goods ranking's column-title row: rank, goods and the figure of the ranking kind
// ("访客量" for 3, "应收金额" for 2, "销量榜" for any other kind). GUI thread; owned by the table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECStatisticsDataOverGoodsFirstCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverGoodsFirstCell(CellStyle style = CellStyle::Default,
                                                const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QWidget *centerView() const { return m_centerView; }
    QLabel *rankTitleLabel() const { return m_rankTitle; }
    QLabel *goodsTitleLabel() const { return m_goodsTitle; }
    QLabel *cellDetailLabel() const { return m_cellDetailLabel; }
    void setGoodsTopTab(quint64 goodsTopTab);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QWidget *m_centerView = nullptr;
    QLabel *m_rankTitle = nullptr;
    QLabel *m_goodsTitle = nullptr;
    QLabel *m_cellDetailLabel = nullptr;
};
