#pragma once
// One goods row of a suit page: picture, title, the SKU button of a multi-spec goods, price,
// struck sale price with stock, and on the combination-suit page a stepper whose proposals go to
// the page (the row never changes the goods itself). 90 points high. GUI thread; owned by its table.

#include "ECPromotionSuitDetailModel.h"
#include "ECStoreContext.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class ECGoodsStepper;
class ECTagTitleLabel;
class PZImageView;
class QLabel;
class QPushButton;

class ECActivitySuitSingleGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using StepperBlock = std::function<void(ECGoodsStepper *stepper, qint64 current, qint64 proposed)>;

    explicit ECActivitySuitSingleGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                           QWidget *parent = nullptr);

    // Set before the model: whether the stepper shows.
    bool enableAddGoodsNum() const { return m_enableAddGoodsNum; }
    void setEnableAddGoodsNum(bool enable) { m_enableAddGoodsNum = enable; }
    // Set before the model: the sign before the price, the billing's.
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    void setDidClickSelectSkuBlock(std::function<void()> block) { m_didClickSelectSkuBlock = std::move(block); }
    void setDidClickStepperBlock(StepperBlock block) { m_didClickStepperBlock = std::move(block); }
    // The stepper shows n; read-only count with its buttons from 1 on, the add button alone at 0.
    void updateStepperStyleWithNum(qint64 n);

    const ECPromotionSuitDetailGoodsModel &goodsModel() const { return m_goodsModel; }
    PZImageView *goodsIcon() const { return m_goodsIcon; }
    ECTagTitleLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *selectSkuButton() const { return m_selectSkuButton; }
    QLabel *skuLabel() const { return m_skuLabel; }
    QLabel *arrowImageView() const { return m_arrowImageView; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QLabel *stockLabel() const { return m_stockLabel; }
    ECGoodsStepper *stepperView() const { return m_stepperView; }

protected:
    // `model` must be an ECPromotionSuitDetailGoodsModel.
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    ECPromotionSuitDetailGoodsModel m_goodsModel;
    bool m_enableAddGoodsNum = false;
    QString m_currencySign = ECStoreContext().currencySign;
    std::function<void()> m_didClickSelectSkuBlock;
    StepperBlock m_didClickStepperBlock;

    PZImageView *m_goodsIcon = nullptr;
    ECTagTitleLabel *m_titleLabel = nullptr;
    QPushButton *m_selectSkuButton = nullptr;
    QLabel *m_skuLabel = nullptr;
    QLabel *m_arrowImageView = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_stockLabel = nullptr;
    ECGoodsStepper *m_stepperView = nullptr;
};
