#pragma once
// The head of the virtual goods pop-up: the goods' image, title and price, a stock line that
// shows only when isShowStock is on, and a close button whose tap runs didClickCloseBlock. Used
// as a plain view, not inside a table. GUI thread; owned by the pop-up's panel.

#include "ECSkuSelectSumModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class PZImageView;
class QLabel;
class QPushButton;

class ECVirtualGoodsHeaderInfoView : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kHeight = 105.5;

    explicit ECVirtualGoodsHeaderInfoView(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                          QWidget *parent = nullptr);

    bool isShowStock() const { return m_isShowStock; }
    void setIsShowStock(bool on);
    std::function<void()> didClickCloseBlock;

    // Image, title (no tags), price and the stock text of the goods' SKU detail (a copy: the
    // stock text is worked out on the model).
    void setGoodsInfo(ECSkuSelectSumModel goodsInfo);

    PZImageView *goodsImageView() const { return m_goodsImageView; }
    QLabel *goodsTitleLabel() const { return m_goodsTitleLabel; }
    QLabel *goodsPriceLabel() const { return m_goodsPriceLabel; }
    QLabel *stockLabel() const { return m_stockLabel; }
    QPushButton *closeButton() const { return m_closeButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_isShowStock = false;
    PZImageView *m_goodsImageView = nullptr;
    QLabel *m_goodsTitleLabel = nullptr;
    QLabel *m_goodsPriceLabel = nullptr;
    QLabel *m_stockLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
