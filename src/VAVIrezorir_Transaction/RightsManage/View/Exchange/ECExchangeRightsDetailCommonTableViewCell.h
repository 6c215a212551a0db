#pragma once
// The exchange detail's header card: the exchange number and status on a strip that opens the
// after-sale case the exchange belongs to ("turnIntoOrders" up the responder chain), then the
// goods block (picture, title, SKU, warehouse, quantity). Built in code; owned by its table;
// GUI thread.

#include "ECExchangeRightsDetailModel.h"
#include "ECExchangeRightsGoodsBlock.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
class QPushButton;

class ECExchangeRightsDetailCommonTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECExchangeRightsDetailCommonTableViewCell(CellStyle style = CellStyle::Default,
                                                       const QString &reuseIdentifier = QString(),
                                                       QWidget *parent = nullptr);
    ~ECExchangeRightsDetailCommonTableViewCell() override;

    static ECExchangeRightsDetailCommonTableViewCell *cellFromTableView(QNTableView *tableView);

    QLabel *rightsNoLabel() const { return m_rightsNoLabel; }
    QLabel *rightsStatusLabel() const { return m_rightsStatusLabel; }
    QWidget *rightsGoodsView() const { return m_goods.view; }
    PZImageView *rightsGoodsImageView() const { return m_goods.imageView; }
    QLabel *rightsGoodsTitleLabel() const { return m_goods.titleLabel; }
    QLabel *rightsGoodsSkuLabel() const { return m_goods.skuLabel; }
    QLabel *rightsGoodsAddressLabel() const { return m_goods.addressLabel; }
    QLabel *rightsGoodsNumLabel() const { return m_goods.numLabel; }
    QPushButton *rightsDetailView() const { return m_rightsDetailView; }
    int rightsGoodsTitleLabelCons() const { return m_goods.titleHeight; }

    // The strip was tapped: the page opens the after-sale case.
    void tapViewAction();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void layoutViews();

    QPushButton *m_rightsDetailView = nullptr;
    QLabel *m_rightsNoLabel = nullptr;
    QLabel *m_rightsStatusLabel = nullptr;
    ECExchangeRightsGoodsBlock m_goods;
};
