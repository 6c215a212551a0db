#pragma once
// One goods row of the multi-goods share list: picture, name, price, the choice mark and the
// "当前商品" mark of the goods being shared. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
class QPushButton;

class ECMoreGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMoreGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                             QWidget *parent = nullptr);

    PZImageView *cellImageView() const { return m_cellImageView; }
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellPriceLabel() const { return m_cellPriceLabel; }
    QPushButton *cellSelectBtn() const { return m_cellSelectBtn; }
    QLabel *cellCurrentLabel() const { return m_cellCurrentLabel; }
    bool isCurrent() const { return m_isCurrent; }
    void setIsCurrent(bool current);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_cellImageView = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellPriceLabel = nullptr;
    QPushButton *m_cellSelectBtn = nullptr;
    QLabel *m_cellCurrentLabel = nullptr;
    bool m_isCurrent = false;
};
