#pragma once
// One goods line of an order on the associated-order page: picture, title, quantity and the
// SKU in the mark label. GUI thread; owned by its table.

#include "ECAsstOrderGoodsInfo.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECApptDisposeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECApptDisposeCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                               QWidget *parent = nullptr);

    PZImageView *goodsImage() const { return m_goodsImage; }
    QLabel *goodsNum() const { return m_goodsNum; }
    QLabel *goodsMark() const { return m_goodsMark; }
    QWidget *goosNameView() const { return m_goosNameView; }
    // Made on first use: "111111", 13 points, any number of lines, top-aligned.
    QLabel *goodsName();

    // Nothing without a line.
    void loadData(const ECAsstOrderGoodsInfoPtr &goods);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_goodsImage = nullptr;
    QLabel *m_goodsNum = nullptr;
    QLabel *m_goodsMark = nullptr;
    QWidget *m_goosNameView = nullptr;
    QLabel *m_goodsName = nullptr;
};
