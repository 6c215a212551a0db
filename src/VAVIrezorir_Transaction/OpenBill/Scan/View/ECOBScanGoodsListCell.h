#pragma once
// One goods of the scanned-code list: picture, title with its tags, price and a pick button.
// Only the button reports a choice. GUI thread; owned by its table.

#include "ECSelectedGoodsModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class PZImageView;
class QLabel;
class QNLabelView;
class QPushButton;

class ECOBScanGoodsListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOBScanGoodsListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    const ECSelectedGoodsModel &goodsModel() const { return m_goodsModel; }
    void setGoodsModel(const ECSelectedGoodsModel &goods);
    std::function<void()> didClickItemBlock;

    PZImageView *goodsImageView() const { return m_goodsImageView; }
    QNLabelView *goodsTitleLabel() const { return m_goodsTitleLabel; }
    QLabel *goodsPriceLabel() const { return m_goodsPriceLabel; }
    QPushButton *selectButton() const { return m_selectButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void didClickSelectAction();

    ECSelectedGoodsModel m_goodsModel;
    PZImageView *m_goodsImageView = nullptr;
    QNLabelView *m_goodsTitleLabel = nullptr;
    QLabel *m_goodsPriceLabel = nullptr;
    QPushButton *m_selectButton = nullptr;
};
