#pragma once
// One goods row of the ranking: its rank (a leading zero up to 9), picture, name and the figure
// of the ranking kind set before the goods (visitors for 3, receivable amount for 2, sales
// otherwise); no separator under the last row. Reused through the table's queue. GUI thread;
// owned by the table.

#include "ECStatisticsDataOverGoodsModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;
class PZImageView;

class ECStatisticsDataOverGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                           QWidget *parent = nullptr);

    QLabel *rankLabel() const { return m_rankLabel; }
    QLabel *cellCountLabel() const { return m_cellCountLabel; }
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    PZImageView *cellImageView() const { return m_cellImageView; }
    QWidget *sepLine() const { return m_sepLine; }

    ECStatisticsDataOverGoodsModelPtr goodsModel() const { return m_goodsModel; }
    void setGoodsModel(const ECStatisticsDataOverGoodsModelPtr &goodsModel);
    qint64 index() const { return m_index; }
    void setIndex(qint64 index);
    quint64 goodsTopTab() const { return m_goodsTopTab; }
    void setGoodsTopTab(quint64 goodsTopTab) { m_goodsTopTab = goodsTopTab; }
    bool isLast() const { return m_isLast; }
    void setIsLast(bool isLast);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QLabel *m_rankLabel = nullptr;
    QLabel *m_cellCountLabel = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    PZImageView *m_cellImageView = nullptr;
    QWidget *m_sepLine = nullptr;
    ECStatisticsDataOverGoodsModelPtr m_goodsModel;
    qint64 m_index = 0;
    quint64 m_goodsTopTab = 0;
    bool m_isLast = false;
};
