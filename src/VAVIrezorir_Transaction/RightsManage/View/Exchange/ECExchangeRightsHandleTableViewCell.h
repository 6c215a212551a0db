#pragma once
// One row of an exchange list: the status text, the goods block (picture, title, SKU, warehouse,
// quantity) and, when the exchange offers operations, their button bar, rebuilt whenever the row
// shows another exchange. A button tap goes up to the list holding the row
// ("cellOperationAction"). Touches in the row's top 20 points reach nothing (the gap between
// rows). Built in code; owned by its table; GUI thread.

#include "ECExchangeRightsGoodsBlock.h"
#include "ECExchangeRightsModel.h"
#include "ECRightsRowCell.h"

#include <QPointer>
#include <QVariant>

#include <memory>

class PZImageView;
class QLabel;
#include "QNGeneralButtonsView.h"

class ECExchangeRightsHandleTableViewCell : public ECRightsRowCell
{
    Q_OBJECT
public:
    explicit ECExchangeRightsHandleTableViewCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    ~ECExchangeRightsHandleTableViewCell() override;

    static ECExchangeRightsHandleTableViewCell *cellFromTableView(QNTableView *tableView);

    std::shared_ptr<ECExchangeRightsModel> rightsModel() const { return m_rightsModel; }
    QVariant status; // the list's status

    QLabel *rightsStyleLabel() const { return m_rightsStyleLabel; }
    QWidget *rightsGoodsView() const { return m_goods.view; }
    PZImageView *rightsImageView() const { return m_goods.imageView; }
    QLabel *rightsGoodsTitleLabel() const { return m_goods.titleLabel; }
    QLabel *rightGoodsSkuLabel() const { return m_goods.skuLabel; }
    QLabel *rightGoodsAdressLabel() const { return m_goods.addressLabel; }
    QLabel *rightsGoodsNumLabel() const { return m_goods.numLabel; }
    QWidget *bottomView() const { return m_bottomView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    // Space under the goods block for the button bar, and the goods title's height.
    int GoodsViewBottomCons() const { return m_goodsViewBottomCons; }
    int rightsGoodsTitileHeightCons() const { return m_goods.titleHeight; }

    // Tells the list holding the row which operation was tapped.
    void buttonActionWithOperationType(qint64 operationType);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void layoutViews();

    std::shared_ptr<ECExchangeRightsModel> m_rightsModel;
    QLabel *m_rightsStyleLabel = nullptr;
    ECExchangeRightsGoodsBlock m_goods;
    QWidget *m_bottomView = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    int m_goodsViewBottomCons = 0;
};
