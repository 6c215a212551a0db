#pragma once
// One SKU row of the sales-property page: the sales-property values as one styled title (it
// wraps), the store's sale price, the online and offline sellable stock, and the edit-price
// button, which the price-edit gate's scene and right rule keep or drop once, when the cell is
// made. A tap on the button hands the row's section and model to operationBlock. GUI thread;
// owned by its table.

#include "ECNRGoodsDetailScellModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

class ECNRGoodsDetailSellListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using OperationBlock = std::function<void(qint64 section, const ECNRGoodsDetailScellModelPtr &model)>;

    Q_INVOKABLE explicit ECNRGoodsDetailSellListCell(CellStyle style = CellStyle::Default,
                                                     const QString &reuseIdentifier = QString(),
                                                     QWidget *parent = nullptr);
    ~ECNRGoodsDetailSellListCell() override;

    qint64 section = 0;
    // The sign of the price: the page's store's currency.
    QString currencySign = QStringLiteral("￥");
    // The page's store's scene: scene 1 sets no store prices, so the row has no edit button.
    void setSceneType(qint64 sceneType);
    OperationBlock operationBlock;

    QPointer<QLabel> cellTitleView;
    QPointer<QPushButton> editPriceBtn;
    // The price label's distance below the title: 15 under a title, 5 without one.
    int priceTopCon = 0;
    QPointer<QLabel> priceLabel;
    QPointer<QLabel> scellOnLabel;
    QPointer<QLabel> scellOffLabel;

    // Whether a row shows a price button: the scene rule and the right.
    static bool hasEditPriceAuth();
    void editPriceAction();

    ECNRGoodsDetailScellModelPtr scellModel() const;

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    void awakeFromNib();
    class QSpacerItem *m_priceGap = nullptr;
};
